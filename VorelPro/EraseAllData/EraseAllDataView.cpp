/*
 * Guards the start of the wipe with a typed word and a final question, then posts the backup and
 * asks for the backup page through onErase. The security level comes from the level file in
 * initView, from MainView on each InitShowEventData call and from the level dialog; all three end
 * in settingLevel, which looks the code up in one table and sets the pass counts and the link text
 * together. The typed word is cleared whenever the page is prepared, started from or hidden.
 */
#include "EraseAllDataView.h"
#include "EraseAllData/ui_EraseAllDataView.h"

#include "BRApplicationInfo.h"
#include "CButtonLook.h"
#include "CConfirmWord.h"
#include "BRMessageBox.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "Controller.h"
#include "EraseAllPageIndex.h"
#include "MainView.h"
#include "SafeLevel.h"
#include "SafeLevelFile.h"
#include "SafeLevelSettingDialog.h"

namespace
{

// One security level: its code, its number of fill passes and its link text. The text is stored
// untranslated; QT_TRANSLATE_NOOP marks it for the translation files under this class's name, and
// tr in settingLevel translates it when it is shown.
struct LevelRow
{
    int nCode;
    int nPasses;
    const char* pLink;
};

// Medium also stands for every code that is not in the table.
const LevelRow kLevels[] = {
    {eSafeLevelHigh, 2,
     QT_TRANSLATE_NOOP("EraseAllDataView", "<html><head/><body><p><a href=\"#level\"><span "
                                           "style=\" text-decoration: underline; "
                                           "color:#2990ff;\">High</span></a></p></body></html>")},
    {eSafeLevelMedium, 1,
     QT_TRANSLATE_NOOP("EraseAllDataView", "<html><head/><body><p><a href=\"#level\"><span "
                                           "style=\" text-decoration: underline; "
                                           "color:#2990ff;\">Medium</span></a></p></body></html>")},
    {eSafeLevelLow, 0,
     QT_TRANSLATE_NOOP("EraseAllDataView", "<html><head/><body><p><a href=\"#level\"><span "
                                           "style=\" text-decoration: underline; "
                                           "color:#2990ff;\">Low</span></a></p></body></html>")},
};

const LevelRow& RowOf(int nCode)
{
    for (const LevelRow& row : kLevels) {
        if (row.nCode == nCode) {
            return row;
        }
    }
    // The fallback is found by position, so Medium must stay the second row. An unknown code
    // therefore gives one pass and the Medium link.
    return kLevels[1];
}

} // namespace

EraseAllDataView::EraseAllDataView(QWidget* parent) : CCustomWidget(parent), ui(new Ui_EraseAllDataView)
{
    ui->setupUi(this);
    connect(ui->label_level_link, &QLabel::linkActivated, this, &EraseAllDataView::slotSettingEraseLevel);
    connect(ui->pushButton_home, &QPushButton::clicked, this, &EraseAllDataView::slotBackHome);
    connect(ui->pushButton_erase, &QPushButton::clicked, this, &EraseAllDataView::slotErase);
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    ui->label_title->setFont(pSkin->GetFontStyle(54));
    for (QLabel* pLabel : {ui->label_text1, ui->label_text2, ui->label_text3}) {
        pLabel->setFont(pSkin->GetFontStyle(8));
    }
    ui->label_level->setFont(pSkin->GetFontStyle(13));
    ui->label_level_link->setFont(pSkin->GetFontStyle(11));
    // The casts give the braced list a single element type; the loop could not deduce one from
    // labels, a line edit and buttons mixed.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui->label), static_cast<QWidget*>(ui->label_delete),
          static_cast<QWidget*>(ui->label_3), static_cast<QWidget*>(ui->lineEdit),
          static_cast<QWidget*>(ui->pushButton_erase), static_cast<QWidget*>(ui->pushButton_home)}) {
        pWidget->setFont(pSkin->GetFontStyle(10));
    }
}

EraseAllDataView::~EraseAllDataView() = default;

