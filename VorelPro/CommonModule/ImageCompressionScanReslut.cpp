/*
 * Puts two size figures on the photo result page and turns its three buttons into page changes.
 * InitResult reads both record lists under the one-key lock, then updates the labels and buttons
 * with the lock released. SetCompressData later rewrites the compression sentence through the same
 * helper, so both calls share one wording. The slots do not change pages themselves: they emit a
 * page index, and the compress slot posts its task first.
 */
#include "ImageCompressionScanReslut.h"

#include <QMutexLocker>

#include "BRApplicationInfo.h"
#include "CBackupFolderPrompt.h"
#include "CSkin.h"
#include "CSizeSum.h"
#include "CommonTools.h"
#include "Controller.h"
#include "GlobalData.h"
#include "OneKeyBackQuestion.h"
#include "OneKeyClearPageIndex.h"

namespace
{

const char kHighlight[] = "#f7961f";
constexpr int kLargestUnit = 3;

// The sizes the illustration's captions name, in the size text every figure of the page uses.
constexpr quint64 kSampleBefore = 26ULL << 20;
// The product is formed before the division because 1.2 has no integer form: 12582912 / 10 gives
// 1258291 bytes, just under 1.2 times 2^20.
constexpr quint64 kSampleAfter = (12ULL << 20) / 10;

const QColor kWhite(255, 255, 255, 255);
const QColor kBlue(41, 144, 255, 255);

} // namespace

ImageCompressionScanReslut::ImageCompressionScanReslut(QWidget* parent) : CCustomWidget(parent)
{
    // This creates the widgets behind ui, so it has to run before InitView and the connections use
    // them.
    ui.setupUi(this);
    InitView();
    connect(ui.pushButton_back, &QPushButton::clicked, this, &ImageCompressionScanReslut::SLOT_ShowBackView);
    connect(ui.pushButton_export, &QPushButton::clicked, this, &ImageCompressionScanReslut::SLOT_BrowseView);
    connect(ui.pushButton_compress, &QPushButton::clicked, this,
            &ImageCompressionScanReslut::SLOT_CompressView);
}

int ImageCompressionScanReslut::GetDoubleMultiple(const double& dValue, const double& dDivisor,
                                                  double& dResult)
{
    return CommonTools::GetDoubleMultiple(dValue, dDivisor, dResult, kLargestUnit);
}

QString ImageCompressionScanReslut::GetTextPostfix(const int& nCount)
{
    return CommonTools::GetTextPostfix(nCount);
}

QString ImageCompressionScanReslut::SizeText(quint64 nBytes)
{
    return CommonTools::GetSizeText(nBytes, 2);
}

void ImageCompressionScanReslut::ShowCompressSize(quint64 nBytes)
{
    // One arg call fills both markers in a single pass, so text inserted for %1 is not searched
    // for %2.
    ui.label_compress_size->setText(
        tr("<font color = '%1'>%2</font> space can be saved by lossless photo compression.")
            .arg(kHighlight, SizeText(nBytes)));
}

void ImageCompressionScanReslut::InitResult()
{
    quint64 nCompressible = 0;
    quint64 nExportable = 0;
    {
        // The inner block ends the lock's life before any label is touched; the mutex is held just
        // for the two sums, not for the widget work below.
        CGlobalData* store = CGlobalData::GetInstance();
        QMutexLocker locker(&store->m_mtxOneKey);
        // The saving is counted record by record, so each record's fraction is dropped.
        for (const ScanResultInfo& record : store->m_obLScanResult.obLPhotoCompression) {
            nCompressible =
                CSizeSum::Add(nCompressible, CSizeSum::PercentOf(record.nSize, kCompressionSavingPercent));
        }
        for (const PHOTO_INFO& record : store->m_obLScanResult.obLPhotoList) {
            nExportable = CSizeSum::Add(nExportable, record.nSize);
        }
    }
    ShowCompressSize(nCompressible);
    // A sum of 0, as from an empty list, disables the button, so no compression can be started
    // from it.
    ui.pushButton_compress->SetCustomButtonEnable(nCompressible != 0);
    ui.label_export_size->setText(
        tr("Export and deletion of photos can help you save up to <font color = '%1'>%2</font>")
            .arg(kHighlight, SizeText(nExportable)));
    ui.pushButton_export->SetCustomButtonEnable(nExportable != 0);
}

