/*
 * Shows a scan's outcome as five category rows, a grand total of what can be freed and a count of
 * what has been released. One table ties each category to its row widget, setter, icon and title,
 * and both the reset and the update of a row go through it. UpdateResultInfo maps a reported kind
 * to a row, reads that row's size from the shared store, hands it to the row and then adds up the
 * sizes the rows keep. The released count has its own path through UpdateClearSize. Clicks leave
 * as signals, most of them with the index of the page to open.
 */
#include "OneKeyCleanResultView.h"
#include "OneKeyClear/ui_OneKeyCleanResultView.h"

#include <QMutexLocker>
#include <QPixmap>

#include "BRApplicationInfo.h"
#include "BROneKeyClearModel.h"
#include "CSkin.h"
#include "CSizeSum.h"
#include "CommonTools.h"
#include "Controller.h"
#include "OneKeyComponents.h"
#include "GlobalData.h"
#include "OneKeyBackQuestion.h"
#include "OneKeyClearPageIndex.h"

namespace
{

using RowSetter = void (OneScanResultSubWidget::*)(const QString&, const QString&, const quint64&,
                                                   const QString&, const bool&, const int&);

// Pointers to members let one loop or lookup handle every category, though each has its own widget
// and some need a different setter.
struct ResultRow
{
    // Compared with a kind that RowOf has already folded, so the junk row must be listed under
    // eOneKeyJunkFiles and not under one of the separate junk kinds.
    int nKind;
    // Resolved against a view's own ui at the call, so the table holds no widget and can stay
    // constant.
    OneScanResultSubWidget* Ui_OneKeyCleanResultView::*pRow;
    // Decides the lead text and how a size of 0 reads: SetCacheInfo alone replaces it with a
    // sentence.
    RowSetter pfnSetter;
    const char* pIcon;
    // QT_TRANSLATE_NOOP only marks the text for translation; tr() looks it up at use. The context
    // given there must therefore stay the name of this class.
    const char* pTitle;
};

// List each kind and each widget once: RowOf stops at the first match, and the total adds a
// widget's size for every entry that names it.
const ResultRow kRows[] = {
    {eOneKeyJunkFiles, &Ui_OneKeyCleanResultView::widgetJunkClean, &OneScanResultSubWidget::SetInfo,
     "quick_junk_files.png", QT_TRANSLATE_NOOP("OneKeyCleanResultView", "Junk Files:")},
    {eOneKeyTempFiles, &Ui_OneKeyCleanResultView::widgetCacheClean, &OneScanResultSubWidget::SetCacheInfo,
     "quick_temp_files.png", QT_TRANSLATE_NOOP("OneKeyCleanResultView", "Temporary Files:")},
    {eOneKeyPhotoList, &Ui_OneKeyCleanResultView::widgetImage, &OneScanResultSubWidget::SetImageInfo,
     "quick_photos.png", QT_TRANSLATE_NOOP("OneKeyCleanResultView", "Photos:")},
    {eOneKeyLargeFiles, &Ui_OneKeyCleanResultView::widgetLargeFiles, &OneScanResultSubWidget::SetImageInfo,
     "quick_large_files.png", QT_TRANSLATE_NOOP("OneKeyCleanResultView", "Large Files:")},
    {eOneKeyApps, &Ui_OneKeyCleanResultView::widgetAppManager, &OneScanResultSubWidget::SetImageInfo,
     "quick_apps.png", QT_TRANSLATE_NOOP("OneKeyCleanResultView", "Apps:")},
};

// Returns null for a kind that has no row; the caller then leaves all rows as they are.
const ResultRow* RowOf(int kind)
{
    // Several junk kinds share a single row, so a report on any one of them refreshes the whole
    // junk sum.
    const int nRowKind = COneKeyComponents::IsJunkKind(kind) ? eOneKeyJunkFiles : kind;
    for (const ResultRow& row : kRows) {
        if (row.nKind == nRowKind) {
            return &row;
        }
    }
    return nullptr;
}

// The caller must hold m_mtxOneKey, since the lists are read in place.
quint64 JunkSize(STOneKeyScanResult& lists)
{
    const quint64 nCrashLogs = CommonTools::getTotalSize(lists.obLCrashLogs);
    // Crash logs count in full or not at all: one byte below kCrashLogJunkBytes they add 0, at
    // exactly that size they add every byte, not just the excess.
    quint64 nTotal = nCrashLogs >= COneKeyComponents::kCrashLogJunkBytes ? nCrashLogs : 0;
    for (QList<ScanResultInfo>* pList : {&lists.obLDownloadTempFiles, &lists.obLiTunesCaches,
                                         &lists.obLPhotoCaches, &lists.obLUserStorageFiles}) {
        // The saturating sum stays at the largest value where a plain addition would wrap round to
        // a small one.
        nTotal = CSizeSum::Add(nTotal, CommonTools::getTotalSize(*pList));
    }
    return nTotal;
}

// Expects a kind as listed in kRows, so a junk kind must have gone through RowOf first. A kind
// without a case gives 0.
quint64 RowSize(int nRowKind)
{
    CGlobalData* pStore = CGlobalData::GetInstance();
    // The cache size does not come from the one-key lists, so this case returns before the lock is
    // taken.
    if (nRowKind == eOneKeyTempFiles) {
        return CommonTools::getCacheSize();
    }
    // The junk row sums every junk list, some of which a running scan may still be filling.
    QMutexLocker locker(&pStore->m_mtxOneKey);
    // A reference into the shared store, not a copy: it may be used only while the locker lives,
    // which is until the sum has been returned.
    STOneKeyScanResult& lists = pStore->m_obLScanResult;
    switch (nRowKind) {
    case eOneKeyJunkFiles:
        return JunkSize(lists);
    case eOneKeyPhotoList:
        return CommonTools::getTotalSize(lists.obLPhotoList);
    case eOneKeyLargeFiles:
        return CommonTools::getTotalSize(lists.obLLargeFiles);
    case eOneKeyApps:
        return CommonTools::getTotalSize(lists.obLApps);
    default:
        return 0;
    }
}

} // namespace

