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
    static const SelectiveErasePages::ModuleTexts kTexts = {
        "BREraseDeletedFilesModel", QT_TRANSLATE_NOOP("BREraseDeletedFilesModel", "Erase Deleted Files "),
        QT_TRANSLATE_NOOP("BREraseDeletedFilesModel",
                          "Erase deleted files outright and your secrets are gone forever."),
        QT_TRANSLATE_NOOP("BREraseDeletedFilesModel", "Erase Deleted Files"), "erase_deleted_files_icon.png"};
    const SelectiveErasePages::Pages pages =
        SelectiveErasePages::Build(this, eEraseDeletedDataModel, 0, kTexts);
    pEraseTabPage = pages.pEraseTabPage;
    pScanDeleteFileResultView = pages.pScanResultView;
    pEraseSafeConfirm = pages.pEraseSafeConfirm;
    pErasingView = pages.pErasingView;
    pRestartView = pages.pRestartView;
}
