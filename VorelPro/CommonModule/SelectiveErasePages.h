#pragma once

#include "EraseSafeConfirm.h"
#include "ModelIndex.h"

class BRModel;
class BRScanResultView;
class DeviceRestartView;
class EraseAllDataFailureView;
class EraseTabPage;
class ErasingReturnView;

// The ten pages of the erase-deleted-files and erase-private-data modules, which differ only by
// their texts, their module index and the scan result's mode. Every page is connected to the
// module's SwitchPage and added at its index. GUI thread.
class SelectiveErasePages
{
public:
    // What differs between the two modules; the texts are translated in the module's context.
    struct ModuleTexts
    {
        const char* pContext;          // the module's class name
        const char* pStartTitle;       // "Erase Deleted Files "
        const char* pStartDescription; // below the start title
        const char* pConfirmTitle;     // "Erase Deleted Files"
        const char* pConfirmPicture;   // skin image of the confirmation page
    };

    // The pages the module keeps in its members.
    struct FlowPages
    {
        EraseSafeConfirm* pEraseSafeConfirm = nullptr; // ePageEraseConfirm
        DeviceRestartView* pErasingView = nullptr;     // ePageEraseErasing
        DeviceRestartView* pRestartView = nullptr;     // ePageEraseRestart
    };

    struct Pages : FlowPages
    {
        EraseTabPage* pEraseTabPage = nullptr;       // ePageEraseStart
        BRScanResultView* pScanResultView = nullptr; // ePageEraseScanResult
    };

    // Builds all ten pages into the module in index order, page 0 current once page 0 is added.
    // The confirmation posts the module's kinds from the scan result on page 2.
    static Pages Build(BRModel* pModule, ModelIndex index, int nMode, const ModuleTexts& texts);

    // Page 1; call right after page 0 is added.
    static void AddAnalyzePage(BRModel* pModule, ModelIndex index, const ModuleTexts& texts);
    // Pages 3 to 9; call right after page 2 is added. The posting fills the erase kind map when
    // the user confirms the erase.
    static FlowPages AddFlowPages(BRModel* pModule, ModelIndex index, const ModuleTexts& texts,
                                  EraseSafeConfirm::KindPosting posting);

    // The confirmed Stop of the module's erase run, wherever the run is (erasing, restore,
    // restart, fill): nothing more of the run is erased, restored or filled, and the stopped
    // page shows. False, doing nothing, when no run is going.
    static bool StopRun(BRModel* pModule);

private:
    // The stopped and failure pages show the run's report; the run ends when an end page shows.
    static void ReportOnEndPages(BRModel* pModule, ModelIndex index, const FlowPages& pages,
                                 ErasingReturnView* pStopped, EraseAllDataFailureView* pFailed);
};