void ImageCompressionScanReslut::SetCompressData(quint64 nBytes)
{
    // The export figure and the enabled state of both buttons stay as the last InitResult left
    // them.
    ShowCompressSize(nBytes);
}

void ImageCompressionScanReslut::SLOT_CompressView()
{
    // A false answer ends the slot before anything is posted or emitted, so the page stays as it
    // was.
    if (!CBackupFolderPrompt::Ask(this)) {
        return;
    }
    // The task is posted before the signal, so it is already under way to the controller when a
    // listener switches to the progress page.
    CController::GetInstance()->PostOneKeyClearTask(eOneKeyPhotoCompression);
    emit onCompressView(ePagePhotoBackingUp);
}

void ImageCompressionScanReslut::SLOT_BrowseView()
{
    emit onExportView(ePagePhotoExportBrowse);
}

void ImageCompressionScanReslut::SLOT_ShowBackView()
{
    const int nPage = OneKeyBackQuestion::BackPage(this);
    // A negative index means stay on this page; 0 is a valid page and is passed on.
    if (nPage >= 0) {
        emit onShowBackView(nPage);
    }
}

void ImageCompressionScanReslut::InitView()
{
    for (QLabel* label : {ui.label_compress_size, ui.label_7, ui.label_8}) {
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
    CSkin* skin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui.label_7->setFont(skin->GetFontStyle(6));
    ui.label_8->setFont(skin->GetFontStyle(7));
    ui.label_7->setText(tr("Before (%1)").arg(SizeText(kSampleBefore)));
    ui.label_8->setText(tr("After (%1)").arg(SizeText(kSampleAfter)));
    const QString folder = CommonTools::GetGSkinImagePath();
    ui.label_image1->setPixmap(QPixmap(folder + "/img_compression_bg.png"));
    ui.label_image2->setPixmap(QPixmap(folder + "/img_export.png"));

    for (BRCustomNOButton* button : {ui.pushButton_export, ui.pushButton_compress}) {
        button->SetCustomButtonBkFileName("/compress_button160_normal.png", "/compress_button160_hover.png",
                                          "/compress_button160_pressing.png", QString(),
                                          "/compress_button160_disable.png");
        // The text area takes the button's width as it is now; a later resize would need this call
        // again.
        button->SetCustomButtonTextPos(QRect(0, 0, button->width(), 30));
        button->SetCustomButtonTextColor(kWhite, kWhite, kWhite, kWhite, kWhite);
    }
    ui.pushButton_back->SetCustomButtonBkFileName("back_button_normal.png", "back_button_hover.png",
                                                  "back_button_pressing.png", QString(), QString());
    ui.pushButton_back->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui.pushButton_back->SetCustomButtonTextColor(kBlue, kWhite, kWhite, kWhite, kWhite);
    ui.pushButton_start->hide();

    ui.label_export_size->setFont(skin->GetFontStyle(12));
    ui.label_compress_size->setFont(skin->GetFontStyle(12));
    for (BRCustomNOButton* button : {ui.pushButton_export, ui.pushButton_compress, ui.pushButton_back}) {
        button->setFont(skin->GetFontStyle(10));
    }
    const QString language = BRUIFramework::BRApplicationInfo::GetCurrentLanguage();
    // These language rules must follow the general fonts above, since the later setFont wins.
    // French matches here and in the last rule, so it ends with style 9 on the size sentences and
    // style 6 on the two action buttons.
    if (language == "Japanese" || language == "Spanish" || language == "French") {
        ui.label_export_size->setFont(skin->GetFontStyle(9));
        ui.label_compress_size->setFont(skin->GetFontStyle(9));
    }
    if (language == "Portuguese") {
        ui.pushButton_compress->SetBtnTextFont(skin->GetFontStyle(4));
    }
    if (language == "Dutch" || language == "French") {
        ui.pushButton_export->setFont(skin->GetFontStyle(6));
        ui.pushButton_compress->setFont(skin->GetFontStyle(6));
    }
    ui.label_3->setFont(skin->GetFontStyle(4));
    ui.label_5->setFont(skin->GetFontStyle(4));
}
