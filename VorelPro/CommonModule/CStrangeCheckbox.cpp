/*
 * Joins a picture label and a real check box into one control, passing state calls straight to the
 * inner box. User input leaves through one signal by two paths: a click on the box is relayed,
 * while a press that reaches the widget itself sets the box and emits. A state set from code emits
 * nothing.
 */
#include "CStrangeCheckbox.h"
#include "CommonModule/ui_CStrangeCheckbox.h"

#include <QMouseEvent>
#include <QPixmap>

#include "BRCheckBoxStyleSheet.h"

CStrangeCheckbox::CStrangeCheckbox(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CStrangeCheckbox>())
{
    ui->setupUi(this);
    setFixedWidth(30);
    const QString files[6] = {"checkState1.png", "checkState4.png", "checkState5.png",
                              "checkState2.png", "checkState3.png", "checkState6.png"};
    ui->checkBox->setStyleSheet(
        BRCheckBoxStyleSheet::Build("QCheckBox::indicator:unchecked {border-image: url(%1);}", files, 12));
    ui->checkBox->setFocusPolicy(Qt::NoFocus);
    connect(ui->checkBox, &QAbstractButton::clicked, this, &CStrangeCheckbox::SlotCheckboxClicked);
}

CStrangeCheckbox::~CStrangeCheckbox() = default;

void CStrangeCheckbox::SetBackgroundImage(QString path)
{
    // The label's size counts too: the same path after a resize is scaled anew.
    if (path == m_strBackground && ui->label->size() == m_szBackground) {
        return;
    }
    m_strBackground = path;
    m_szBackground = ui->label->size();
    ui->label->setPixmap(QPixmap(path).scaled(m_szBackground));
}

void CStrangeCheckbox::SetText(QString) {}

void CStrangeCheckbox::setCheckState(Qt::CheckState state)
{
    ui->checkBox->setCheckState(state);
}

Qt::CheckState CStrangeCheckbox::checkState() const
{
    return ui->checkBox->checkState();
}

bool CStrangeCheckbox::IsChecked()
{
    return ui->checkBox->isChecked();
}

void CStrangeCheckbox::setEnabled(bool e)
{
    ui->checkBox->setEnabled(e);
}

void CStrangeCheckbox::setDisabled(bool d)
{
    ui->checkBox->setEnabled(!d);
}

void CStrangeCheckbox::SlotCheckboxClicked(bool checked)
{
    emit clicked(checked);
}

void CStrangeCheckbox::mousePressEvent(QMouseEvent*)
{
    // The outer widget stays enabled and still receives presses, so the inner box is asked.
    if (!ui->checkBox->isEnabled())
        return;
    // A partly checked box becomes checked; only a fully checked one is cleared.
    const bool bMakeChecked = ui->checkBox->checkState() != Qt::Checked;
    // setChecked does not raise the inner clicked signal, so it is emitted by hand.
    ui->checkBox->setChecked(bMakeChecked);
    emit clicked(bMakeChecked);
}
