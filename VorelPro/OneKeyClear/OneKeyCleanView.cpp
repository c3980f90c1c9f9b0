/*
 * Builds the entry page and turns its button clicks into signals that carry a page number. Each
 * show first refills the device tile from the global device detail and the last-clean labels from
 * the saved records, matched by device key. Two entries do more than emit: the temporary-files one
 * first checks that there is something to clean, and Quick Scan hides the page before it signals.
 */
#include "OneKeyCleanView.h"
#include "OneKeyClear/ui_OneKeyCleanView.h"

#include <vector>

#include <QPixmap>
#include <QShowEvent>

#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "BROneKeyClearModel.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "Controller.h"
#include "DeviceInfoWidget.h"
#include "GlobalData.h"
#include "OneKeyClearPageIndex.h"

namespace
{

// 2^64: the first value an unsigned 64-bit count cannot hold.
constexpr double kLargestCount = 18446744073709551616.0;

// Pairs a button, as a pointer to a member of the Ui class, with the stem of its image names, so
// the constructor can dress all tiles in one loop.
struct TileButton
{
    BRStyleButton* Ui_OneKeyCleanView::*pButton;
    const char* pImage;
};

const TileButton kTileButtons[] = {
    {&Ui_OneKeyCleanView::pushButton_Junk, "junk_files_button"},
    {&Ui_OneKeyCleanView::pushButton_Temporary, "temp_files_button"},
    {&Ui_OneKeyCleanView::pushButton_Photos, "photos_button"},
    {&Ui_OneKeyCleanView::pushButton_Large, "large_files_button"},
    {&Ui_OneKeyCleanView::pushButton_Apps, "apps_button"},
};

// Derives three file names from one stem: "photos_button" gives photos_button_normal.png,
// photos_button_hover.png and photos_button_pressing.png. The fourth image stays empty, so a new
// tile needs just these three files.
void SetButtonImages(BRStyleButton* pButton, const QString& strFolder, const QString& strStem)
{
    pButton->setImages(strFolder + strStem + "_normal.png", strFolder + strStem + "_hover.png",
                       strFolder + strStem + "_pressing.png", QString());
}

} // namespace

OneKeyCleanView::OneKeyCleanView(QWidget* parent) : CCustomWidget(parent), ui(new Ui_OneKeyCleanView)
{
    ui->setupUi(this);
    connect(ui->pushButton, &QAbstractButton::clicked, this, &OneKeyCleanView::ClickedNextButton);
    connect(ui->pushButton_Junk, &QAbstractButton::clicked, this, &OneKeyCleanView::slotScanJunk);
    connect(ui->pushButton_Temporary, &QAbstractButton::clicked, this, &OneKeyCleanView::slotScanCache);
    connect(ui->pushButton_Photos, &QAbstractButton::clicked, this, &OneKeyCleanView::slotScanImage);
    connect(ui->pushButton_Large, &QAbstractButton::clicked, this, &OneKeyCleanView::slotScanLargeFile);
    connect(ui->pushButton_Apps, &QAbstractButton::clicked, this, &OneKeyCleanView::slotScanApps);

    const QString strFolder = CommonTools::GetGSkinImagePath();
    SetButtonImages(ui->pushButton, strFolder, "big_button160");
    ui->labelDateImage->setPixmap(QPixmap(strFolder + "last_use.png"));
    ui->labelDateImage->setScaledContents(true);
    ui->labelSizeImage->setPixmap(QPixmap(strFolder + "total_space.png"));
    ui->labelSizeImage->setScaledContents(true);
    for (const TileButton& tile : kTileButtons) {
        SetButtonImages((*ui).*tile.pButton, strFolder, tile.pImage);
    }

    // Cast to one pointer type so that the braced list can be deduced.
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->labelTitle), static_cast<QWidget*>(ui->labelText),
                             static_cast<QWidget*>(ui->widget_3), static_cast<QWidget*>(ui->widget),
                             static_cast<QWidget*>(ui->labelDate2), static_cast<QWidget*>(ui->labelSize2)}) {
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    }

    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->labelTitle->setFont(pSkin->GetFontStyle(54));
    ui->labelText->setFont(pSkin->GetFontStyle(12));
    ui->pushButton->setFont(pSkin->GetFontStyle(20));
    for (QWidget* pWidget : {ui->labelDate1, ui->labelDate2, ui->labelSize, ui->labelSize2, ui->label_apps,
                             ui->label_junk, ui->label_large, ui->label_temp, ui->label_photo}) {
        pWidget->setFont(pSkin->GetFontStyle(8));
    }

    ui->labelTitle->setText(tr("Refresh Your Mobile!"));
    ui->labelText->setText(tr("Free up space for your iOS device easily."));
    ui->pushButton->setText(tr("Quick Scan"));
    ui->labelDate1->setText(tr("Last use"));
    ui->labelSize->setText(tr("Total space released"));
    // Left empty here; RefreshLastClearInfo fills both labels when the page is shown.
    ui->labelDate2->setText(QString());
    ui->labelSize2->setText(QString());
    // The last clean's date comes from a settings file.
    ui->labelDate2->setTextFormat(Qt::PlainText);
}

