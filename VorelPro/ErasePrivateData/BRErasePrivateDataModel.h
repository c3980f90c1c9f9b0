#pragma once

#include "CScaffoldModel.h"

// Scaffolding, replaced by the module's own pages: the erase private data module as a stack of ten
// placeholder pages offering what the main window calls. Lives on the GUI thread.
class BRErasePrivateDataModel : public CScaffoldModel
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 10;

    explicit BRErasePrivateDataModel(QWidget* parent = nullptr);

    static BRErasePrivateDataModel* GetInstance();

    CScaffoldPage* pEraseTabPage = nullptr;              // page 0
    CScaffoldPage* pScanPrivateFileResultView = nullptr; // page 2
    CScaffoldPage* pEraseSafeConfirm = nullptr;          // page 3
    CScaffoldPage* pErasingView = nullptr;               // page 4
    CScaffoldPage* pRestartView = nullptr;               // page 5

private:
    static BRErasePrivateDataModel* m_pErasePrivateModel;
};
