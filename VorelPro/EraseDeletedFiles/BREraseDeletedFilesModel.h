#pragma once

#include "CScaffoldModel.h"

// Scaffolding, replaced by the module's own pages: the erase deleted files module as a stack of ten
// placeholder pages offering what the main window calls. Lives on the GUI thread.
class BREraseDeletedFilesModel : public CScaffoldModel
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 10;

    explicit BREraseDeletedFilesModel(QWidget* parent = nullptr);

    static BREraseDeletedFilesModel* GetInstance();

    CScaffoldPage* pEraseTabPage = nullptr;             // page 0
    CScaffoldPage* pScanDeleteFileResultView = nullptr; // page 2
    CScaffoldPage* pEraseSafeConfirm = nullptr;         // page 3
    CScaffoldPage* pErasingView = nullptr;              // page 4
    CScaffoldPage* pRestartView = nullptr;              // page 5

private:
    static BREraseDeletedFilesModel* m_pEraseDeletedModel;
};
