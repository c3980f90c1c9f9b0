#include "OneKeyBackQuestion.h"

#include <QCoreApplication>
#include <QWidget>

#include "BRMessageBox.h"
#include "OneKeyClearPageIndex.h"
#include "OneKeyScanFlag.h"

bool OneKeyBackQuestion::Ask(QWidget* parent)
{
    const char* pContext = parent ? parent->metaObject()->className() : "OneKeyBackQuestion";
    auto tr = [pContext](const char* pText) { return QCoreApplication::translate(pContext, pText); };
    BRMessageBox box(
        tr("If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
        tr("Warning"), eMsgBoxYes | eMsgBoxNo, parent);
    box.setIcon("tip_warning.png");
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
    return box.GetClickedBtn() == eMsgBoxYes;
}

int OneKeyBackQuestion::BackPage(QWidget* parent)
{
    if (g_bIsOneKeyScan) {
        g_bIsOneKeyScan = false;
        return ePageQuickScanResult;
    }
    return Ask(parent) ? ePageOneKeyHome : -1;
}
