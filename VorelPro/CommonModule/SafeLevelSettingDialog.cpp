/*
 * Lets the user choose one of three security levels and stores the choice. The constructor sizes
 * the window by language, gives each radio button its level as id and then has initView style the
 * widgets and check the radio that matches the level file. OK runs slotSettinLevel, which writes
 * the file first and only then updates MainView::s_iSetLevel and emits onSettingLevel. The ids tie
 * it together: the same number is the button id, the digit in the file and the value announced.
 */
#include "SafeLevelSettingDialog.h"
#include "CommonModule/ui_SafeLevelSettingDialog.h"

#include <QButtonGroup>
#include <QDebug>
#include <QStringList>

#include "BRApplicationInfo.h"
#include "BRCheckBoxStyleSheet.h"
#include "CButtonLook.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "MainView.h"
#include "SafeLevel.h"
#include "SafeLevelFile.h"

namespace
{

constexpr int kTallHeight = 470;
constexpr int kTallerHeight = 450;

QString RadioStyle()
{
    // Each arg() binds to the QString just before it, so every rule gets its own picture. Joining
    // the pieces first would let the first arg() fill every %1 with the same file.
    const QString strImages = CommonTools::GetGSkinImagePath();
    return QString("QRadioButton {spacing: 5px;font-size: 14px;  color: rgb(97, 108, 114);}") +
           QString("QRadioButton::indicator:unchecked { border-image: url(%1);}")
               .arg(strImages + "radio_normal.png") +
           QString("QRadioButton::indicator:unchecked:hover {border-image: url(%1);}")
               .arg(strImages + "radio_hover.png") +
           QString("QRadioButton::indicator:checked {border-image: url(%1);}")
               .arg(strImages + "radio_selected.png") +
           QString("QRadioButton::indicator:checked:hover {border-image: url(%1);}")
               .arg(strImages + "radio_pressing.png") +
           QString("QRadioButton::indicator{width: 12px; height: 12px;}") +
           BRCheckBoxStyleSheet::NoProgramPicture("QRadioButton");
}

} // namespace

SafeLevelSettingDialog::SafeLevelSettingDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui_SafeLevelSettingDialog)
{
    ui->setupUi(this);
    const QString strLanguage = BRUIFramework::BRApplicationInfo::GetCurrentLanguage();
    int nHeight = height();
    // Language names are compared exactly. Spanish gives 470, German gives 450, and a language in
    // neither list keeps the height set by the form.
    if (QStringList{"Spanish", "French", "Portuguese"}.contains(strLanguage)) {
        nHeight = kTallHeight;
    } else if (QStringList{"Italian", "Japanese", "Dutch", "German"}.contains(strLanguage)) {
        nHeight = kTallerHeight;
    }
    // Equal minimum and maximum fix the height; the width is not limited here.
    setMinimumHeight(nHeight);
    setMaximumHeight(nHeight);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->widget_title->setEnabledMouseDrag(this, QPoint(5, 5), true);
    ui->widget_title->setText(tr("Set security level"));

    // The ids are the level values themselves, so checkedId() can be written to the file as it is
    // and button(nLevel) finds the radio for a level read back.
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->addButton(ui->radioButton_0, eSafeLevelHigh);
    m_pButtonGroup->addButton(ui->radioButton_1, eSafeLevelMedium);
    m_pButtonGroup->addButton(ui->radioButton_2, eSafeLevelLow);
    connect(ui->pushButton_ok, &QPushButton::clicked, this, &SafeLevelSettingDialog::slotSettinLevel);
    connect(ui->pushButton_cancel, &QPushButton::clicked, this, &QDialog::close);
    // Must follow the addButton calls, because initView looks up a radio in the group by its id.
    initView();
}

// Defined here, where the Ui class is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
SafeLevelSettingDialog::~SafeLevelSettingDialog() = default;

void SafeLevelSettingDialog::initView()
{
    ui->pushButton_ok->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    ui->pushButton_cancel->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_pButtonGroup->setExclusive(true);

    CButtonLook::kCommon.ApplyTo(ui->pushButton_ok, QRect(0, 0, 90, 30));
    CButtonLook::kSecondary.ApplyTo(ui->pushButton_cancel, QRect(0, 0, 90, 30));
    for (BRCustomNOButton* pButton : {ui->pushButton_ok, ui->pushButton_cancel}) {
        pButton->SetCustomButtonTextAlignmentStyle(Qt::AlignCenter);
    }

    const QString strStyle = RadioStyle();
    for (QRadioButton* pRadio : {ui->radioButton_0, ui->radioButton_1, ui->radioButton_2}) {
        pRadio->setStyleSheet(strStyle);
    }

    qDebug() << SafeLevelFile::Path();
    int nLevel = eSafeLevelMedium;
    // When the file is missing or holds something else, no radio is checked here and the selection
    // stays as the form left it; the Medium in nLevel is not applied.
    if (SafeLevelFile::ReadExact(nLevel)) {
        m_pButtonGroup->button(nLevel)->setChecked(true);
    }

    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    // The casts give the list one element type; labels and buttons mixed would not compile in a
    // range-for.
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->label_2), static_cast<QWidget*>(ui->label_3),
                             static_cast<QWidget*>(ui->label_4), static_cast<QWidget*>(ui->pushButton_ok),
                             static_cast<QWidget*>(ui->pushButton_cancel)}) {
        pWidget->setFont(pSkin->GetFontStyle(8));
    }
    for (QRadioButton* pRadio : {ui->radioButton_0, ui->radioButton_1, ui->radioButton_2}) {
        pRadio->setFont(pSkin->GetFontStyle(9));
    }
}

// Gives -1 while no radio is checked, as QButtonGroup defines it.
int SafeLevelSettingDialog::getRadioButtonId() const
{
    return m_pButtonGroup->checkedId();
}

void SafeLevelSettingDialog::slotSettinLevel()
{
    const int nLevel = m_pButtonGroup->checkedId();
    // The file decides: if the write fails, s_iSetLevel keeps the old level and no signal goes
    // out, so memory and file do not drift apart. The dialog closes either way.
    if (SafeLevelFile::Write(nLevel)) {
        MainView::s_iSetLevel = nLevel;
        emit onSettingLevel(nLevel);
    }
    close();
}

void SafeLevelSettingDialog::paintEvent(QPaintEvent* e)
{
    BRStyleShadow::Paint(this);
    QWidget::paintEvent(e);
}
