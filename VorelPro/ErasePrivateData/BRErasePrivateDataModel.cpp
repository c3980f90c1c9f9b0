/*
 * Sets up the private data erase module by handing its texts to the page builder of its base class
 * and keeping the result view it returns.
 */
#include "BRErasePrivateDataModel.h"

#include <QDebug>

BRErasePrivateDataModel* BRErasePrivateDataModel::m_pErasePrivateModel = nullptr;

BRErasePrivateDataModel::BRErasePrivateDataModel(QWidget* parent) : BRSelectiveEraseModel(parent)
{
    InitModel();
    // Set only after InitModel, so during the first construction GetInstance still returns null.
    m_pErasePrivateModel = this;
}

BRErasePrivateDataModel* BRErasePrivateDataModel::GetInstance()
{
    if (!m_pErasePrivateModel) {
        qDebug() << "has not init privatemodel";
    }
    return m_pErasePrivateModel;
}

void BRErasePrivateDataModel::InitModel()
{
    // The macro only marks the literals for translation and leaves them unchanged.
    static const SelectiveErasePages::ModuleTexts kTexts = {
        "BRErasePrivateDataModel", QT_TRANSLATE_NOOP("BRErasePrivateDataModel", "Erase Private Data "),
        QT_TRANSLATE_NOOP("BRErasePrivateDataModel",
                          "Erase paivate data securely and don't worry about security breaches."),
        QT_TRANSLATE_NOOP("BRErasePrivateDataModel", "Erase Private Data"), "erase_private_data_icon.png"};
    pScanPrivateFileResultView = BuildPages(eErasePrivateDataModel, 1, kTexts);
}
