/*
 * Takes the user from the security level and the typed word to the start of an erase. The level is
 * read from the level file into MainView::s_iSetLevel, can be changed through the dialog, and
 * decides the fill passes. Erase Now stops at the first check that fails; after the last one it
 * branches on the module the main view is showing. The page does not switch pages itself but emits
 * the target page number.
 */
#include "EraseSafeConfirm.h"
#include "CommonModule/ui_EraseSafeConfirm.h"

#include <QDebug>

#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "CConfirmWord.h"
#include "CSkin.h"
#include "CStrangeCheckbox.h"
#include "CommonTools.h"
#include "Controller.h"
#include "EraseTipDialog.h"
#include "ErasePageIndex.h"
#include "FragmentPageIndex.h"
#include "GlobalData.h"
#include "MainView.h"
#include "SafeLevel.h"
#include "SafeLevelFile.h"
#include "SafeLevelSettingDialog.h"

namespace
{

// QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup happens in
// SettingLevel through tr. The context given here must therefore stay equal to the class name.
const char kHighLink[] = QT_TRANSLATE_NOOP(
    "EraseSafeConfirm", "<html><head/><body><p><a href=\"#level\"><span style=\" text-decoration: underline; "
                        "color:#2990ff;\">High</span></a></p></body></html>");
const char kMediumLink[] = QT_TRANSLATE_NOOP(
    "EraseSafeConfirm", "<html><head/><body><p><a href=\"#level\"><span style=\" text-decoration: underline; "
                        "color:#2990ff;\">Medium</span></a></p></body></html>");
const char kLowLink[] = QT_TRANSLATE_NOOP(
    "EraseSafeConfirm", "<html><head/><body><p><a href=\"#level\"><span style=\" text-decoration: underline; "
                        "color:#2990ff;\">Low</span></a></p></body></html>");

constexpr qint64 kGiB = 1024LL * 1024 * 1024;

} // namespace

EraseSafeConfirm::EraseSafeConfirm(ModelIndex index, QWidget* parent)
    : CCustomWidget(parent), ui(new Ui_EraseSafeConfirm), m_eModelIndex(index)
{
    ui->setupUi(this);
    InitCtrl();
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
EraseSafeConfirm::~EraseSafeConfirm() = default;

void EraseSafeConfirm::InitCtrl()
{
    ReadLevelInfo();
    ui->label_BigImage->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + "erase_deleted_files_icon.png"));
    const QColor white(255, 255, 255, 255);
    ui->CancelBtn->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui->CancelBtn->SetCustomButtonBkFileName("back_button_normal.png", "back_button_hover.png",
                                             "back_button_pressing.png", "", "");
    ui->CancelBtn->SetCustomButtonTextColor(QColor(41, 144, 255), white, white, white, white);
    ui->EraseNowBtn->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui->EraseNowBtn->SetCustomButtonBkFileName("button110_2_normal.png", "button110_hover.png",
                                               "button110_pressing.png", "", "");
    ui->EraseNowBtn->SetCustomButtonTextColor(white, white, white, white, white);
    connect(ui->label_level_link, &QLabel::linkActivated, this, &EraseSafeConfirm::OnLinkLevel);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &EraseSafeConfirm::OnClickedCancelBtn);
    connect(ui->EraseNowBtn, &QPushButton::clicked, this, &EraseSafeConfirm::OnClickedEraseNowBtn);

    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    ui->label_erase_decription->setFont(pSkin->GetFontStyle(46));
    for (QLabel* pLabel :
         {ui->label_first_description, ui->label_second_description, ui->label_third_description}) {
        pLabel->setFont(pSkin->GetFontStyle(8));
    }
    ui->label_security_level->setFont(pSkin->GetFontStyle(13));
    ui->label_level_link->setFont(pSkin->GetFontStyle(11));
    ui->label_5->setFont(pSkin->GetFontStyle(10));
    ui->label_delete_3->setFont(pSkin->GetFontStyle(11));
    ui->label_6->setFont(pSkin->GetFontStyle(10));
    ui->lineEdit->setFont(pSkin->GetFontStyle(8));
    ui->lineEdit->setStyleSheet("QLineEdit{border:1px solid #e6e6e6;border-radius:2px}");

    const QString strLanguage = BRUIFramework::BRApplicationInfo::GetCurrentLanguage();
    // These are style numbers of the skin, not point sizes: 8 for Spanish, 6 for Japanese and 10
    // for the rest.
    const int nButtonFont = strLanguage == "Spanish" ? 8 : strLanguage == "Japanese" ? 6 : 10;
    ui->CancelBtn->SetBtnTextFont(pSkin->GetFontStyle(nButtonFont));
    ui->EraseNowBtn->SetBtnTextFont(pSkin->GetFontStyle(nButtonFont));
}

