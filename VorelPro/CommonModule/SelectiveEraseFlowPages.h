#pragma once

#include "EraseSafeConfirm.h"
#include "ModelIndex.h"

class BRModel;
class DeviceRestartView;

// Builds the pages the erase-deleted-files and erase-private-data modules share around their
// start tab (page 0) and scan result (page 2): the analysis page 1, then the confirmation,
// erasing, restart, fill, stopped, failed and finished pages 3 to 9, each connected to the
// module's SwitchPage. The module adds its own pages 0 and 2 in between. GUI thread.
class SelectiveEraseFlowPages
{
public:
    // What differs between the two modules; the texts are translated in the module's context.
    struct ModuleTexts
    {
        const char* pContext;        // the module's class name
        const char* pConfirmTitle;   // "Erase Deleted Files"
        const char* pConfirmPicture; // skin image of the confirmation page
    };

    // The pages the module keeps in its members.
    struct FlowPages
    {
        EraseSafeConfirm* pEraseSafeConfirm = nullptr; // page 3
        DeviceRestartView* pErasingView = nullptr;     // page 4
        DeviceRestartView* pRestartView = nullptr;     // page 5
    };

    // Page 1; call right after page 0 is added.
    static void AddAnalyzePage(BRModel* pModule, ModelIndex index, const ModuleTexts& texts);
    // Pages 3 to 9; call right after page 2 is added. The posting fills the erase kind map when
    // the user confirms the erase.
    static FlowPages AddFlowPages(BRModel* pModule, ModelIndex index, const ModuleTexts& texts,
                                  EraseSafeConfirm::KindPosting posting);
};
