/*
 * Builds the module's pages through the inherited BuildPages from one set of texts, and publishes
 * the object as the instance once they exist; until then GetInstance returns the earlier pointer,
 * null at first.
 */
#include "BREraseDeletedFilesModel.h"

BREraseDeletedFilesModel* BREraseDeletedFilesModel::m_pEraseDeletedModel = nullptr;

BREraseDeletedFilesModel::BREraseDeletedFilesModel(QWidget* parent) : BRSelectiveEraseModel(parent)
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
    // Marked for translation but stored untranslated; static, so the texts outlive this call.
    static const SelectiveErasePages::ModuleTexts kTexts = {
        "BREraseDeletedFilesModel", QT_TRANSLATE_NOOP("BREraseDeletedFilesModel", "Erase Deleted Files "),
        QT_TRANSLATE_NOOP("BREraseDeletedFilesModel",
                          "Erase deleted files outright and your secrets are gone forever."),
        QT_TRANSLATE_NOOP("BREraseDeletedFilesModel", "Erase Deleted Files"), "erase_deleted_files_icon.png"};
    pScanDeleteFileResultView = BuildPages(eEraseDeletedDataModel, 0, kTexts);
}