void EraseAllDataView::initView()
{
    const int nLevel = SafeLevelFile::ReadAsNumber();
    ui->label_image->setPixmap(
        QPixmap(CommonTools::GetGSkinImagePath() + "/erase_all_data_safe_confirm_icon.png"));
    CButtonLook::kWide.ApplyTo(ui->pushButton_erase, QRect(0, 0, 110, 30));
    CButtonLook::kBack.ApplyTo(ui->pushButton_home, QRect(0, 0, 110, 30));
    ui->lineEdit->setStyleSheet(
        "QLineEdit{border:1px solid #c6c6c6;border-radius:2px; selection-background-color: #cae2fc;}");
    ui->lineEdit->clear();
    settingLevel(nLevel);
    // Replaces the constructor's font style 10 on both buttons. The language is read at the time
    // of the call, and no other branch restores style 10.
    if (BRUIFramework::BRApplicationInfo::GetCurrentLanguage() == "French") {
        CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
        ui->pushButton_home->setFont(pSkin->GetFontStyle(8));
        ui->pushButton_erase->setFont(pSkin->GetFontStyle(8));
    }
}

// Keeps both counters and the link in step. Example: the High code sets 2 and 2, Low sets 0 and 0,
// and a code missing from the table sets 1 and 1.
void EraseAllDataView::settingLevel(int level)
{
    const LevelRow& row = RowOf(level);
    m_nSafeLevel = row.nPasses;
    m_nRemainTimes = row.nPasses;
    ui->label_level_link->setText(tr(row.pLink));
}

void EraseAllDataView::slotSettingLevel(int level)
{
    settingLevel(level);
    // Paints the new level at once instead of waiting for the next paint event, as the level
    // dialog may still be open above the page.
    ui->label_level_link->repaint();
}

// The dialog reports a choice by signal while exec is still running, so the page follows it before
// the dialog closes. The connection ends with the dialog, which lives on the stack.
void EraseAllDataView::slotSettingEraseLevel()
{
    SafeLevelSettingDialog dialog(this);
    connect(&dialog, &SafeLevelSettingDialog::onSettingLevel, this, &EraseAllDataView::slotSettingLevel);
    dialog.exec();
}

void EraseAllDataView::slotErase()
{
    // The expected word is itself translated, so the translation of the message below has to name
    // the same word, or the user is told to type one that is refused.
    if (!CConfirmWord::Accepts(ui->lineEdit->text(), tr("delete"))) {
        BRMessageBox box(tr("Sorry, the input is not correct. Please type \"delete\" again."),
                         tr("Attention"), eMsgBoxOk, this);
        box.setIcon("/tip_warning.png");
        box.exec();
        // Only OK empties the field; a box closed another way leaves the wrong word there to be
        // corrected.
        if (box.GetClickedBtn() == eMsgBoxOk) {
            ui->lineEdit->clear();
        }
        return;
    }
    bool bStarted = false;
    {
        BRMessageBox box(
            tr("This will completely erase all data of your device. Are you sure you want to continue?"), "",
            eMsgBoxYes | eMsgBoxNo, this);
        box.setButtonText(tr("Continue"), tr("Cancel"), tr("OK"), tr("Cancel"));
        box.exec();
        if (box.GetClickedBtn() == eMsgBoxYes) {
            // The main window's controls are disabled before the task is posted and the page
            // changes, so they are already off when the backup stage appears.
            MainView::GetMainView()->SetControlWidgetEnabled(false);
            CController::GetInstance()->PostBackupDevDataTask();
            emit onErase(ePageEraseAllBackup);
            bStarted = true;
        }
    }
    if (bStarted) {
        ui->lineEdit->clear();
    }
}

void EraseAllDataView::slotBackHome()
{
    emit onBackHome(ePageEraseAllStart);
}

// Undoes InitHideEventData: the field has to be shown again before it can take the focus. The
// level is taken from MainView here, replacing the one initView read from the file.
void EraseAllDataView::InitShowEventData()
{
    ui->lineEdit->show();
    ui->lineEdit->setFocus();
    slotSettingLevel(MainView::s_iSetLevel);
}

// Clearing the word means that a user who comes back to this page has to type it again before a
// wipe can start.
void EraseAllDataView::InitHideEventData()
{
    ui->lineEdit->clear();
    ui->lineEdit->hide();
}
