#include "BRErasePrivateDataModel.h"

#include <QDebug>

#include "SelectiveErasePages.h"

BRErasePrivateDataModel* BRErasePrivateDataModel::m_pErasePrivateModel = nullptr;

BRErasePrivateDataModel::BRErasePrivateDataModel(QWidget* parent) : BRModel(parent)
{
    InitModel();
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
    const SelectiveErasePages pages = SelectiveErasePages::Build(
        this, eErasePrivateDataModel, 1,
        {tr("Erase Private Data "),
         tr("Erase paivate data securely and don't worry about security breaches."), tr("Erase Private Data"),
         tr("Selected files have been erased thoroughly.")});
    pEraseTabPage = pages.pEraseTabPage;
    pScanPrivateFileResultView = pages.pScanResultView;
    pEraseSafeConfirm = pages.pEraseSafeConfirm;
    pErasingView = pages.pErasingView;
    pRestartView = pages.pRestartView;
}
