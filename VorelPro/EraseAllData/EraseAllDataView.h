#pragma once

#include <memory>

#include "CCustomWidget.h"

class Ui_EraseAllDataView;

// Page 1 of the erase-all module, the last stop before the wipe: the preparation notes, the
// security level in force as a link to the level dialog, and the typed word "delete" with a final
// question before the backup is posted. Holds the fill-pass count of the level it shows, which
// the module copies when the wipe starts. Lives on the GUI thread.
class EraseAllDataView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit EraseAllDataView(QWidget* parent = nullptr);
    ~EraseAllDataView() override;

    void initView();
    // A SafeLevel code: sets both pass counters and the link text.
    void settingLevel(int level);

    void InitShowEventData() override;
    void InitHideEventData() override;

    int m_nSafeLevel = 1;   // fill passes of the level shown: 2 High, 1 Medium, 0 Low
    int m_nRemainTimes = 1; // the same number, the module's count of passes still to run

signals:
    void onBackHome(int nPage);
    void onErase(int nPage);
    void onFillTime(int nTimes);

public slots:
    void slotErase();
    void slotSettingEraseLevel();
    void slotSettingLevel(int level);
    void slotBackHome();

private:
    std::unique_ptr<Ui_EraseAllDataView> ui;
};
