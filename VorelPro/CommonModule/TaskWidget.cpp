/*
 * Holds the size and count of one selectable row and reports them when its check box changes.
 * SetSize stores the pair and UpdateView, run by the box, sends it as an addition or a removal, so
 * a listener can keep a total. StartTask and StopTask enclose a measurement whose result comes in
 * through SetSize.
 */
#include "TaskWidget.h"
#include "CommonModule/ui_TaskWidget.h"

#include <QColor>

#include "BRApplicationInfo.h"
#include "BRCheckBoxStyleSheet.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace
{

constexpr int kLargestUnit = 3;

} // namespace

TaskWidget::TaskWidget(QWidget* parent) : QWidget(parent), ui(new Ui_TaskWidget)
{
    ui->setupUi(this);
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->labelInfo->setFont(pSkin->GetFontStyle(6));
    ui->labelName->setFont(pSkin->GetFontStyle(8));
    ui->labelSize->setFont(pSkin->GetFontStyle(5));
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->labelName), static_cast<QWidget*>(ui->labelInfo),
                             static_cast<QWidget*>(ui->checkBox)}) {
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(pSkin->GetColorStyle(1)));
    ui->labelInfo->setPalette(palette);
    QPalette paletteSize;
    paletteSize.setColor(QPalette::WindowText, Qt::white);
    ui->labelSize->setPalette(paletteSize);
    // Checked before the signal is connected, so building the row reports nothing.
    ui->checkBox->setChecked(true);
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &TaskWidget::UpdateView);
}

int TaskWidget::GetDoubleMultiple(const double& dValue, const double& dDivisor, double& dResult)
{
    return CommonTools::GetDoubleMultiple(dValue, dDivisor, dResult, kLargestUnit);
}

QString TaskWidget::GetTextPostfix(const int& nCount)
{
    return CommonTools::GetTextPostfix(nCount);
}

QString TaskWidget::SizeText(quint64 nBytes)
{
    return CommonTools::GetSizeText(nBytes, 2);
}

void TaskWidget::SetInfo(const tagTaskInfo& info)
{
    // The picture in the info is only stored; the row displays the two texts.
    m_stTaskInfo = info;
    ui->labelName->setText(info.strName);
    ui->labelInfo->setText(info.strInfo);
}

// Storing a size sends no signal. A box checked at 100 bytes and unchecked after SetSize(300, 1)
// reports 300 removed, so a listener's total stays balanced only if the size changes while the box
// is unchecked.
void TaskWidget::SetSize(const quint64& nSize, const quint64& nCount)
{
    const QString strText = SizeText(nSize);
    const QString strBadge = nSize > 0 ? "/label_size.png" : "/label_size_no_item.png";
    ui->labelSize->setStyleSheet(
        QString("border-image:url(%1)").arg(CommonTools::GetGSkinImagePath() + strBadge));
    ui->labelSize->setText(strText);
    m_nSize = nSize;
    m_nCount = nCount;
}

bool TaskWidget::GetCheckBoxState() const
{
    // A disabled row counts as not chosen here even when its box is checked; GetCheck and
    // GetCheckButton ignore the enabled state.
    return ui->checkBox->isEnabled() && ui->checkBox->checkState() == Qt::Checked;
}

void TaskWidget::SetEnabledButton(const bool& bEnabled)
{
    ui->checkBox->setEnabled(bEnabled);
}

void TaskWidget::SetCheckButton(bool bChecked)
{
    // The box signals only a real change, so setting the same state twice does not add the row's
    // size twice.
    ui->checkBox->setChecked(bChecked);
}

// The disabled rule has to follow the plain checked and unchecked ones: they are equally specific,
// and in a style sheet the later of such rules wins.
void TaskWidget::SetCheckBoxImage(const QString& unchecked, const QString& uncheckedHover,
                                  const QString& checked, const QString& checkedHover,
                                  const QString& disabled)
{
    // The pictures are the indicator's size, so they are drawn 1:1, and without the program's own.
    ui->checkBox->setStyleSheet(
        QString("QCheckBox::indicator:unchecked { border-image: url(%1);}").arg(unchecked) +
        QString("QCheckBox::indicator:unchecked:hover {border-image: url(%1);}").arg(uncheckedHover) +
        QString("QCheckBox::indicator:checked {border-image: url(%1);}").arg(checked) +
        QString("QCheckBox::indicator:checked:hover {border-image: url(%1);}").arg(checkedHover) +
        QString("QCheckBox::indicator:disabled {border-image: url(%1);}").arg(disabled) +
        QString("QCheckBox::indicator{width: 46px; height: 34px;}") +
        BRCheckBoxStyleSheet::NoProgramPicture("QCheckBox"));
}

bool TaskWidget::UpdateView(int nState)
{
    // Any state other than fully checked counts as a removal.
    if (nState == Qt::Checked) {
        emit signalAddSize(m_nSize, m_nCount);
    } else {
        emit signalDelSize(m_nSize, m_nCount);
    }
    return GetCheckBoxState();
}

bool TaskWidget::GetCheck() const
{
    return ui->checkBox->isChecked();
}

bool TaskWidget::GetEnabledButton() const
{
    return ui->checkBox->isEnabled();
}

bool TaskWidget::GetCheckButton() const
{
    return ui->checkBox->checkState() == Qt::Checked;
}

void TaskWidget::StartTask()
{
    ui->labelSize->setText(tr("Wait"));
    // Toggling the box during the wait then adds or removes 0 bytes instead of an outdated size.
    m_nSize = 0;
}

void TaskWidget::StopTask()
{
    // The label text itself marks a pending measurement. If SetSize has already replaced it, the
    // measured size stays; otherwise the row falls back to zero. Both methods must therefore use
    // the same translated word.
    if (ui->labelSize->text() == tr("Wait")) {
        SetSize(0, 0);
    }
}

TaskWidget::~TaskWidget() = default;
