#include "BREraseDeletedFilesModel.h"

#include "SelectiveErasePages.h"

BREraseDeletedFilesModel* BREraseDeletedFilesModel::m_pEraseDeletedModel = nullptr;

BREraseDeletedFilesModel::BREraseDeletedFilesModel(QWidget* parent) : BRModel(parent)
{
    InitModel();
    m_pEraseDeletedModel = this;
}

BREraseDeletedFilesModel* BREraseDeletedFilesModel::GetInstance()
{
    return m_pEraseDeletedModel;
}

void BREraseDeletedFilesModel::InitModel()
{
    const SelectiveErasePages pages = SelectiveErasePages::Build(
        this, eEraseDeletedDataModel, 0,
        {tr("Erase Deleted Files "), tr("Erase deleted files outright and your secrets are gone forever."),
         tr("Erase Deleted Files"), tr("Selected files have been erased thoroughly.")});
    pEraseTabPage = pages.pEraseTabPage;
    pScanDeleteFileResultView = pages.pScanResultView;
    pEraseSafeConfirm = pages.pEraseSafeConfirm;
    pErasingView = pages.pErasingView;
    pRestartView = pages.pRestartView;
}
