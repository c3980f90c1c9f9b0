/*
 * Drives the page that stays up while photos or large files are exported or deleted. The
 * constructor looks up the page index in a table and passes the caption, pictures and progress
 * style to SetInfo and the progress widget. On the percentage page, SetTotalExport has to supply
 * the divisor before SetLargeFileView can turn running counts into a share. ShowResultView, also
 * reached through StopScan, hides the page and asks for page 20.
 */
#include "LargeFilesProcessView.h"
#include "CommonModule/ui_LargeFilesProcessView.h"

#include <QPixmap>

#include "BRApplicationInfo.h"
#include "CProgressPageLook.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace
{

struct PageSetup
{
    int nIndex;
    const char* pText;
    const char* pGif;
    bool bIsDelete;
    bool bPercentage;
};

constexpr int kEstimateMinutes = 5;

// QT_TRANSLATE_NOOP only marks a text for translation; tr() in the constructor looks it up when a
// page is built, so the context given here must stay the class name.
const PageSetup kPageSetups[] = {
    {ePagePhotoExporting,
     QT_TRANSLATE_NOOP("LargeFilesProcessView",
                       "Exporting photos, please do not use the device to avoid any abnormity."),
     "/photos_exporting.gif", false, false},
    {ePagePhotoDeleting,
     QT_TRANSLATE_NOOP("LargeFilesProcessView",
                       "Deleting photos, please do not use the device to avoid any abnormity."),
     "/photos_deleting.gif", true, false},
    {ePageLargeFileExporting,
     QT_TRANSLATE_NOOP("LargeFilesProcessView",
                       "Exporting large files, please do not use the device to avoid any abnormity."),
     "/large_files_exporting.gif", false, true},
    {ePageLargeFileDeleting,
     QT_TRANSLATE_NOOP("LargeFilesProcessView",
                       "Deleting large files, please do not use the device to avoid any abnormity."),
     "/large_files_exporting.gif", false, false},
};

} // namespace

LargeFilesProcessView::LargeFilesProcessView(QWidget* parent, OneKeyClearPageIndex index)
    : CTaskCountingView(parent), ui(new Ui_LargeFilesProcessView), m_ePageIndex(index)
{
    ui->setupUi(this);
    InitView();
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->widget), static_cast<QWidget*>(ui->widget_2),
                             static_cast<QWidget*>(ui->labelInfo), static_cast<QWidget*>(ui->widgetPro),
                             static_cast<QWidget*>(ui->labelImageMax)}) {
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    }
    const QString strFolder = CommonTools::GetGSkinImagePath();
    // An index with no row in the table leaves the page without caption, animation or a started
    // progress widget.
    for (const PageSetup& setup : kPageSetups) {
        if (setup.nIndex != index) {
            continue;
        }
        SetInfo({strFolder + "/device_mini.png", strFolder + setup.pGif, tr(setup.pText), setup.bIsDelete});
        if (setup.bPercentage) {
            ShowPercent(1);
        } else {
            ui->widgetPro->initData();
            ui->widgetPro->setTotalTime(kEstimateMinutes);
        }
    }
}

// Defaulted here because unique_ptr needs the complete Ui_LargeFilesProcessView, which the header
// only declares.
LargeFilesProcessView::~LargeFilesProcessView() = default;

void LargeFilesProcessView::InitView()
{
    m_nMaxSize = 0;
    m_nTotalExport = 0;
    m_nReturn = 0;
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->labelInfo->setFont(pSkin->GetFontStyle(8));
}

void LargeFilesProcessView::SetInfo(const TaskExecuteViewInfo& info)
{
    m_stInfo = info;
    ui->labelImageMini->setPixmap(QPixmap(info.strImage));
    // The first animation stays; a later record changes only the texts and the picture.
    if (!m_pMovie) {
        m_pMovie = CProgressPageLook::StartMovie(info.strGif, ui->labelImageMax);
    }
    ui->labelInfo->setText(info.strText);
}

void LargeFilesProcessView::ShowPercent(int nPercent)
{
    m_nShownPercent = nPercent;
    ui->widgetPro->setProgressBarTime(nPercent);
}

void LargeFilesProcessView::SetInitProgressBar()
{
    ShowPercent(1);
}

void LargeFilesProcessView::SetTotalExport(int nCount)
{
    m_nTotalExport = nCount;
}

void LargeFilesProcessView::SetLargeFileView(int nCount)
{
    // No file counted means nothing to show a share of: the bar stays at 0.
    if (m_nTotalExport <= 0) {
        ShowPercent(0);
        return;
    }
    // Widened before the multiplication, since a count above 21,474,836 times 100 would not fit an
    // int. The division truncates: 3 files of 8 give 300 / 8 = 37.
    ShowPercent(static_cast<int>(static_cast<qint64>(nCount) * 100 / m_nTotalExport));
}

void LargeFilesProcessView::SetMaxSize(quint64 nSize)
{
    m_nMaxSize = nSize;
}

void LargeFilesProcessView::SetViewData(int, quint64 nSize)
{
    if (!CountResult(nSize)) {
        return;
    }
    ui->widgetPro->update();
    // The caption is escaped because the label now gets HTML, where an ampersand or angle bracket
    // in a translation would be read as markup.
    ui->labelInfo->setText(QString("<p>%1<span style=\"font-weight:600; color:#f7961f;\">  </span></p>")
                               .arg(m_stInfo.strText.toHtmlEscaped()));
}

// isHidden() is true after hide(), so repeated calls, direct or through StopScan, ask for the next
// page once per showing.
void LargeFilesProcessView::ShowResultView()
{
    if (!isHidden()) {
        hide();
        emit onShowNextView(20);
    }
}

void LargeFilesProcessView::StopScan(int)
{
    ShowResultView();
}

void LargeFilesProcessView::ClickedCancel()
{
    // Set before the signal, so that a directly connected slot already reads -1 from GetReturn.
    m_nReturn = -1;
    emit onClickedCancel(m_nSizeTotal);
}
