/*
 * Shows a Yes or No warning in the language context of the page that asks, and turns the answer
 * into a page index. BackPage looks at the shared g_bIsOneKeyScan flag first and calls Ask only
 * when that is false. The source texts serve as lookup keys, so those in the marks table and those
 * in Ask have to stay the same, letter by letter.
 */
#include "OneKeyBackQuestion.h"

#include <QCoreApplication>
#include <QWidget>

#include "BRMessageBox.h"
#include "OneKeyClearPageIndex.h"
#include "OneKeyScanFlag.h"

namespace
{

// The question is looked up in the context of the page that asks; these marks put its texts into
// the context of every page that asks it, for the translators.
[[maybe_unused]] const char* const kAskingPageMarks[] = {
    QT_TRANSLATE_NOOP(
        "AppManagerView",
        "If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
    QT_TRANSLATE_NOOP("AppManagerView", "Warning"),
    QT_TRANSLATE_NOOP("AppManagerView", "Yes"),
    QT_TRANSLATE_NOOP("AppManagerView", "No"),
    QT_TRANSLATE_NOOP("AppManagerView", "OK"),
    QT_TRANSLATE_NOOP("AppManagerView", "Cancel"),
    QT_TRANSLATE_NOOP(
        "BRScanResultView",
        "If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
    QT_TRANSLATE_NOOP("BRScanResultView", "Warning"),
    QT_TRANSLATE_NOOP("BRScanResultView", "Yes"),
    QT_TRANSLATE_NOOP("BRScanResultView", "No"),
    QT_TRANSLATE_NOOP("BRScanResultView", "OK"),
    QT_TRANSLATE_NOOP("BRScanResultView", "Cancel"),
    QT_TRANSLATE_NOOP(
        "ImageCompressionScanReslut",
        "If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
    QT_TRANSLATE_NOOP("ImageCompressionScanReslut", "Warning"),
    QT_TRANSLATE_NOOP("ImageCompressionScanReslut", "Yes"),
    QT_TRANSLATE_NOOP("ImageCompressionScanReslut", "No"),
    QT_TRANSLATE_NOOP("ImageCompressionScanReslut", "OK"),
    QT_TRANSLATE_NOOP("ImageCompressionScanReslut", "Cancel"),
    QT_TRANSLATE_NOOP(
        "JunkCleanScanResultView",
        "If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
    QT_TRANSLATE_NOOP("JunkCleanScanResultView", "Warning"),
    QT_TRANSLATE_NOOP("JunkCleanScanResultView", "Yes"),
    QT_TRANSLATE_NOOP("JunkCleanScanResultView", "No"),
    QT_TRANSLATE_NOOP("JunkCleanScanResultView", "OK"),
    QT_TRANSLATE_NOOP("JunkCleanScanResultView", "Cancel"),
    QT_TRANSLATE_NOOP(
        "LargeFilesCleanView",
        "If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
    QT_TRANSLATE_NOOP("LargeFilesCleanView", "Warning"),
    QT_TRANSLATE_NOOP("LargeFilesCleanView", "Yes"),
    QT_TRANSLATE_NOOP("LargeFilesCleanView", "No"),
    QT_TRANSLATE_NOOP("LargeFilesCleanView", "OK"),
    QT_TRANSLATE_NOOP("LargeFilesCleanView", "Cancel"),
    QT_TRANSLATE_NOOP(
        "OneKeyCleanResultView",
        "If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
    QT_TRANSLATE_NOOP("OneKeyCleanResultView", "Warning"),
    QT_TRANSLATE_NOOP("OneKeyCleanResultView", "Yes"),
    QT_TRANSLATE_NOOP("OneKeyCleanResultView", "No"),
    QT_TRANSLATE_NOOP("OneKeyCleanResultView", "OK"),
    QT_TRANSLATE_NOOP("OneKeyCleanResultView", "Cancel"),
};

} // namespace

// Blocks in the box's own event loop until it is closed; a result other than Yes counts as
// staying.
bool OneKeyBackQuestion::Ask(QWidget* parent)
{
    // The meta object gives the run-time class, so a LargeFilesCleanView that asks finds its texts
    // under "LargeFilesCleanView". A page class without marks in the table above has no entries
    // collected from here, and translate returns the source text when it finds none. Without a
    // parent, the context is this class's own name.
    const char* pContext = parent ? parent->metaObject()->className() : "OneKeyBackQuestion";
    auto translated = [pContext](const char* pText) { return QCoreApplication::translate(pContext, pText); };
    BRMessageBox box(
        translated("If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
        translated("Warning"), eMsgBoxYes | eMsgBoxNo, parent);
    box.setIcon("tip_warning.png");
    // The texts go in the order Yes, No, OK, Cancel; all four are passed although the box is made
    // with Yes and No only.
    box.setButtonText(translated("Yes"), translated("No"), translated("OK"), translated("Cancel"));
    box.exec();
    return box.GetClickedBtn() == eMsgBoxYes;
}

int OneKeyBackQuestion::BackPage(QWidget* parent)
{
    if (g_bIsOneKeyScan) {
        // Cleared as it is read, so it serves one Back only: the first call returns 2, and the
        // next one asks and returns 0 or -1.
        g_bIsOneKeyScan = false;
        return ePageQuickScanResult;
    }
    return Ask(parent) ? ePageOneKeyHome : -1;
}
