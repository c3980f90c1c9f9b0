/*
 * Shows a picture with a shortened name below it, and keeps the full name available as a tool tip.
 */
#include "CommomImgCtrlLabel.h"
#include "CommonModule/ui_CommomImgCtrlLabel.h"

#include "CPlainTextTip.h"
#include "CommonImgCtrl.h"

namespace
{
constexpr int kNameWidth = 100;
} // namespace

// The path has to be stored before InitCtrl, which passes m_strImagePath on to the picture label.
CommomImgCtrlLabel::CommomImgCtrlLabel(QString image, QString name, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CommomImgCtrlLabel>())
{
    ui->setupUi(this);
    m_strImagePath = image;
    SetFileName(name);
    InitCtrl();
}

CommomImgCtrlLabel::CommomImgCtrlLabel(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CommomImgCtrlLabel>())
{
    ui->setupUi(this);
}

CommomImgCtrlLabel::~CommomImgCtrlLabel() = default;

// The name is cut to fit 100, while the tool tip gets the uncut name, so nothing is lost to the
// user.
void CommomImgCtrlLabel::SetFileName(QString name)
{
    ui->labelName->setText(CommonImgCtrl::ShortName(name, kNameWidth));
    ui->labelName->setToolTip(CPlainTextTip::Of(name));
}

void CommomImgCtrlLabel::InitCtrl()
{
    ui->widget->setStyleSheet("color: rgb(97, 108, 114);selection-color: rgb(97, 108, "
                              "114);selection-background-color: rgb(229, 242, "
                              "255);gridline-color: rgb(238, 238, 238);border-color: rgb(255, 255, "
                              "255);border: 0px solid #ffffff;");
    ui->labelName->setStyleSheet("border-color: rgb(255, 255, 255);border: 1px solid #ffffff;");
    ui->label->setImages(m_strImagePath);
}
