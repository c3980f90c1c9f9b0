/*
 * Stands in front of each erase module and lets the user on only when the device is ready. The
 * button leads to slotNext, which tests activation, then Find My iPhone where the module needs it
 * here, then backup encryption, and leaves at the first failure. Device details come from the
 * shared store each time the page is shown. On success the page emits the module's next page
 * number, and for two of the modules it also starts the backup that feeds the scan.
 */
#include "EraseTabPage.h"
#include "CommonModule/ui_EraseTabPage.h"

#include <QDebug>
#include <QHideEvent>
#include <QShowEvent>

#include "BRApplicationInfo.h"
#include "CButtonLook.h"
#include "BRMessageBox.h"
#include "CBackupEncryptionNotice.h"
#include "CDecodingCheckDig.h"
#include "CLinkOpener.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "Controller.h"
#include "DeviceInfoWidget.h"
#include "EraseAllPageIndex.h"
#include "EraseTipDialog.h"
#include "ErasePageIndex.h"
#include "FragmentPageIndex.h"
#include "GlobalData.h"
#include "MainView.h"

namespace
{

constexpr char kUnactivated[] = "Unactivated";

// Only this exact state text blocks the user; any other value lets the device through.
bool DeviceUnactivated()
{
    return CGlobalData::GetInstance()->GetDeviceDetail().strActivationState == kUnactivated;
}

// The help address of the note: only an http or https address goes into the link.
QString FindMyiPhoneHelpAddress()
{
    int nShow = 0;
    QString strAddress;
    CommonTools::ReadXMLGetUrl("FindMyIphone", nShow, strAddress);
    strAddress = CommonTools::GetInstence()->GetDecryptUrl(strAddress);
    // The test comes after GetDecryptUrl because it must see the text that really goes into the
    // link. A refused address leaves the link target empty.
    return CLinkOpener::IsWebLink(strAddress) ? strAddress : QString();
}

} // namespace

EraseTabPage::EraseTabPage(QWidget* parent, ModelIndex module)
    : CCustomWidget(parent), ui(new Ui_EraseTabPage), m_nModule(module)
{
    ui->setupUi(this);
    connect(ui->pushButton_scan, &QPushButton::clicked, this, &EraseTabPage::slotNext);
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    ui->pushButton_scan->SetBtnTextFont(pSkin->GetFontStyle(20));
    ui->label_title->setFont(pSkin->GetFontStyle(46));
    ui->label_content->setFont(pSkin->GetFontStyle(14));
    ui->labelHint->hide();
    InitDeviceInfo();
}

EraseTabPage::~EraseTabPage() = default;

void EraseTabPage::initView(const QString& strButton, const QString& strTitle, const QString& strDescription)
{
    ui->pushButton_scan->setText(strButton);
    ui->label_title->setText(strTitle);
    ui->label_content->setText(strDescription);
    // With this set, QLabel opens the address itself and does not emit linkActivated, so no slot
    // is connected for the note.
    ui->labelNoteText->setOpenExternalLinks(true);
    ui->labelNoteText->setFont(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(8));
    // The address is escaped because it stands inside a quoted attribute, where a quote mark in it
    // would end the href early.
    ui->labelNoteText->setText(
        tr("Note: To permanently erase iPhone data, please < a href = \"%1\"><span style=\" "
           "text-decoration: underline; color:#2990ff;\">disable Find My iPhone</span></a> "
           "first.")
            .arg(FindMyiPhoneHelpAddress().toHtmlEscaped(), 0, QChar(' ')));
    ui->labelNoteText->setGeometry(260, 0, 523, 42);
    ui->labelNoteText->setWordWrap(true);
    ui->labelNoteText->setAlignment(Qt::AlignTop);
    ui->labelNotePng->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + "tip_mini.png"));
    ui->labelNotePng->setScaledContents(true);
    CButtonLook::kBig.ApplyTo(ui->pushButton_scan, QRect(0, 0, 160, 50));
}

// Values set here last until the page is next shown, when InitDeviceInfo puts those of the store
// back.
void EraseTabPage::SetDeviceInfo(QString strName, qulonglong nFree, qulonglong nTotal)
{
    DeviceInfoWidget::DeviceInfo info;
    info.strDeviceName = strName;
    info.nFreeCapacity = nFree;
    info.nTotalCapacity = nTotal;
    ui->widget->SetInfo(info);
}