// Needs the complete Ui class, which is included here and only declared in the header.
OneKeyCleanView::~OneKeyCleanView() = default;

QString OneKeyCleanView::GetTextPostfix(const int& nCount)
{
    return CommonTools::GetTextPostfix(nCount);
}

// Refreshes before the base class handles the event, so the page comes up with the current device
// and not the one from the last show.
void OneKeyCleanView::showEvent(QShowEvent* e)
{
    RefreshDevInfo();
    RefreshLastClearInfo();
    CCustomWidget::showEvent(e);
}

void OneKeyCleanView::RefreshDevInfo()
{
    // A local copy of the detail, so the three values shown belong to the same snapshot.
    const DeviceDetailInfo stDetail = CGlobalData::GetInstance()->GetDeviceDetail();
    DeviceInfoWidget::DeviceInfo info;
    info.strDeviceName = stDetail.strDeviceName + " (" + stDetail.strModelName + ")";
    info.nFreeCapacity = stDetail.nFreeCapacity;
    info.nTotalCapacity = stDetail.nTotalCapacity;
    ui->widget11->SetInfo(info);
    ui->widget11->update();
}

// Starts from "None" and 0, which stand when the device has no record, and replaces them from the
// record that matches its key.
void OneKeyCleanView::RefreshLastClearInfo()
{
    std::vector<tagLCInfo> obLRecords;
    CommonTools::ReadTimeConfig(obLRecords);
    const DeviceDetailInfo stDetail = CGlobalData::GetInstance()->GetDeviceDetail();
    QString strDate = tr("None");
    double dSize = 0.0;
    // The search gets the vector as const so that its result can be compared with cend(). The
    // iterator points into obLRecords, which must not change while it is in use.
    const auto record = CommonTools::FindDeviceRecord(qAsConst(obLRecords), stDetail.strDeviceKey);
    if (record != obLRecords.cend()) {
        bool bNumber = false;
        dSize = record->strAllCleanSize.toDouble(&bNumber);
        // The file is outside input: only a count a 64-bit size can hold is converted.
        if (!bNumber || !(dSize >= 0.0) || dSize >= kLargestCount) {
            // Text that is no number, a negative count, NaN or a value of 2^64 and up all end as
            // 0, since converting a double outside the range of quint64 is undefined. The negated
            // comparison is what catches NaN: a plain dSize < 0.0 is false for it and would let it
            // through.
            dSize = 0.0;
        }
        // Taken over even when the size was rejected, so a record with an unreadable size still
        // shows its date, next to a size of 0.
        strDate = record->strLastAllCleanDate;
    }
    ui->labelSize2->setText(CommonTools::GetSizeText(static_cast<quint64>(dSize), 2));
    ui->labelDate2->setText(strDate);
    update();
}

// With no temporary files found, a message takes the place of the cache page and no signal goes
// out.
void OneKeyCleanView::slotScanCache()
{
    if (CommonTools::getCacheSize() != 0) {
        CController::GetInstance()->GetIOSDeviceDetailInfo();
        // Tells the cache page's users that it was opened from here and not from the scan result,
        // which sets true. It has to precede the emit, as directly connected slots run within it.
        g_bIsOneKeyScan = false;
        emit onScanCache(ePageCacheCleaning);
        return;
    }
    BRMessageBox box(tr("Scan completed! No need for further cleaning."), QString(), eMsgBoxOk, this);
    box.setIcon("/tip_succeed.png");
    // Modal: the slot returns only after the box is closed.
    box.exec();
}

void OneKeyCleanView::ClickedNextButton()
{
    // A second click before the module has switched pages is dropped.
    if (!isHidden()) {
        // Hiding comes before the signal so that isHidden() is already true while the connected
        // slots run; in the other order, a click handled during them would start a second scan.
        hide();
        emit ShowNextView(ePageQuickScan);
    }
}

void OneKeyCleanView::slotScanJunk()
{
    emit onScanJunk(1);
}

void OneKeyCleanView::slotScanImage()
{
    emit onScanImage(ePagePhotoScan);
}

void OneKeyCleanView::slotScanLargeFile()
{
    emit onScanLargeFile(1);
}

void OneKeyCleanView::slotScanApps()
{
    emit onScanApps(ePageAppScan);
}