OneKeyCleanResultView::OneKeyCleanResultView(QWidget* parent)
    : CCustomWidget(parent), ui(new Ui_OneKeyCleanResultView)
{
    ui->setupUi(this);
    InitImage();
    InitView();
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (QWidget* pWidget :
         {ui->widget_2, static_cast<QWidget*>(ui->label), static_cast<QWidget*>(ui->labelFreeSize)}) {
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    }
    connect(ui->widgetJunkClean, &OneScanResultSubWidget::ShowNextView, this,
            &OneKeyCleanResultView::slotShowJunkView);
    connect(ui->widgetCacheClean, &OneScanResultSubWidget::ShowNextView, this,
            &OneKeyCleanResultView::slotShowCacheView);
    connect(ui->widgetImage, &OneScanResultSubWidget::ShowNextView, this,
            &OneKeyCleanResultView::slotShowImageView);
    connect(ui->widgetLargeFiles, &OneScanResultSubWidget::ShowNextView, this,
            &OneKeyCleanResultView::slotShowLargeFilesView);
    connect(ui->widgetAppManager, &OneScanResultSubWidget::ShowNextView, this,
            &OneKeyCleanResultView::slotShowAppView);
    connect(ui->pushButton_2, &QAbstractButton::clicked, this, &OneKeyCleanResultView::slotRescan);
    connect(ui->pushButton, &QAbstractButton::clicked, this, &OneKeyCleanResultView::slotBackHome);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
OneKeyCleanResultView::~OneKeyCleanResultView() = default;

void OneKeyCleanResultView::InitImage()
{
    ui->label_4->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + "device_mini.png"));
    const QColor white(255, 255, 255, 255);
    ui->pushButton->SetCustomButtonTextPos(QRect(10, 0, 110, 30));
    ui->pushButton->SetCustomButtonTextColor(QColor(41, 144, 255, 255), white, white, white, white);
    ui->pushButton->SetCustomButtonBkFileName("back_button_normal.png", "back_button_hover.png",
                                              "back_button_pressing.png", QString(), QString());
    ui->pushButton_2->SetCustomButtonTextPos(QRect(0, 0, ui->pushButton_2->width(), 30));
    ui->pushButton_2->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButton_2->SetCustomButtonBkFileName("common1_button_normal.png", "common_button_hover.png",
                                                "common_button_pressing.png", QString(), QString());
    BRUIFramework::BRApplicationInfo* pInfo = BRUIFramework::BRApplicationInfo::GetInstance();
    CSkin* pSkin = pInfo->GetSkinObject();
    if (pInfo->GetCurrentLanguage() == QLatin1String("Portuguese")) {
        ui->pushButton_2->setFont(pSkin->GetFontStyle(6));
    }
    ui->labelFreeSize->setFont(pSkin->GetFontStyle(12));
    ui->labelFreeSize_2->setFont(pSkin->GetFontStyle(12));
    ui->label->setFont(pSkin->GetFontStyle(16));
    ui->label_5->setFont(pSkin->GetFontStyle(16));
    ui->pushButton->setText(tr("Back"));
    ui->pushButton_2->setText(tr("Rescan"));
}

