/*
 * Fills the detail area with either a running animation or a still picture. Start with a file name
 * and Restart build a new QMovie on labelImageMax, while Start and Stop without arguments act on
 * the current one and do nothing before the first. SetImage stops the movie and puts a picture in
 * its place.
 */
#include "ScanningData.h"
#include "CommonModule/ui_ScanningData.h"

#include <QMovie>
#include <QPixmap>

#include "BRApplicationInfo.h"
#include "CSkin.h"

ScanningData::ScanningData(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ScanningData>())
{
    ui->setupUi(this);
    InitView();
    connect(ui->labelDesc, &QLabel::linkActivated, this, &ScanningData::SlotOpenFeedback);
}

ScanningData::~ScanningData()
{
    Stop();
    // The movie is a child of labelImageMax; deleting it here, while the label still exists, takes
    // it off the label's child list and avoids a second delete.
    delete m_pMovie;
    m_pMovie = nullptr;
}

void ScanningData::InitView()
{
    CSkin* skin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->labelTitle->setFont(skin->GetFontStyle(16));
    ui->labelDesc->setFont(skin->GetFontStyle(10));
    ui->labelTitle->setText(tr("No data scanned"));
    ui->labelDesc->setText(
        tr("<html><head/><body><p style=\" color:#787878 \">%1<a href=\"feedback\"><span style=\" text - "
           "decoration: underline; color:#2990ff; \">%2</span></a>%3</p></body></html>")
            .arg(
                tr("No data scanned? Please confirm your device can be backed up via Itunes. If so, please "),
                tr("check here"), tr(" to help us improve.")));
}

void ScanningData::Start(QString gif, int mode)
{
    // A second start replaces the animation rather than leaving the first one running.
    delete m_pMovie;
    m_pMovie = new QMovie(gif, QByteArray(), ui->labelImageMax);
    ui->labelImageMax->setMovie(m_pMovie);
    ui->labelImageMax->setScaledContents(true);
    m_pMovie->start();
    // Other modes leave the text block as it is; they do not show it again.
    if (mode == 1)
        ui->widget->hide();
}

void ScanningData::Start()
{
    if (m_pMovie)
        m_pMovie->start();
}

void ScanningData::Stop()
{
    if (m_pMovie)
        m_pMovie->stop();
}

// Here mode 1 shows the text block, the reverse of Start. setPixmap takes the movie off the label,
// but the stopped object stays in m_pMovie.
void ScanningData::SetImage(QString image, int mode)
{
    Stop();
    ui->widget->setVisible(mode == 1);
    ui->labelImageMax->setPixmap(QPixmap(image));
}

void ScanningData::Restart(QString gif)
{
    Stop();
    delete m_pMovie;
    m_pMovie = nullptr;
    Start(gif, 0);
}

// The link's target is ignored, so any link in the description opens the feedback.
void ScanningData::SlotOpenFeedback(QString)
{
    BRUIFramework::BRApplicationInfo::GetInstance()->StartFeedback(false);
}
