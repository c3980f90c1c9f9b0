#pragma once

#include "CScaffoldModel.h"
#include "OneKeyScanFlag.h"

class OneKeyCleanView;

// Scaffolding, replaced by the module's own pages: the one-key clean module with the real home
// page as page 0 and placeholders for the other 31 pages, offering what the main window and the
// home page call. Lives on the GUI thread.
class BROneKeyClearModel : public CScaffoldModel
{
    Q_OBJECT

public:
    explicit BROneKeyClearModel(QWidget* parent = nullptr);

    static BROneKeyClearModel* GetInstance();

    void InitModel();
    // Whether a result page that leaving would lose is shown.
    bool isShowResult() const;
    void ResetTotalSize();
    quint64 GetTotalSize() const { return m_nTotalSize; }
    OneKeyCleanView* GetHomePage() const { return m_pHomePage; }

public slots:
    void SlotOneKeyScanAll();
    void SlotOneKeyScanJunk();
    void slotClearCache(int nPage);
    void SlotOneKeyScanImage();
    void SlotOneKeyScanLargeFile();
    void SlotOneKeyScanApp();

private:
    OneKeyCleanView* m_pHomePage = nullptr;
    quint64 m_nTotalSize = 0;

    static BROneKeyClearModel* m_pOneKeyClearModel;
};
