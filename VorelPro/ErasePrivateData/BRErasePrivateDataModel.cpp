#include "BRErasePrivateDataModel.h"

#include "CScaffoldPage.h"

BRErasePrivateDataModel* BRErasePrivateDataModel::m_pErasePrivateModel = nullptr;

BRErasePrivateDataModel::BRErasePrivateDataModel(QWidget* parent)
    : CScaffoldModel(tr("Erase Private Data"), kPageCount, parent)
{
    pEraseTabPage = Page(0);
    pScanPrivateFileResultView = Page(2);
    pEraseSafeConfirm = Page(3);
    pErasingView = Page(4);
    pRestartView = Page(5);
    // The main window announces the device's departure; the scan result resets itself.
    if (parent && parent->metaObject()->indexOfSignal("SignalSwitchToDiscView()") >= 0) {
        connect(parent, SIGNAL(SignalSwitchToDiscView()), pScanPrivateFileResultView,
                SLOT(SlotSwtichToDiscView()));
    }
    m_pErasePrivateModel = this;
}

BRErasePrivateDataModel* BRErasePrivateDataModel::GetInstance()
{
    return m_pErasePrivateModel;
}
