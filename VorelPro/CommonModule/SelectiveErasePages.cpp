/*
 * Builds the whole page stack of a selective erase module and ties its erase run together. Build
 * adds the pages in index order and gives the confirmation page a posting that carries the chosen
 * kinds from the scan result to the erasing page. The erasing, restart and fill pages share one
 * stop handler, StopRun, which cancels the tasks, ends the run in its views and moves to the
 * stopped page. The stopped and failure pages draw their report from the erasing page, and a watch
 * on the stack marks the run as over when an end page becomes current.
 */
#include "SelectiveErasePages.h"

#include <QCoreApplication>

#include <QStackedWidget>

#include "BRModel.h"
#include "BRScanResultView.h"
#include "CompleteEraseView.h"
#include "Controller.h"
#include "DeviceRestartView.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseTabPage.h"
#include "ErasePageIndex.h"
#include "ErasingReturnView.h"
#include "MainView.h"
#include "ScanAnalyzeView.h"
#include "SelectiveErasePosting.h"

namespace
{

// The pages' own texts are looked up in the module's context, which is a variable here; these
// marks put them into each module's context for the translators.
[[maybe_unused]] const char* const kModuleTextMarks[] = {
    QT_TRANSLATE_NOOP("BREraseDeletedFilesModel", "Scan"),
    QT_TRANSLATE_NOOP("BREraseDeletedFilesModel", "Next Process: Analyze Data"),
    QT_TRANSLATE_NOOP("BREraseDeletedFilesModel", "Next Process: Restart Device"),
    QT_TRANSLATE_NOOP("BREraseDeletedFilesModel", "Next Process: Finish"),
    QT_TRANSLATE_NOOP("BREraseDeletedFilesModel", "Selected files have been erased thoroughly."),
    QT_TRANSLATE_NOOP("BRErasePrivateDataModel", "Scan"),
    QT_TRANSLATE_NOOP("BRErasePrivateDataModel", "Next Process: Analyze Data"),
    QT_TRANSLATE_NOOP("BRErasePrivateDataModel", "Next Process: Restart Device"),
    QT_TRANSLATE_NOOP("BRErasePrivateDataModel", "Next Process: Finish"),
    QT_TRANSLATE_NOOP("BRErasePrivateDataModel", "Selected files have been erased thoroughly."),
};

// Falls back to the source text when the context has no translation. The context is known only at
// run time, so a new literal passed here also needs a mark in the table above for each module.
QString Translated(const SelectiveErasePages::ModuleTexts& texts, const char* pText)
{
    return QCoreApplication::translate(texts.pContext, pText);
}

// Connects the page's page requests to the module and adds it at its index.
template <class Page> Page* Add(BRModel* pModule, ErasePageIndex index, Page* pPage)
{
    QObject::connect(pPage, &Page::SignalSwitchPage, pModule, &BRModel::SwitchPage);
    pModule->AddWidget(index, pPage);
    return pPage;
}

// Without a main view the page is still added, only without the disc view connection.
BRScanResultView* AddScanResult(BRModel* pModule, ModelIndex index, int nMode)
{
    auto* pView = new BRScanResultView(nMode, index, nullptr);
    QObject::connect(pView, &BRScanResultView::SignalSwitchPage, pModule, &BRModel::SwitchPage);
    if (MainView* pShell = MainView::GetMainView()) {
        QObject::connect(pShell, &MainView::SignalSwitchToDiscView, pView,
                         &BRScanResultView::SlotSwtichToDiscView);
    }
    pModule->AddWidget(ePageEraseScanResult, pView);
    return pView;
}

} // namespace

