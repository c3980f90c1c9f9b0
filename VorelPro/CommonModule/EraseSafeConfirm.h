#pragma once

#include <functional>
#include <memory>

#include <QMap>
#include <QString>

#include "CCustomWidget.h"
#include "ModelIndex.h"

class CStrangeCheckbox;
class Ui_EraseSafeConfirm;

// The last page before a selective erase: the notes, the security level with its dialog, the
// typed word "delete", the Find My iPhone check and the time estimate. A confirmed Erase Now
// keeps the fill-pass count of the level; in modules 2 and 3 it has the module's kind posting
// fill the erase kind map and asks for the erasing page, in module 4 it asks for page 7, where the
// module starts its own erase. Lives on the GUI thread.
class EraseSafeConfirm : public CCustomWidget
{
    Q_OBJECT

public:
    // Posts one erase task per chosen kind and records each kind in the map (true: posted); then
    // hands the map to the erasing page. Set by the module that owns the page.
    using KindPosting = std::function<void(QMap<QString, bool>& kinds)>;

    EraseSafeConfirm(ModelIndex index, QWidget* parent = nullptr);
    ~EraseSafeConfirm() override;

    void SetEraseTitleText(QString text);
    void SetChangeIcon(QString fileName);
    void SetKindPosting(KindPosting posting);
    bool IsChecked(CStrangeCheckbox* box);
    int GetSafeLevel() const { return m_nSafeLevel; }
    void SetAboutEraseDataTime(int minutes) { m_nEraseMinutes = minutes; }
    void SlotInitData();

    // Minutes for used and free bytes at that many fill passes.
    static int EstimateMinutes(qint64 nUsed, qint64 nFree, int nFillPasses);

    void InitShowEventData() override;
    void InitHideEventData() override;

    QMap<QString, bool> m_mapEraseKind;
    int m_nFillPassCount = 1; // 2 High, 1 Medium, 0 Low: passes of the erase under way

signals:
    void SignalSwitchPage(int nPage);
    void signalClickedCancelBtn(int nPage);

public slots:
    void OnClickedCancelBtn();
    void OnClickedEraseNowBtn();
    void OnLinkLevel();
    void onConfirmSettingLevel(int level);

private:
    void InitCtrl();
    void ReadLevelInfo();
    void SettingLevel(int level);
    bool IsShowFindMyiPhone();
    bool ConfirmEstimate();
    void ReInitCtrl();

    std::unique_ptr<Ui_EraseSafeConfirm> ui;
    int m_nSafeLevel = 1;
    int m_nEraseMinutes = 0;
    ModelIndex m_eModelIndex;
    KindPosting m_posting;
};
