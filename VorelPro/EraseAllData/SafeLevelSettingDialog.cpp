/*
 * Offers three radio buttons whose group ids 0 to 2 are the levels themselves, so no table maps
 * one to the other. The constructor preselects what ReadLevel finds in the level file; OK writes
 * the chosen id back as a digit, closes the dialog and then emits it. Both reading and selecting
 * fall back to kDefaultLevel, so callers get a number from 0 to 2.
 */
#include "SafeLevelSettingDialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

constexpr int kDefaultLevel = 1;

} // namespace

SafeLevelSettingDialog::SafeLevelSettingDialog(QWidget* parent) : QDialog(parent), m_pGroup(new QButtonGroup(this))
{
    setWindowTitle(tr("Security Level"));
    auto* pLayout = new QVBoxLayout(this);
    const QString captions[] = {tr("High"), tr("Medium"), tr("Low")};
    for (int i = 0; i < 3; ++i)
    {
        auto* pOption = new QRadioButton(captions[i], this);
        pOption->setObjectName(QString("radioLevel%1").arg(i));
        m_pGroup->addButton(pOption, i);
        pLayout->addWidget(pOption);
    }
    SetSelectedLevel(ReadLevel());

    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName("pushButtonOk");
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName("pushButtonCancel");
    for (QPushButton* pButton : {pOk, pCancel})
    {
        // Without this, Qt makes the buttons of a dialog auto-default and Enter could press one of
        // them.
        pButton->setAutoDefault(false);
    }
    connect(pOk, &QPushButton::clicked, this, &SafeLevelSettingDialog::slotSettinLevel);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pLayout->addLayout(pButtons);
}

QString SafeLevelSettingDialog::LevelFile()
{
    return QCoreApplication::applicationDirPath() + "/Level";
}

int SafeLevelSettingDialog::ReadLevel()
{
    QFile file(LevelFile());
    if (!file.open(QIODevice::ReadOnly))
    {
        return kDefaultLevel;
    }
    const QByteArray text = file.read(1);
    // Just the first byte counts: "2" gives 2, while "7" or an empty file gives the default 1.
    return text.size() == 1 && text[0] >= '0' && text[0] <= '2' ? text[0] - '0' : kDefaultLevel;
}

int SafeLevelSettingDialog::GetSelectedLevel() const
{
    return m_pGroup->checkedId() < 0 ? kDefaultLevel : m_pGroup->checkedId();
}

void SafeLevelSettingDialog::SetSelectedLevel(int nLevel)
{
    if (QAbstractButton* pButton = m_pGroup->button(nLevel))
    {
        pButton->setChecked(true);
    }
}

void SafeLevelSettingDialog::slotSettinLevel()
{
    const int nLevel = GetSelectedLevel();
    QFile file(LevelFile());
    // WriteOnly would create a missing file, so the existence test keeps the level from being
    // stored where no file was.
    if (file.exists() && file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        file.write(QByteArray::number(nLevel));
    }
    file.close();
    accept();
    emit onSettingLevel(nLevel);
}
