#pragma once

#include "BRSelectiveEraseModel.h"

class BRScanResultView;

// The erase deleted files module: the start tab, the scan result of the records the device keeps
// as deleted, and the pages of the selective erase. One
// instance, made by the main window. Lives on the GUI thread.
class BREraseDeletedFilesModel : public BRSelectiveEraseModel
{
    Q_OBJECT

public:
    explicit BREraseDeletedFilesModel(QWidget* parent = nullptr);

    static BREraseDeletedFilesModel* GetInstance();

    void InitModel();

    BRScanResultView* pScanDeleteFileResultView = nullptr; // ePageEraseScanResult

private:
    static BREraseDeletedFilesModel* m_pEraseDeletedModel;
};