SelectiveErasePages::Pages SelectiveErasePages::Build(BRModel* pModule, ModelIndex index, int nMode,
                                                      const ModuleTexts& texts)
{
    Pages pages;
    pages.pEraseTabPage = new EraseTabPage(pModule, index);
    pages.pEraseTabPage->initView(Translated(texts, "Scan"), Translated(texts, texts.pStartTitle),
                                  Translated(texts, texts.pStartDescription));
    Add(pModule, ePageEraseStart, pages.pEraseTabPage);
    // Switched as soon as the start page is in the stack, before the others are built, so the
    // module has its first page current.
    pModule->SwitchPage(ePageEraseStart);

    AddAnalyzePage(pModule, index, texts);
    pages.pScanResultView = AddScanResult(pModule, index, nMode);

    // The cast assigns only the three FlowPages members and leaves the start and scan result pages
    // set above untouched. No posting is passed yet, because the real one needs the erasing page
    // that this call creates.
    static_cast<FlowPages&>(pages) = AddFlowPages(pModule, index, texts, nullptr);
    BRScanResultView* pView = pages.pScanResultView;
    DeviceRestartView* pErasing = pages.pErasingView;
    // Captures the page pointers by value, since pages is a local that is gone when the user
    // confirms.
    pages.pEraseSafeConfirm->SetKindPosting([pView, pErasing, index](QMap<QString, bool>& kinds) {
        // The order matters: the kinds are taken from the scan result before that view is told it
        // is being left, and the map must be filled before the erasing page receives it.
        SelectiveErasePosting::PostAll(pView, index, kinds);
        pView->InitWhileLeave();
        pErasing->ResetData(&kinds);
    });
    return pages;
}

// Its switch requests are not connected here, as it does not go through Add.
void SelectiveErasePages::AddAnalyzePage(BRModel* pModule, ModelIndex index, const ModuleTexts& texts)
{
    auto* pAnalyze = new ScanAnalyzeView(index);
    pAnalyze->StartGfi();
    pAnalyze->SetNextStepText(Translated(texts, "Next Process: Analyze Data"));
    pModule->AddWidget(ePageEraseAnalyze, pAnalyze);
}

SelectiveErasePages::FlowPages SelectiveErasePages::AddFlowPages(BRModel* pModule, ModelIndex index,
                                                                 const ModuleTexts& texts,
                                                                 EraseSafeConfirm::KindPosting posting)
{
    FlowPages pages;
    pages.pEraseSafeConfirm = new EraseSafeConfirm(index, pModule);
    pages.pEraseSafeConfirm->SetEraseTitleText(Translated(texts, texts.pConfirmTitle));
    pages.pEraseSafeConfirm->SetChangeIcon(texts.pConfirmPicture);
    pages.pEraseSafeConfirm->SetKindPosting(std::move(posting));
    Add(pModule, ePageEraseConfirm, pages.pEraseSafeConfirm);

    // One handler serves all three run pages, as StopRun finds out from the stack where the run
    // is. It holds only the module pointer, so it stays usable after this function returns.
    const auto stop = [pModule]() { return StopRun(pModule); };
    pages.pErasingView = new DeviceRestartView(index, eEraseStage, pModule);
    pages.pErasingView->SetNextStepText(Translated(texts, "Next Process: Analyze Data"));
    pages.pErasingView->SetStopHandler(stop);
    Add(pModule, ePageEraseErasing, pages.pErasingView);

    pages.pRestartView = new DeviceRestartView(index, eRestartStage, pModule);
    pages.pRestartView->SetNextStepText(Translated(texts, "Next Process: Restart Device"));
    pages.pRestartView->SetStopHandler(stop);
    Add(pModule, ePageEraseRestart, pages.pRestartView);

    auto* pFill = new CompleteEraseView(index, pModule);
    pFill->SetNextStepText(Translated(texts, "Next Process: Finish"));
    pFill->SetStopHandler(stop);
    Add(pModule, ePageEraseFill, pFill);

    auto* pStopped = new ErasingReturnView(pModule);
    pStopped->SetReturnShowImage(0);
    Add(pModule, ePageEraseStopped, pStopped);

    auto* pFailed = new EraseAllDataFailureView(pModule);
    Add(pModule, ePageEraseFailed, pFailed);

    auto* pFinished = new EraseAllDataFinishedView(pModule);
    pFinished->setLabelText(Translated(texts, "Selected files have been erased thoroughly."));
    Add(pModule, ePageEraseFinished, pFinished);

    // Needs the confirmation, erasing, stopped and failure pages to exist, so it comes after they
    // are built.
    ReportOnEndPages(pModule, index, pages, pStopped, pFailed);
    return pages;
}