void EraseSafeConfirm::ReadLevelInfo()
{
    ui->lineEdit->clear();
    ui->lineEdit->setStyleSheet("QLineEdit{border:1px solid;border-radius:2px}");
    qDebug() << "Level file" << SafeLevelFile::Path();
    // The level is also kept in the static member, from which InitShowEventData restores it
    // without reading the file again.
    MainView::s_iSetLevel = SafeLevelFile::ReadAsNumber();
    SettingLevel(MainView::s_iSetLevel);
}

void EraseSafeConfirm::SettingLevel(int level)
{
    // A number that is neither High nor Low is shown as Medium, while m_nSafeLevel keeps the
    // number as it came.
    const char* pLink = level == eSafeLevelHigh ? kHighLink : level == eSafeLevelLow ? kLowLink : kMediumLink;
    ui->label_level_link->setText(tr(pLink));
    m_nSafeLevel = level;
}

void EraseSafeConfirm::SetEraseTitleText(QString text)
{
    ui->label_erase_decription->setText(text);
}

void EraseSafeConfirm::SetChangeIcon(QString fileName)
{
    ui->label_BigImage->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + fileName));
}

void EraseSafeConfirm::SetKindPosting(KindPosting posting)
{
    m_posting = std::move(posting);
}

bool EraseSafeConfirm::IsChecked(CStrangeCheckbox* box)
{
    return box->IsChecked();
}

void EraseSafeConfirm::SlotInitData()
{
    ReInitCtrl();
}

void EraseSafeConfirm::ReInitCtrl()
{
    ReadLevelInfo();
    ui->lineEdit->clear();
}

void EraseSafeConfirm::onConfirmSettingLevel(int level)
{
    SettingLevel(level);
    // Paints the new level at once instead of waiting for the event loop to get to it.
    ui->label_level_link->repaint();
}

void EraseSafeConfirm::OnLinkLevel()
{
    SafeLevelSettingDialog dialog(this);
    // The chosen level arrives through this signal while exec is running, so the result of exec is
    // not needed.
    connect(&dialog, &SafeLevelSettingDialog::onSettingLevel, this, &EraseSafeConfirm::onConfirmSettingLevel);
    dialog.exec();
}

// Asks for the device's state anew on each call. When it is on, the answer stays false even if the
// user turns it off while the tip is open; Erase Now has to be clicked again.
bool EraseSafeConfirm::IsShowFindMyiPhone()
{
    qDebug() << "EraseSafeConfirm asks for Find My iPhone";
    const bool bOn = CController::GetInstance()->TestDevFindMyiPhoneState();
    qDebug() << "Find My iPhone on:" << bOn;
    if (bOn) {
        EraseTipDialog dialog(eDialogFindMyiPhoneTip, this);
        dialog.exec();
        return false;
    }
    return true;
}

void EraseSafeConfirm::OnClickedCancelBtn()
{
    // The fragment module has a cancel signal and page numbers of its own; the other modules go
    // back to the scan result through the common signal.
    if (m_eModelIndex == eEraseFragmentDataModel) {
        emit signalClickedCancelBtn(ePageFragmentApps);
    } else {
        emit SignalSwitchPage(ePageEraseScanResult);
    }
}

// Sizes are cut to whole GiB, and each part gets two minutes on top. With 50 GiB used and 14 free,
// one pass gives (50 + 2) + (14 + 2) * 1 = 68 minutes, two passes give 84 and none gives 52.
int EraseSafeConfirm::EstimateMinutes(qint64 nUsed, qint64 nFree, int nFillPasses)
{
    const int nUsedGiB = static_cast<int>(nUsed / kGiB);
    const int nFreeGiB = static_cast<int>(nFree / kGiB);
    return (nUsedGiB + 2) + (nFreeGiB + 2) * nFillPasses;
}

