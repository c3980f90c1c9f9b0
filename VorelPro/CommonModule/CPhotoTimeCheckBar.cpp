/*
 * Shows one day's header and turns a click on its box into a signal that carries the day. The
 * owner sets the state back through SetChecked or SetCheckState, which raise no click and so send
 * no signal, while EmitCheckSignals sends the signal without touching the box.
 */
#include "CPhotoTimeCheckBar.h"

#include <QPainter>
#include <QStyleOption>

#include "BRCheckBoxStyleSheet.h"

CPhotoTimeCheckBar::CPhotoTimeCheckBar(int showCheckBox, QString& date, QWidget* parent)
    : QWidget(parent), m_strDate(date)
{
    ui.setupUi(this);
    ui.label_time->setTextFormat(Qt::PlainText);
    ui.label_time->setText(m_strDate);
    if (showCheckBox == 0) {
        ui.checkBox_currentDatePhoto->hide();
    }
    setStyleSheet("background-color: #E5F3FF;");
    const QString files[6] = {"checkState1.png", "checkState4.png", "checkState5.png",
                              "checkState2.png", "checkState3.png", "checkState6.png"};
    // If the marker text were not found, lastIndexOf would give -1 and left would return the whole
    // sheet.
    QString sheet =
        BRCheckBoxStyleSheet::Build("QCheckBox::indicator:unchecked { border-image: url(%1);}", files, 12);
    // The bar's rules are the six pictures alone; the box itself is fixed at 12 x 12.
    ui.checkBox_currentDatePhoto->setStyleSheet(sheet.left(sheet.lastIndexOf("QCheckBox::indicator{")));
    ui.checkBox_currentDatePhoto->setFixedSize(12, 12);
    connect(ui.checkBox_currentDatePhoto, &QCheckBox::clicked, this,
            &CPhotoTimeCheckBar::SlotCheckboxClicked);
}

void CPhotoTimeCheckBar::SlotCheckboxClicked(bool check)
{
    ui.checkBox_currentDatePhoto->setChecked(check);
    emit SignalCheckboxClicked(m_strDate, check);
}

void CPhotoTimeCheckBar::EmitCheckSignals(bool check)
{
    emit SignalCheckboxClicked(m_strDate, check);
}

void CPhotoTimeCheckBar::SetChecked(bool bChecked)
{
    ui.checkBox_currentDatePhoto->setChecked(bChecked);
}

void CPhotoTimeCheckBar::SetCheckState(Qt::CheckState state)
{
    ui.checkBox_currentDatePhoto->setCheckState(state);
}

int CPhotoTimeCheckBar::GetCheckState() const
{
    // isChecked is true for a partly checked box as well, since Qt treats everything but unchecked
    // as checked.
    return ui.checkBox_currentDatePhoto->isChecked() ? 1 : 0;
}

void CPhotoTimeCheckBar::SetPhotoNum(int nCount)
{
    ui.label_num->setText(QString::number(nCount));
}

void CPhotoTimeCheckBar::paintEvent(QPaintEvent* event)
{
    // A direct QWidget subclass does not paint a style sheet background by itself, so the style is
    // asked to draw it here; without this the bar's colour would be missing.
    Q_UNUSED(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