void OneKeyCleanResultView::InitView()
{
    ResetViewState();
}

// Passes size 0 to each row, so the rows also add up to 0 until a kind reports again.
void OneKeyCleanResultView::ResetViewState()
{
    ui->label->setText(CommonTools::GetSizeText(0, 2));
    ui->labelFreeSize_2->setText(CommonTools::GetSizeText(0, 2));
    ui->label_5->setText(tr(" More can be freed up."));
    ui->labelFreeSize->setText(tr(" has been released!"));
    const QString strFolder = CommonTools::GetGSkinImagePath();
    for (const ResultRow& row : kRows) {
        ((*ui).*row.pRow->*row.pfnSetter)(strFolder + row.pIcon, tr(row.pTitle), 0, tr("Done"), false, 0);
    }
}

// Runs once per reported kind and touches one row at most, but renews the total even when the kind
// has no row.
void OneKeyCleanResultView::UpdateResultInfo(int kind)
{
    if (const ResultRow* pRow = RowOf(kind)) {
        const quint64 nSize = RowSize(pRow->nKind);
        // One test sets both the text and the state of the button: 1 byte gives an enabled
        // "Clean", 0 bytes a disabled "Done".
        const bool bClean = nSize > 0;
        ((*ui).*pRow->pRow->*pRow->pfnSetter)(CommonTools::GetGSkinImagePath() + pRow->pIcon,
                                              tr(pRow->pTitle), nSize, bClean ? tr("Clean") : tr("Done"),
                                              bClean, 0);
    }
    // Adds what the rows hold rather than reading the lists again, so the total agrees with the
    // rows on screen. With junk at 300 and photos at 700 it is 1000; once photos report 200 it
    // becomes 500.
    quint64 nTotal = 0;
    for (const ResultRow& row : kRows) {
        nTotal = CSizeSum::Add(nTotal, ((*ui).*row.pRow)->getSize());
    }
    ui->label->setText(CommonTools::GetSizeText(nTotal, 2));
}

// An accumulate of 0 starts the count over, any other value adds to it: after 300, a size of 200
// shows 200 with 0 and 500 with 1.
void OneKeyCleanResultView::UpdateClearSize(unsigned long long size, int accumulate)
{
    m_nClearSize = accumulate == 0 ? size : CSizeSum::Add(m_nClearSize, size);
    ui->labelFreeSize_2->setText(CommonTools::GetSizeText(m_nClearSize, 2));
}

void OneKeyCleanResultView::slotShowJunkView()
{
    emit ShowJunkView(ePageJunkScanResult);
}

void OneKeyCleanResultView::slotShowCacheView()
{
    CController::GetInstance()->GetIOSDeviceDetailInfo();
    // Set before the signal, because a directly connected slot runs inside the emit and would
    // otherwise see the old value. The entry page sets it to false on its own way to the same
    // cache page.
    g_bIsOneKeyScan = true;
    emit ShowCacheView(ePageCacheCleaning);
}

void OneKeyCleanResultView::slotShowImageView()
{
    emit ShowImageView(ePagePhotoScanResult);
}

void OneKeyCleanResultView::slotShowLargeFilesView()
{
    emit ShowLargeFilesView(ePageLargeFileList);
}

void OneKeyCleanResultView::slotShowAppView()
{
    emit ShowAppView(ePageAppList);
}

void OneKeyCleanResultView::slotRescan()
{
    emit Rescan();
}

void OneKeyCleanResultView::slotBackHome()
{
    // If the question is declined nothing is emitted and the page stays.
    if (OneKeyBackQuestion::Ask(this)) {
        emit onBackHome(ePageOneKeyHome);
    }
}