bool EraseSafeConfirm::ConfirmEstimate()
{
    DeviceDetailInfo detail;
    {
        CGlobalData* pStore = CGlobalData::GetInstance();
        // The details are copied under the lock, which is released before the message box opens;
        // otherwise other users of the store would wait until the user answers.
        QMutexLocker locker(&pStore->m_mtxDeviceDetail);
        detail = pStore->m_stDeviceDetail;
    }
    const qint64 nFree = static_cast<qint64>(detail.nFreeCapacity);
    m_nEraseMinutes =
        EstimateMinutes(static_cast<qint64>(detail.nTotalCapacity) - nFree, nFree, m_nFillPassCount);
    BRMessageBox box(
        tr("It will need about %1 minutes to erase data. If you stop when erasing, it may damage your "
           "device.  Are you sure to continue?")
            .arg(m_nEraseMinutes),
        "", eMsgBoxYes | eMsgBoxNo, this);
    box.setButtonText(tr("Continue"), tr("Cancel"), tr("OK"), tr("Cancel"));
    box.exec();
    // Only Yes, labelled Continue here, counts as consent; any other result ends the attempt.
    return box.GetClickedBtn() == eMsgBoxYes;
}

void EraseSafeConfirm::OnClickedEraseNowBtn()
{
    if (!IsShowFindMyiPhone()) {
        return;
    }
    // The expected word goes through tr, so it follows the interface language just as the message
    // below does.
    if (!CConfirmWord::Accepts(ui->lineEdit->text(), tr("delete"))) {
        BRMessageBox box(tr("Sorry, the input is not correct. Please type \"delete\" again."),
                         tr("Attention"), eMsgBoxOk, this);
        box.setIcon("/tip_warning.png");
        box.exec();
        return;
    }
    // The pass count has to be settled before ConfirmEstimate, which multiplies the free space by
    // it. If the user then declines, the next click sets it again.
    if (m_nSafeLevel == eSafeLevelHigh) {
        m_nFillPassCount = 2;
    } else if (m_nSafeLevel == eSafeLevelLow) {
        m_nFillPassCount = 0;
    } else if (m_nSafeLevel == eSafeLevelMedium) {
        m_nFillPassCount = 1;
    }
    if (!ConfirmEstimate()) {
        return;
    }
    ui->lineEdit->setStyleSheet("QLineEdit{border:1px solid #e8e8e8;border-radius:2px}");
    // Past the last refusal: kinds left from an earlier erase must go before the posting fills the
    // map again.
    m_mapEraseKind.clear();
    MainView* pMain = MainView::GetMainView();
    const int nModule = pMain->GetCurrentModelIndex();
    if (nModule == eEraseFragmentDataModel) {
        // This module does not use the kind posting; the controls are locked and its fill page
        // takes over with the map still empty.
        pMain->SetControlWidgetEnabled(false);
        emit SignalSwitchPage(ePageFragmentFill);
        return;
    }
    // Calling an empty std::function throws, so without a posting nothing is locked or started.
    if ((nModule == eEraseDeletedDataModel || nModule == eErasePrivateDataModel) && m_posting) {
        pMain->SetControlWidgetEnabled(false);
        // The posting runs before the page switch is emitted, so the kinds are already in the map
        // when the erasing page is asked for.
        m_posting(m_mapEraseKind);
        pMain->SetRunGoing(nModule, true);
        emit SignalSwitchPage(ePageEraseErasing);
    }
}

void EraseSafeConfirm::InitShowEventData()
{
    ui->lineEdit->show();
    MainView::GetMainView()->SetControlWidgetEnabled(false);
    // Applies the shared level again, so the link and m_nSafeLevel agree with it each time the
    // page is entered.
    onConfirmSettingLevel(MainView::s_iSetLevel);
}

void EraseSafeConfirm::InitHideEventData()
{
    // Drops the typed word, so consent given on one visit does not carry over to the next.
    ui->lineEdit->setText(tr(""));
    ui->lineEdit->hide();
}
