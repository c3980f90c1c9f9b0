/*
 * A plain hand-over to SelectiveErasePages: the four page pointers stay null until BuildPages
 * copies them from the returned struct, so a module has to call it before anything uses those
 * pages.
 */
#include "BRSelectiveEraseModel.h"

BRSelectiveEraseModel::BRSelectiveEraseModel(QWidget* parent) : BRModel(parent) {}

BRScanResultView* BRSelectiveEraseModel::BuildPages(ModelIndex index, int nMode,
                                                    const SelectiveErasePages::ModuleTexts& texts)
{
    const SelectiveErasePages::Pages pages = SelectiveErasePages::Build(this, index, nMode, texts);
    pEraseTabPage = pages.pEraseTabPage;
    pEraseSafeConfirm = pages.pEraseSafeConfirm;
    pErasingView = pages.pErasingView;
    pRestartView = pages.pRestartView;
    return pages.pScanResultView;
}

bool BRSelectiveEraseModel::StopRun()
{
    return SelectiveErasePages::StopRun(this);
}
