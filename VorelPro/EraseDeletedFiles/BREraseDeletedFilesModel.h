#pragma once

#include "BRModel.h"

class BRScanResultView;
class DeviceRestartView;
class EraseSafeConfirm;
class EraseTabPage;

// The erase deleted files module: the start tab, the scan result of the records the device keeps
// as deleted, and the pages of the selective erase. One
// instance, made by the main window. Lives on the GUI thread.
class BREraseDeletedFilesModel : public BRModel
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 10;

    explicit BREraseDeletedFilesModel(QWidget* parent = nullptr);

    static BREraseDeletedFilesModel* GetInstance();

    void InitModel();

    EraseTabPage* pEraseTabPage = nullptr;                 // page 0
    BRScanResultView* pScanDeleteFileResultView = nullptr; // page 2
    EraseSafeConfirm* pEraseSafeConfirm = nullptr;         // page 3
    DeviceRestartView* pErasingView = nullptr;             // page 4
    DeviceRestartView* pRestartView = nullptr;             // page 5

private:
    static BREraseDeletedFilesModel* m_pEraseDeletedModel;
};
