#pragma once

#include "BRModel.h"
#include "ModelIndex.h"
#include "SelectiveErasePages.h"

class BRScanResultView;
class DeviceRestartView;
class EraseSafeConfirm;
class EraseTabPage;

// What the erase-deleted-files and erase-private-data modules share: the ten pages of the
// selective erase and the members through which the main window and the pages reach four of
// them. Each module keeps its scan result page under its own name. Lives on the GUI thread.
class BRSelectiveEraseModel : public BRModel
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 10;

    EraseTabPage* pEraseTabPage = nullptr;         // ePageEraseStart
    EraseSafeConfirm* pEraseSafeConfirm = nullptr; // ePageEraseConfirm
    DeviceRestartView* pErasingView = nullptr;     // ePageEraseErasing
    DeviceRestartView* pRestartView = nullptr;     // ePageEraseRestart

    // The confirmed Stop of the running erase, from any of its stages; false when none runs.
    bool StopRun();

protected:
    explicit BRSelectiveEraseModel(QWidget* parent = nullptr);

    // Builds the ten pages with the module's values, keeps four of them and returns page 2.
    BRScanResultView* BuildPages(ModelIndex index, int nMode, const SelectiveErasePages::ModuleTexts& texts);
};
