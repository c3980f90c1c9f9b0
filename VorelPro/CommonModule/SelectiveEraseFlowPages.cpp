/*
 * Creates the shared pages of a selective erase module and puts them in its stack at fixed
 * indexes. AddAnalyzePage and AddFlowPages are separate calls because the module adds its own scan
 * result between them. Texts are translated at run time in the context passed in ModuleTexts, and
 * pages that go through Add have their switch requests wired to the module.
 */
#include "SelectiveEraseFlowPages.h"

#include <QCoreApplication>

#include "BRModel.h"
#include "CompleteEraseView.h"
#include "DeviceRestartView.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "ErasingReturnView.h"
#include "ScanAnalyzeView.h"

namespace
{

// Positions in the module's stack. 0 and 2 are left out because the module fills them itself.
enum ErasePageIndex
{
    ePageEraseAnalyze = 1,
    ePageEraseConfirm = 3,
    ePageEraseErasing = 4,
    ePageEraseRestart = 5,
    ePageEraseFill = 6,
    ePageEraseStopped = 7,
    ePageEraseFailed = 8,
    ePageEraseFinished = 9
};

QString Translated(const SelectiveEraseFlowPages::ModuleTexts& texts, const char* pText)
{
    return QCoreApplication::translate(texts.pContext, pText);
}

// Connects the page's page requests to the module and adds it at its index.
template <class Page> Page* Add(BRModel* pModule, int nIndex, Page* pPage)
{
    // Page must offer a SignalSwitchPage that fits BRModel::SwitchPage, or the template does not
    // compile.
    QObject::connect(pPage, &Page::SignalSwitchPage, pModule, &BRModel::SwitchPage);
    pModule->AddWidget(nIndex, pPage);
    return pPage;
}

} // namespace

// Added without Add, so this page's switch requests are not connected here.
void SelectiveEraseFlowPages::AddAnalyzePage(BRModel* pModule, ModelIndex index, const ModuleTexts& texts)
{
    auto* pAnalyze = new ScanAnalyzeView(index);
    pAnalyze->StartGfi();
    pAnalyze->SetNextStepText(Translated(texts, "Next Process: Analyze Data"));
    pModule->AddWidget(ePageEraseAnalyze, pAnalyze);
}

// Returns only the three pages the module works with later; the fill and end pages are reached
// through the stack alone.
SelectiveEraseFlowPages::FlowPages
SelectiveEraseFlowPages::AddFlowPages(BRModel* pModule, ModelIndex index, const ModuleTexts& texts,
                                      EraseSafeConfirm::KindPosting posting)
{
    FlowPages pages;
    pages.pEraseSafeConfirm = new EraseSafeConfirm(index, pModule);
    pages.pEraseSafeConfirm->SetEraseTitleText(Translated(texts, texts.pConfirmTitle));
    pages.pEraseSafeConfirm->SetChangeIcon(texts.pConfirmPicture);
    pages.pEraseSafeConfirm->SetKindPosting(std::move(posting));
    Add(pModule, ePageEraseConfirm, pages.pEraseSafeConfirm);

    // Erasing and restart use the same class; the stage argument tells them apart.
    pages.pErasingView = new DeviceRestartView(index, eEraseStage, pModule);
    pages.pErasingView->SetNextStepText(Translated(texts, "Next Process: Analyze Data"));
    Add(pModule, ePageEraseErasing, pages.pErasingView);

    pages.pRestartView = new DeviceRestartView(index, eRestartStage, pModule);
    pages.pRestartView->SetNextStepText(Translated(texts, "Next Process: Restart Device"));
    Add(pModule, ePageEraseRestart, pages.pRestartView);

    auto* pFill = new CompleteEraseView(index, pModule);
    pFill->SetNextStepText(Translated(texts, "Next Process: Finish"));
    Add(pModule, ePageEraseFill, pFill);

    auto* pStopped = new ErasingReturnView(pModule);
    pStopped->SetReturnShowImage(0);
    Add(pModule, ePageEraseStopped, pStopped);

    Add(pModule, ePageEraseFailed, new EraseAllDataFailureView(pModule));

    auto* pFinished = new EraseAllDataFinishedView(pModule);
    pFinished->setLabelText(Translated(texts, "Selected files have been erased thoroughly."));
    Add(pModule, ePageEraseFinished, pFinished);
    return pages;
}
