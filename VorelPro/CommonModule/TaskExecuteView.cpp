/*
 * Shows the progress of a running clean, export or compression and reports how it ended. The
 * constructor picks the caption and animation by page index; progress then arrives through
 * SetExportData, SetExpressionData or SetViewData, the first two needing SetMaxSize beforehand to
 * show a percentage. StopScan counts the running tasks down to the result view, while
 * ClickedCancel raises the stop flag, cancels the controller's tasks and signals the page to go
 * to.
 */
#include "TaskExecuteView.h"
#include "CommonModule/ui_TaskExecuteView.h"

#include <QPixmap>

#include "BRApplicationInfo.h"
#include "CProgressPageLook.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "Controller.h"

namespace
{

struct PageSetup
{
    int nIndex;
    const char* pText;
    const char* pGif;
    bool bPercentage;
};

// The texts are only marked for translation here and go through tr() in the constructor, so the
// context name must stay that of the class. The pictures are relative to the skin folder.
const PageSetup kPageSetups[] = {
    {ePageJunkCleaning, QT_TRANSLATE_NOOP("TaskExecuteView", "Clearing junk files. Please wait. "),
     "/cache_clean_process.gif", false},
    {ePagePhotoBackingUp, QT_TRANSLATE_NOOP("TaskExecuteView", "Exporting photos "), "/photos_exporting.gif",
     true},
    {ePagePhotoCompressing, QT_TRANSLATE_NOOP("TaskExecuteView", "You are saving "), "/photos_compressed.gif",
     true},
};

} // namespace

TaskExecuteView::TaskExecuteView(QWidget* parent, OneKeyClearPageIndex index)
    : CTaskCountingView(parent), ui(new Ui_TaskExecuteView), m_ePageIndex(index)
{
    ui->setupUi(this);
    connect(ui->pushButton, &QAbstractButton::clicked, this, &TaskExecuteView::ClickedCancel);

    CProgressPageLook::SkinStopButton(ui->pushButton, 24);
    ui->labelInfo->setText(m_stInfo.strText);
    ui->pushButton->setText(tr("Stop"));

    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui->widget_2), static_cast<QWidget*>(ui->labelInfo),
          static_cast<QWidget*>(ui->widgetPro), static_cast<QWidget*>(ui->labelImageMax)}) {
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    }
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->labelInfo->setFont(pSkin->GetFontStyle(16));

    const QString strFolder = CommonTools::GetGSkinImagePath();
    for (const PageSetup& setup : kPageSetups) {
        if (setup.nIndex != index) {
            continue;
        }
        // SetInfo also replaces the label font set above, so font style 16 lasts only on pages
        // that have no entry in the table.
        SetInfo({strFolder + "/device_mini.png", strFolder + setup.pGif, tr(setup.pText), tr("Stop")});
        if (setup.bPercentage) {
            ui->widgetPro->setProgressBarTime(1);
        }
    }
    ui->widgetPro->initData();
    ui->widgetPro->setTaskExecuteGif(strFolder + "/cache_clean_processBar.gif");
}

TaskExecuteView::~TaskExecuteView() = default;

void TaskExecuteView::SetInfo(const TaskExecuteViewInfo& info)
{
    m_stInfo = info;
    ui->labelInfo->setText(info.strText);
    ui->pushButton->setText(info.strButtonText);
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->labelInfo->setFont(pSkin->GetFontStyle(0));
    ui->labelInfo->setStyleSheet("color: #2990ff;");
    ui->labelImageMini->setPixmap(QPixmap(info.strImage));
    // The animation is started once; a later SetInfo changes the texts and the small picture but
    // keeps the movie already running.
    if (!m_pMovie) {
        m_pMovie = CProgressPageLook::StartMovie(info.strGif, ui->labelImageMax);
    }
}

void TaskExecuteView::SetMaxSize(int nCount)
{
    m_nMaxSize = nCount;
}

void TaskExecuteView::SetInitProgressBar()
{
    ui->widgetPro->setProgressBarTime(1);
}

