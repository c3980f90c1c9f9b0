#include "BREraseAllDataModel.h"

#include "CScaffoldPage.h"

BREraseAllDataModel* BREraseAllDataModel::m_pBREraseAllDataModel = nullptr;

BREraseAllDataModel::BREraseAllDataModel(QWidget* parent) : CScaffoldModel(tr("Erase All Data"), kPageCount, parent)
{
    m_pStartPage = Page(0);
    m_pEraseAllDataSafe = Page(1);
    m_pRestartView = Page(7);
    m_pBREraseAllDataModel = this;
}

BREraseAllDataModel* BREraseAllDataModel::GetInstance()
{
    return m_pBREraseAllDataModel;
}

void BREraseAllDataModel::SetSwitchPage(int nPage)
{
    SwitchPage(nPage);
}

void BREraseAllDataModel::EraseAllDataGetDeviceInfo()
{
    m_pStartPage->InitDeviceInfo();
}