// Wires the end pages to the run. The report is fetched through a function rather than stored, so
// each request sees the kinds and the fill choice as they are at that moment.
void SelectiveErasePages::ReportOnEndPages(BRModel* pModule, ModelIndex index, const FlowPages& pages,
                                           ErasingReturnView* pStopped, EraseAllDataFailureView* pFailed)
{
    // The fill comes last: a run that ends here has not filled.
    const auto report = [pages]() {
        // The lambda outlives this call, which is why it copies the struct of page pointers
        // instead of referring to it.
        CEraseRunReport report = pages.pErasingView->KindReport();
        // Zero passes means no fill was chosen; one or more means it was.
        report.bFillChosen = pages.pEraseSafeConfirm->m_nFillPassCount > 0;
        return report;
    };
    pStopped->SetReportSource(report);
    pFailed->SetReportSource(report);
    // Results of a stopped run still on their way correct what the page says.
    QObject::connect(pages.pErasingView, &DeviceRestartView::signalRunReportChanged, pStopped,
                     &ErasingReturnView::ShowReport);
    QObject::connect(pages.pErasingView, &DeviceRestartView::signalRunReportChanged, pFailed,
                     &EraseAllDataFailureView::ShowReport);
    // The run is over once one of its end pages shows.
    QObject::connect(pModule->m_pStackedWidget, &QStackedWidget::currentChanged, pModule, [index](int nPage) {
        // Watching the stack catches every way a run can end, whether stopped, failed or finished,
        // without each path having to report it. An index of -1, sent when the stack becomes
        // empty, matches none of these.
        if (nPage == ePageEraseStopped || nPage == ePageEraseFailed || nPage == ePageEraseFinished) {
            MainView::GetMainView()->SetRunGoing(index, false);
        }
    });
}

// Takes the current page as the sign of a running erase and leaves the tasks alone on any other
// page. A second Stop that arrives once the stopped page shows therefore returns false. The
// restart flag is copied before anything is cancelled, so the calls below cannot change the
// decision made at the end.
bool SelectiveErasePages::StopRun(BRModel* pModule)
{
    QStackedWidget* pStack = pModule->m_pStackedWidget;
    const int nPage = pStack->currentIndex();
    if (nPage != ePageEraseErasing && nPage != ePageEraseRestart && nPage != ePageEraseFill) {
        return false;
    }
    // The restore may have ended already: the device restarts whatever happens now.
    const bool bRestarting = MainView::m_bIsRestarting;
    CController* pController = CController::GetInstance();
    // The restore and fill tasks are both cancelled by name whichever page is current, so the stop
    // does not depend on which step the run has reached.
    pController->PostCancalAllTask();
    pController->CancelTask(eTaskRestore);
    pController->CancelTask(eTaskFill);
    // Both views are ended, not just the visible one, since each belongs to the same run. The cast
    // gives null for an empty index or another class, and that page is skipped.
    for (int nRunPage : {ePageEraseErasing, ePageEraseRestart}) {
        if (auto* pView = qobject_cast<DeviceRestartView*>(pStack->widget(nRunPage))) {
            pView->EndRun();
        }
    }
    MainView* pShell = MainView::GetMainView();
    pShell->SetControlWidgetEnabled(true);
    // When the stack changes to the stopped page, the watch set in ReportOnEndPages clears the
    // module's running state. The tasks and views are ended before this, so the page does not
    // appear while the run is still being taken down.
    pModule->SwitchPage(ePageEraseStopped);
    // Uses the copy taken at the start. A device already restarting cannot be held back by the
    // cancels, so the main view is told to expect it, after the stopped page has been requested.
    if (bRestarting) {
        pShell->AwaitRestartOfStoppedRun();
    }
    return true;
}