// The product is taken in 64 bits because a count above 21474836 times 100 would overflow an int.
// The division cuts off, so 1 of 3 shows 33, and a count beyond the total is not capped at 100.
void TaskExecuteView::ShowPercentage(int nDone)
{
    // A total of 0 shows 0 rather than dividing by it.
    const int nPercent = m_nMaxSize > 0 ? static_cast<int>(qint64(nDone) * 100 / m_nMaxSize) : 0;
    ui->widgetPro->setProgressBarTime(nPercent);
}

// Both texts are escaped because the label renders HTML; the style goes in as it is. The three
// arguments are replaced in a single arg() call, so a "%1" inside a text is not substituted again.
QString TaskExecuteView::ColouredCaption(const QString& strLead, const char* pLeadStyle,
                                         const QString& strValue)
{
    return QStringLiteral(
               "<html><head/><body><p><font size=4><span style=\"%1\">%2</span>"
               "<span style=\" font-weight:400; color:#f7961f;\"> %3</span></font></p></body></html>")
        .arg(QString::fromLatin1(pLeadStyle), strLead.toHtmlEscaped(), strValue.toHtmlEscaped());
}

void TaskExecuteView::SetExportData(int nCountNum)
{
    // The caption counts one less than the number passed, while the strip uses the number itself:
    // 3 of 10 reads "2/10" at 30 percent.
    const QString strCount = QString("%1/%2").arg(nCountNum - 1).arg(m_nMaxSize);
    ui->labelInfo->setText(ColouredCaption(tr("Exporting photos "), " color:#484848;", strCount));
    ShowPercentage(nCountNum);
}

void TaskExecuteView::SetExpressionData(int times, quint64 value)
{
    ui->labelInfo->show();
    const QString strSize = CommonTools::GetSizeText(value, 2);
    ui->labelInfo->setText(ColouredCaption(tr("You are saving "), " font-size=14; color:#484848;", strSize));
    ShowPercentage(times);
}

void TaskExecuteView::ClickedCancel()
{
    // The return value and the flag are set before the signal, so a directly connected slot
    // already sees the page as stopped. SetStopFlag(false) later clears the flag but not the -1.
    m_nReturn = -1;
    m_bStop = true;
    CController::GetInstance()->PostCancalAllTask();
    emit onClickedCancel(m_ePageIndex == ePageJunkCleaning ? ePageJunkCleanStopped : ePageCompressStopped);
}

void TaskExecuteView::hideButton()
{
    ui->pushButton->hide();
}

void TaskExecuteView::DisableStop()
{
    ui->pushButton->setEnabled(false);
}

void TaskExecuteView::SetStopFlag(bool bStop)
{
    m_bStop = bStop;
}

void TaskExecuteView::SetViewData(int, quint64 value)
{
    // The size is scaled by m_nRate as a percentage, so at rate 50 a report of 2000 bytes counts
    // as 1000. A refused result leaves the caption as it was.
    if (!CountResult(value * m_nRate / 100)) {
        return;
    }
    ui->widgetPro->update();
    const QString strValue = m_bNumProgress ? QString("%1/%2").arg(m_nCount).arg(m_nMaxValue)
                                            : CommonTools::GetSizeText(m_nSizeTotal, 2);
    ui->labelInfo->setText("<html><head/><body><p>" + m_stInfo.strText.toHtmlEscaped() +
                           "<span style=\" font-weight:600; color:#f7961f;\"> " + strValue +
                           "</span></p></body></html>");
}

void TaskExecuteView::StopScan(int)
{
    // Ends that arrive after the page was hidden must not change the count of running tasks.
    if (isHidden()) {
        return;
    }
    // From 2 running tasks the first end only lowers the count and the second shows the result. An
    // end arriving at 0 gives -1: the count is put back to 0 and the page returns to the previous
    // view.
    --m_nRunning;
    if (m_nRunning == 0) {
        ShowResultView();
    } else if (m_nRunning < 0) {
        m_nRunning = 0;
        hide();
        emit onShowBackView();
        emit onClickedCancel(m_ePageIndex);
    }
}

void TaskExecuteView::ShowResultView()
{
    // The check makes a repeated call harmless: the page is hidden first, so the signals go out
    // once per showing.
    if (!isHidden()) {
        hide();
        emit onShowNextView();
        emit onShowResultView(m_nSizeTotal);
    }
}