void EraseTabPage::InitDeviceInfo()
{
    const DeviceDetailInfo stDetail = CGlobalData::GetInstance()->GetDeviceDetail();
    SetDeviceInfo(stDetail.strDeviceName + " (" + stDetail.strModelName + ")", stDetail.nFreeCapacity,
                  stDetail.nTotalCapacity);
}

bool EraseTabPage::IsShowFindMyiPhone()
{
    // Returns false after the tip whatever the user did meanwhile, so the button must be clicked
    // again and the device is asked anew.
    if (!CController::GetInstance()->TestDevFindMyiPhoneState()) {
        return true;
    }
    EraseTipDialog tip(eDialogFindMyiPhoneTip, this);
    tip.exec();
    return false;
}

void EraseTabPage::initButton()
{
    ui->pushButton_scan->setEnabled(true);
}

// Repeats until the device reports no encryption or the user gives up. With one wrong and then one
// right password the state is read five times: on, on (wrong password message), on, off (notice
// armed), off (loop left).
bool EraseTabPage::PassesPasswordCheck()
{
    CDecodingCheckDig dialog(this);
    CController* pController = CController::GetInstance();
    for (;;) {
        const bool bEncrypted = pController->TestDevBackupEncryptionState();
        qDebug() << "before password msgbox: GetInstance().TestDevBackupEncryptionState()===>ret==="
                 << bEncrypted;
        if (!bEncrypted) {
            break;
        }
        // A result of 0 means the dialog was dismissed; the whole check then fails without a
        // further message.
        if (dialog.exec() == 0) {
            return false;
        }
        if (pController->TestDevBackupEncryptionState()) {
            BRMessageBox box(tr("Password is not correct!"), tr(""), eMsgBoxOk, this);
            box.setIcon("tip_warning.png");
            box.exec();
        } else {
            // Armed only when the encryption went off through this dialog; a device that was not
            // encrypted at the start skips it.
            CBackupEncryptionNotice::Arm(CGlobalData::GetInstance()->GetDeviceDetail().strDeviceKey);
        }
    }
    // A dialog was open: the user or the device may have left this module meanwhile.
    if (MainView::GetMainView()->GetCurrentModelIndex() != m_nModule) {
        return false;
    }
    // slotNext tested this before the password dialog, but the state may have changed while that
    // was open.
    if (DeviceUnactivated()) {
        BRMessageBox box(tr("your device has not been activated,please set your device!"), tr(""), eMsgBoxOk,
                         this);
        box.exec();
        return false;
    }
    return true;
}

void EraseTabPage::slotNext()
{
    qDebug() << "Click jion";
    if (DeviceUnactivated()) {
        BRMessageBox box(
            tr("Please set up and activate your device first before you use any other function."), "note",
            eMsgBoxOk);
        box.exec();
        return;
    }
    // Only erase all data asks at this point. The modules that use EraseSafeConfirm ask there,
    // when Erase Now is clicked.
    if (m_nModule == eEraseAllDataModel && !IsShowFindMyiPhone()) {
        return;
    }
    if (!PassesPasswordCheck()) {
        return;
    }
    // The numbers come from different enums because each stack has its own page order; the same
    // number can mean another page in another module.
    switch (m_nModule) {
    case eEraseAllDataModel:
        emit SignalSwitchPage(ePageEraseAllConfirm);
        break;
    case eEraseFragmentDataModel:
        emit SignalSwitchPage(ePageFragmentAnalyze);
        break;
    case eEraseDeletedDataModel:
    case eErasePrivateDataModel:
        // The backup task is posted last, after the page switch is emitted, the controls are
        // locked and the run is marked as going.
        emit SignalSwitchPage(ePageEraseScanResult);
        MainView::GetMainView()->SetControlWidgetEnabled(false);
        MainView::GetMainView()->SetRunGoing(m_nModule, true);
        CController::GetInstance()->PostBackupDevDataTask();
        break;
    default:
        break;
    }
}

void EraseTabPage::InitShowEventData()
{
    // Reads the store again, as the device details may have changed since the page was built.
    InitDeviceInfo();
}

void EraseTabPage::InitHideEventData() {}

void EraseTabPage::showEvent(QShowEvent* e)
{
    // A module switch shows the page without the page hook: the chart still reads the store's
    // latest device details, which a clear in another module may have changed.
    InitDeviceInfo();
    QWidget::showEvent(e);
}

void EraseTabPage::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
}
