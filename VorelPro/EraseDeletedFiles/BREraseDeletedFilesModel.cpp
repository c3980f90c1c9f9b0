#include "BREraseDeletedFilesModel.h"

#include "CScaffoldPage.h"

BREraseDeletedFilesModel* BREraseDeletedFilesModel::m_pEraseDeletedModel = nullptr;

BREraseDeletedFilesModel::BREraseDeletedFilesModel(QWidget* parent)
    : CScaffoldModel(tr("Erase Deleted Files"), kPageCount, parent)
{
    pEraseTabPage = Page(0);
    pScanDeleteFileResultView = Page(2);
    pEraseSafeConfirm = Page(3);
    pErasingView = Page(4);
    pRestartView = Page(5);
    // The main window announces the device's departure; the scan result resets itself.
    if (parent && parent->metaObject()->indexOfSignal("SignalSwitchToDiscView()") >= 0) {
        connect(parent, SIGNAL(SignalSwitchToDiscView()), pScanDeleteFileResultView,
                SLOT(SlotSwtichToDiscView()));
    }
    m_pEraseDeletedModel = this;
}

BREraseDeletedFilesModel* BREraseDeletedFilesModel::GetInstance()
{
    return m_pEraseDeletedModel;
}
