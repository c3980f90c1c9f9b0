#include "BREraseFragmentDataModel.h"

#include "CScaffoldPage.h"

BREraseFragmentDataModel* BREraseFragmentDataModel::m_pEraseFragmentDataModel = nullptr;

BREraseFragmentDataModel::BREraseFragmentDataModel(QWidget* parent)
    : CScaffoldModel(tr("Erase Private Fragments"), kPageCount, parent)
{
    m_pEraseFragmentDataModel = this;
    m_pStartPage = Page(0);
    m_pFragmentAppView = Page(2);
    m_pEraseSafeConfirm = Page(3);
    m_pRestartView = Page(5);
}

BREraseFragmentDataModel* BREraseFragmentDataModel::GetInstance()
{
    return m_pEraseFragmentDataModel;
}

void BREraseFragmentDataModel::FragmentDataGetDeviceInfo()
{
    m_pStartPage->InitDeviceInfo();
}
