/*
 * Builds a small notice with an OK button, its text chosen once in the constructor by the dialog
 * type and readable through GetText.
 */
#include "EraseTipDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EraseTipDialog::EraseTipDialog(DialogType type, QWidget* parent) : QDialog(parent), m_pLabel(new QLabel(this))
{
    setWindowTitle(tr("Notice"));
    m_pLabel->setWordWrap(true);
    m_pLabel->setTextFormat(Qt::PlainText);
    switch (type)
    {
    case eDialogUnlockTip:
        m_pLabel->setText(tr("Your device has restarted. Please unlock it with your passcode to continue."));
        break;
    case eDialogFindMyiPhoneTip:
        m_pLabel->setText(tr("Please turn off Find My iPhone on your device first."));
        break;
    // Serves eDialogEncryptTip and also any value without a case of its own, so a newly added type
    // shows the encryption text until it gets a case.
    default:
        m_pLabel->setText(tr("Please remove the encryption of your device backup first."));
        break;
    }
    auto* pButton = new QPushButton(tr("OK"), this);
    // Keeps Enter from pressing OK merely because it is the dialog's only button.
    pButton->setAutoDefault(false);
    connect(pButton, &QPushButton::clicked, this, &QDialog::close);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pLabel);
    pLayout->addWidget(pButton, 0, Qt::AlignRight);
    resize(420, 160);
}

QString EraseTipDialog::GetText() const
{
    return m_pLabel->text();
}
