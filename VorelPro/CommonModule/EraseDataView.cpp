/*
 * Runs the page shown while fragment data is erased, without doing any erasing itself. ReInitCtrl
 * and ResetFragmentData prepare the time display and the grid for a run. A stop goes out as
 * signalEraseDataClickedStopBtn, either after the user answers Yes to the button's question or
 * directly when StopConfirmed is called through CStoppableRun.
 */
#include "EraseDataView.h"
#include "CommonModule/ui_EraseDataView.h"

#include <QMovie>

#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "CProgressPageLook.h"
#include "FragmentPageIndex.h"
#include "MainView.h"

EraseDataView::EraseDataView(QWidget* parent) : CCustomWidget(parent), ui(new Ui_EraseDataView)
{
    ui->setupUi(this);
    const QString strSkin = CommonTools::GetGSkinImagePath();
    m_pDeviceMovie = new QMovie(strSkin + "/device_mini.png", QByteArray(), ui->labelImageMini_2);
    ui->labelImageMini_2->setMovie(m_pDeviceMovie);
    m_pDeviceMovie->start();
    connect(ui->pushButton_2, &QPushButton::clicked, this, &EraseDataView::OnClickedEraseDataStopBtn);

    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    ui->labelInfo_2->setFont(pSkin->GetFontStyle(8));
    ui->pushButton_2->SetBtnTextFont(pSkin->GetFontStyle(8));
    ui->pushButton_2->SetCustomButtonTextPos(QRect(0, 0, 60, 24));
    const QColor white(255, 255, 255, 255);
    ui->pushButton_2->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButton_2->SetCustomButtonBkFileName("stop_button_normal.png", "stop_button_hover.png",
                                                "stop_button_pressing.png", "", "");
    ui->labelNoteText->setFont(pSkin->GetFontStyle(12));
    ui->labelNotePng->setPixmap(QPixmap(strSkin + "/next_process.png"));
    ui->labelNoteText->adjustSize();
}

// Deleting the movie here is safe alongside its parent: a deleted QObject removes itself from its
// parent, so the label does not delete it a second time.
EraseDataView::~EraseDataView()
{
    if (m_pDeviceMovie) {
        m_pDeviceMovie->stop();
        delete m_pDeviceMovie;
        m_pDeviceMovie = nullptr;
    }
}

void EraseDataView::SetNextStepText(QString text)
{
    ui->labelNoteText->setText(text);
}

void EraseDataView::ReInitCtrl()
{
    // The pointer needs no check, as it is set in the constructor and cleared only in the
    // destructor. Starting a movie that is already running has no effect.
    m_pDeviceMovie->start();
    ui->widget_3->setTotalTime(1);
    ui->widget_3->initData();
}

void EraseDataView::ResetFragmentData(ModelIndex index, QMap<QString, bool>* kinds)
{
    ui->widget_4->InitGridLayout(index, kinds);
}

void EraseDataView::OnClickedEraseDataStopBtn()
{
    BRMessageBox box(
        tr("It may damage your data or device if you stop erasing. Are you sure you want to stop now?"),
        tr("Warning"), eMsgBoxYes | eMsgBoxNo, this);
    box.setIcon("/warning.png");
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    // exec() spins its own event loop, so signals from the run are still delivered while the
    // question is open.
    box.exec();
    // Only an explicit Yes stops the run; any other way of closing the box leaves it going.
    if (box.GetClickedBtn() == eMsgBoxYes) {
        StopConfirmed();
    }
}

// No run state is kept here; the answer depends only on whether this is the current page.
bool EraseDataView::IsRunStoppable() const
{
    return CProgressPageLook::IsCurrentPage(this);
}

// Asks no question, so callers must already have the user's consent. The signal carries the page
// to return to, and ending the run is up to its receiver.
void EraseDataView::StopConfirmed()
{
    emit signalEraseDataClickedStopBtn(ePageFragmentStart);
}

// The button is only ever hidden here, never shown again, so once hidden it stays that way for
// this page's lifetime.
void EraseDataView::InitShowEventData()
{
    if (MainView::GetMainView()->GetCurrentModelIndex() == eEraseFragmentDataModel) {
        ui->pushButton_2->hide();
    }
}

void EraseDataView::InitHideEventData() {}
