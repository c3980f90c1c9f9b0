#include "SelectiveErasePages.h"

#include "BRModel.h"
#include "BRScanResultView.h"
#include "CScaffoldPage.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseTabPage.h"
#include "MainView.h"

namespace
{

CScaffoldPage* AddPlaceholder(BRModel* module, int nIndex, const QString& strCaption)
{
    auto* pPage = new CScaffoldPage(strCaption, module);
    QObject::connect(pPage, &CScaffoldPage::SignalSwitchPage, module, &BRModel::SwitchPage);
    pPage->EnableBack(0);
    module->AddWidget(nIndex, pPage);
    return pPage;
}

} // namespace

SelectiveErasePages SelectiveErasePages::Build(BRModel* module, ModelIndex index, int mode,
                                               const Texts& texts)
{
    SelectiveErasePages pages;
    pages.pEraseTabPage = new EraseTabPage(module, index);
    pages.pEraseTabPage->initView(BRModel::tr("Scan"), texts.strStartTitle, texts.strStartDescription);
    QObject::connect(pages.pEraseTabPage, &EraseTabPage::SignalSwitchPage, module, &BRModel::SwitchPage);
    module->AddWidget(0, pages.pEraseTabPage);
    module->SwitchPage(0);

    AddPlaceholder(module, 1, texts.strStartTitle);

    pages.pScanResultView = new BRScanResultView(mode, index, nullptr);
    QObject::connect(pages.pScanResultView, SIGNAL(SignalSwitchPage(int)), module, SLOT(SwitchPage(int)));
    if (MainView* pShell = MainView::GetMainView()) {
        QObject::connect(pShell, SIGNAL(SignalSwitchToDiscView()), pages.pScanResultView,
                         SLOT(SlotSwtichToDiscView()));
    }
    module->AddWidget(2, pages.pScanResultView);

    pages.pEraseSafeConfirm = AddPlaceholder(module, 3, texts.strConfirmTitle);
    pages.pErasingView = AddPlaceholder(module, 4, texts.strConfirmTitle);
    pages.pRestartView = AddPlaceholder(module, 5, texts.strConfirmTitle);
    AddPlaceholder(module, 6, texts.strConfirmTitle);
    AddPlaceholder(module, 7, texts.strConfirmTitle);

    auto* pFailure = new EraseAllDataFailureView(module);
    QObject::connect(pFailure, &EraseAllDataFailureView::SignalSwitchPage, module, &BRModel::SwitchPage);
    module->AddWidget(8, pFailure);
    auto* pFinished = new EraseAllDataFinishedView(module);
    pFinished->setLabelText(texts.strFinished);
    QObject::connect(pFinished, &EraseAllDataFinishedView::SignalSwitchPage, module, &BRModel::SwitchPage);
    module->AddWidget(9, pFinished);
    return pages;
}
