/*
 * Keeps the running total of the selected sizes and counts and shows it beside the action button.
 * Rows feed slotAddSize and slotDelSize, which update m_stHeadInfo, switch the button when the
 * size leaves or reaches zero, and finish in SetSize to refresh the label and send onSizeChange.
 * SetInfo replaces the caption and the totals together.
 */
#include "TaskHeadWidget.h"
#include "CommonModule/ui_TaskHeadWidget.h"

#include <QColor>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CSizeSum.h"
#include "CommonTools.h"

namespace
{

constexpr int kLargestUnit = 3;
constexpr int kSizeLabelWidth = 500;

} // namespace

TaskHeadWidget::TaskHeadWidget(QWidget* parent) : QWidget(parent), ui(new Ui_TaskHeadWidget)
{
    ui->setupUi(this);
    InitView();
    connect(ui->pushButton, &QAbstractButton::clicked, this, &TaskHeadWidget::onClickedStart);
    ui->pushButton->hide();
}

void TaskHeadWidget::InitView()
{
    const QString strSkin = CommonTools::GetGSkinImagePath();
    ui->pushButton->setImages(strSkin + "/btn4.png", strSkin + "/btn5.png", strSkin + "/btn6.png",
                              strSkin + "/btn14.png");
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->pushButton->setFixedSize(95, 33);
    ui->pushButton->setFont(pSkin->GetFontStyle(3));
    ui->labelName->setFont(pSkin->GetFontStyle(2));
    ui->labelSize->setFont(pSkin->GetFontStyle(2));
    // One palette serves both labels because setPalette takes a copy; changing the colour
    // afterwards does not affect the size label.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    ui->labelSize->setPalette(palette);
    palette.setColor(QPalette::WindowText, QColor(pSkin->GetColorStyle(1)));
    ui->labelName->setPalette(palette);
}

int TaskHeadWidget::GetDoubleMultiple(const double& dValue, const double& dDivisor, double& dResult)
{
    return CommonTools::GetDoubleMultiple(dValue, dDivisor, dResult, kLargestUnit);
}

QString TaskHeadWidget::GetTextPostfix(const int& nCount)
{
    return CommonTools::GetTextPostfix(nCount);
}

QString TaskHeadWidget::SizeText(quint64 nBytes)
{
    return CommonTools::GetSizeText(nBytes, 2);
}

void TaskHeadWidget::SetInfo(const TaskHeadInfo& info, bool bSentence)
{
    // The sentence carries the size inside labelName and is written once; later totals go to
    // labelSize only, whose minimum width is released here.
    if (bSentence) {
        ui->labelName->setText("<html><head/><body><p>" + info.strName.toHtmlEscaped() + tr(" can free up ") +
                               "<span style=\" font-weight:600; color:#ff0000;\">" + SizeText(info.nSize) +
                               "</span>" + tr(" more space for you.") + "</p></body></html>");
        ui->labelSize->setMinimumSize(0, 0);
    } else {
        ui->labelName->setText(info.strName);
        SetSize(info.nSize);
        ui->labelSize->setMinimumSize(kSizeLabelWidth, 0);
    }
    ui->pushButton->setText(info.strButtonText);
    ui->labelImage->setPixmap(info.pixImage);
    ui->labelImage->setScaledContents(true);
    // Stores the size and count of info as well, so rows added before this call no longer figure
    // in the totals.
    m_stHeadInfo = info;
}

void TaskHeadWidget::SetSize(const quint64& nSize)
{
    emit onSizeChange();
    m_stHeadInfo.nSize = nSize;
    // A total of zero shows a blank label and not a zero size.
    ui->labelSize->setText(nSize == 0 ? QString() : SizeText(nSize));
}

void TaskHeadWidget::SetConut(const quint64& nCount)
{
    m_stHeadInfo.nCount = nCount;
}

void TaskHeadWidget::SetEnabledButton(const bool& bEnabled)
{
    ui->pushButton->setEnabled(bEnabled);
}

void TaskHeadWidget::slotAddSize(quint64 nSize, quint64 nCount)
{
    m_stHeadInfo.nSize = CSizeSum::Add(m_stHeadInfo.nSize, nSize);
    m_stHeadInfo.nCount += nCount;
    // Only the size decides: rows that add a count but 0 bytes leave a disabled button disabled.
    if (m_stHeadInfo.nSize != 0 && !ui->pushButton->isEnabled()) {
        ui->pushButton->setEnabled(true);
    }
    SetSize(m_stHeadInfo.nSize);
}

void TaskHeadWidget::slotDelSize(quint64 nSize, quint64 nCount)
{
    // Rows remove only what they added; an unbalanced caller must not wrap the totals.
    m_stHeadInfo.nSize -= qMin(nSize, m_stHeadInfo.nSize);
    // Removing 5 from a count of 3 gives 0; the plain unsigned subtraction would give a huge
    // number.
    m_stHeadInfo.nCount -= qMin(nCount, m_stHeadInfo.nCount);
    if (m_stHeadInfo.nSize == 0 && ui->pushButton->isEnabled()) {
        ui->pushButton->setEnabled(false);
    }
    SetSize(m_stHeadInfo.nSize);
}

TaskHeadWidget::~TaskHeadWidget() = default;
