#pragma once

#include "BRSelectiveEraseModel.h"

class BRScanResultView;

// The erase private data module: the start tab, the scan result of the records the device still
// holds, and the pages of the selective erase. One instance,
// made by the main window. Lives on the GUI thread.
class BRErasePrivateDataModel : public BRSelectiveEraseModel
{
    Q_OBJECT

public:
    explicit BRErasePrivateDataModel(QWidget* parent = nullptr);

    static BRErasePrivateDataModel* GetInstance();

    void InitModel();

    BRScanResultView* pScanPrivateFileResultView = nullptr; // ePageEraseScanResult

private:
    static BRErasePrivateDataModel* m_pErasePrivateModel;
};
