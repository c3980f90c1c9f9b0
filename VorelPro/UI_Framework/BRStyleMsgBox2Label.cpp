/*
 * Sets up the notice dialog from its generated form: the constructor makes the window frameless,
 * binds the title bar for dragging and runs the Init steps. The setters then write straight to the
 * form's widgets. Links in either label go through SlotLink to CLinkOpener, and the OK button
 * closes the dialog.
 */
#include "BRStyleMsgBox2Label.h"
#include "ui_BRStyleMsgBox2Label.h"

#include <QPixmap>

#include "CKitSkin.h"
#include "CLinkOpener.h"
#include "CWindowTranslucency.h"

BRStyleMsgBox2Label::BRStyleMsgBox2Label(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::BRStyleMsgBox2Label>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint);
    CWindowTranslucency::Apply(this);
    // The point is the title bar's place inside the dialog, 5 pixels in from the left and top,
    // matching the margin in which BRStyleShadow draws its rings.
    ui->widget_title->setEnabledMouseDrag(this, QPoint(5, 5), true);
    // InitImage joins file names directly onto this path, so it must be set first and end with a
    // separator.
    m_strSkinPath = CKitSkin::ImageFolder();
    InitImage();
    InitView();
    InitData();
    InitConnect();
}

BRStyleMsgBox2Label::~BRStyleMsgBox2Label() {}

void BRStyleMsgBox2Label::InitImage()
{
    ui->labelTop->setFont(CKitSkin::Font(8));
    ui->labelTop->setWordWrap(true);
    // With this off, a clicked link gives linkActivated, which InitConnect routes to SlotLink,
    // instead of being opened by the label itself.
    ui->labelTop->setOpenExternalLinks(false);
    ui->labelFoot->setFont(CKitSkin::Font(8));
    ui->label_image->setPixmap(QPixmap(m_strSkinPath + "tip_mark.png"));
    ui->pushButton_OK->setFont(CKitSkin::Font(10));
    ui->pushButton_OK->setStyleSheet("color: rgb(255, 255, 255);");
    ui->pushButton_OK->setImages(
        m_strSkinPath + "common_button_normal.png", m_strSkinPath + "common_button_hover.png",
        m_strSkinPath + "common_button_pressing.png", m_strSkinPath + "common_button_pressing.png");
}

void BRStyleMsgBox2Label::InitView()
{
    // The foot label takes no room until SetLabelFootText fills and shows it.
    ui->labelFoot->hide();
}

void BRStyleMsgBox2Label::InitData() {}

void BRStyleMsgBox2Label::InitConnect()
{
    connect(ui->labelTop, &QLabel::linkActivated, this, &BRStyleMsgBox2Label::SlotLink);
    connect(ui->labelFoot, &QLabel::linkActivated, this, &BRStyleMsgBox2Label::SlotLink);
    connect(ui->pushButton_OK, &QAbstractButton::clicked, this, &QWidget::close);
}

void BRStyleMsgBox2Label::SetTitle(const QString& text)
{
    ui->widget_title->setText(text);
}

void BRStyleMsgBox2Label::SetLabelTitle(const QString& text)
{
    ui->labelTop->setText(text);
}

void BRStyleMsgBox2Label::SetLabelFootText(const QString& text)
{
    ui->labelFoot->setText(text);
    ui->labelFoot->show();
}

void BRStyleMsgBox2Label::SetSuccessImage()
{
    ui->label_image->setPixmap(QPixmap(m_strSkinPath + "tip_succeed.png"));
}

void BRStyleMsgBox2Label::SetImage(const QString& path)
{
    ui->label_image->setPixmap(QPixmap(path));
}

void BRStyleMsgBox2Label::SlotLink(QString Url)
{
    CLinkOpener::Open(Url);
}

void BRStyleMsgBox2Label::paintEvent(QPaintEvent* e)
{
    BRStyleShadow::Paint(this);
    QDialog::paintEvent(e);
}
