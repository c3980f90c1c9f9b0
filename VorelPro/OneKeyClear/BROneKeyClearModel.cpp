#include "BROneKeyClearModel.h"

#include <QStackedWidget>

#include "OneKeyCleanView.h"
#include "OneKeyClearPageIndex.h"

BROneKeyClearModel* BROneKeyClearModel::m_pOneKeyClearModel = nullptr;

namespace
{

const int kResultPages[] = {ePageQuickScanResult, ePageJunkScanResult, ePagePhotoScanResult,
                            ePagePhotoExportBrowse, ePageLargeFileList, ePageAppList};

} // namespace

BROneKeyClearModel::BROneKeyClearModel(QWidget* parent)
    : CScaffoldModel(tr("1-Click Free Up Space"), eOneKeyClearPageCount, parent, ePageQuickScan)
{
    InitModel();
    m_pOneKeyClearModel = this;
}

BROneKeyClearModel* BROneKeyClearModel::GetInstance()
{
    return m_pOneKeyClearModel;
}

void BROneKeyClearModel::InitModel()
{
    m_pHomePage = new OneKeyCleanView(this);
    connect(m_pHomePage, SIGNAL(ShowNextView(int)), this, SLOT(SlotOneKeyScanAll()));
    connect(m_pHomePage, SIGNAL(onScanJunk(int)), this, SLOT(SlotOneKeyScanJunk()));
    connect(m_pHomePage, SIGNAL(onScanCache(int)), this, SLOT(slotClearCache(int)));
    connect(m_pHomePage, SIGNAL(onScanImage(int)), this, SLOT(SlotOneKeyScanImage()));
    connect(m_pHomePage, SIGNAL(onScanLargeFile(int)), this, SLOT(SlotOneKeyScanLargeFile()));
    connect(m_pHomePage, SIGNAL(onScanApps(int)), this, SLOT(SlotOneKeyScanApp()));
    AddWidget(ePageOneKeyHome, m_pHomePage);
    SwitchPage(ePageOneKeyHome);
}

bool BROneKeyClearModel::isShowResult() const
{
    const int nCurrent = m_pStackedWidget->currentIndex();
    for (int nPage : kResultPages)
    {
        if (nPage == nCurrent)
        {
            return true;
        }
    }
    return false;
}

void BROneKeyClearModel::ResetTotalSize()
{
    m_nTotalSize = 0;
}

void BROneKeyClearModel::SlotOneKeyScanAll()
{
    SwitchPage(ePageQuickScan);
}

void BROneKeyClearModel::SlotOneKeyScanJunk()
{
    g_bIsOneKeyScan = false;
    SwitchPage(ePageJunkScan);
}

void BROneKeyClearModel::slotClearCache(int nPage)
{
    SwitchPage(nPage);
}

void BROneKeyClearModel::SlotOneKeyScanImage()
{
    g_bIsOneKeyScan = false;
    SwitchPage(ePagePhotoScan);
}

void BROneKeyClearModel::SlotOneKeyScanLargeFile()
{
    g_bIsOneKeyScan = false;
    SwitchPage(ePageLargeFileScan);
}

void BROneKeyClearModel::SlotOneKeyScanApp()
{
    g_bIsOneKeyScan = false;
    SwitchPage(ePageAppScan);
}
