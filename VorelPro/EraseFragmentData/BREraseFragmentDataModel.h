#pragma once

#include <vector>

#include "CScaffoldModel.h"
#include "SettingsRecords.h"

// Scaffolding, replaced by the module's own pages: the erase-private-fragments module as a stack
// of ten placeholder pages offering what the main window calls. Lives on the GUI thread.
class BREraseFragmentDataModel : public CScaffoldModel
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 10;

    explicit BREraseFragmentDataModel(QWidget* parent = nullptr);

    static BREraseFragmentDataModel* GetInstance();

    void FragmentDataGetDeviceInfo();

    CScaffoldPage* m_pStartPage = nullptr;         // page 0
    CScaffoldPage* m_pFragmentAppView = nullptr;   // page 2
    CScaffoldPage* m_pEraseSafeConfirm = nullptr;  // page 3
    CScaffoldPage* m_pRestartView = nullptr;       // page 5
    std::vector<DEV_HISTORY_RECORD> m_vDevHistory; // written back by the main window after the restart

private:
    static BREraseFragmentDataModel* m_pEraseFragmentDataModel;
};
