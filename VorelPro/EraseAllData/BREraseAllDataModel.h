#pragma once

#include "CScaffoldModel.h"

// Scaffolding, replaced by the module's own pages: the erase-all-data module as a stack of
// twelve placeholder pages offering what the main window calls. Lives on the GUI thread.
class BREraseAllDataModel : public CScaffoldModel
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 12;

    explicit BREraseAllDataModel(QWidget* parent = nullptr);

    static BREraseAllDataModel* GetInstance();

    void SetSwitchPage(int nPage);
    void EraseAllDataGetDeviceInfo();

    CScaffoldPage* m_pEraseAllDataSafe = nullptr; // page 1, the confirmation page
    CScaffoldPage* m_pRestartView = nullptr;      // page 7, the restart page
    CScaffoldPage* m_pStartPage = nullptr;        // page 0
    int m_nFillTimes = 1;
    int m_nRemainFillTimes = 1;

private:
    static BREraseAllDataModel* m_pBREraseAllDataModel;
};
