#pragma once

#include <QString>

#include "ModelIndex.h"

class BRModel;
class BRScanResultView;
class CScaffoldPage;
class EraseTabPage;

// The ten pages of the erase-deleted-files and erase-private-data modules, which differ only by
// their texts, their module index and the scan result's mode. The pages of the selective erase
// flow still to come (confirmation, erasing, restart, fill, stopped) are placeholders at their
// own positions. GUI thread.
struct SelectiveErasePages
{
    struct Texts
    {
        QString strStartTitle;
        QString strStartDescription;
        QString strConfirmTitle;
        QString strFinished;
    };

    // Builds the pages into the module in index order and shows page 0.
    static SelectiveErasePages Build(BRModel* module, ModelIndex index, int mode, const Texts& texts);

    EraseTabPage* pEraseTabPage = nullptr;       // 0
    BRScanResultView* pScanResultView = nullptr; // 2
    CScaffoldPage* pEraseSafeConfirm = nullptr;  // 3
    CScaffoldPage* pErasingView = nullptr;       // 4
    CScaffoldPage* pRestartView = nullptr;       // 5
};
