/*
 * Builds the closing page of a cleanup, compression, export or app removal, picking title, icon,
 * size and buttons from one table by the page index given at construction. The constructor sets
 * fonts, texts and hidden defaults, then ApplyPageLook finds the row and runs its steps over those
 * defaults. Rows flagged for it play the success animation, which InitShowEventData starts over. A
 * new size can arrive directly through setViewData, or as a series of UpdateClearedSize calls
 * closed by EndUpdate. Done and Continue only emit the index of the next page, while the folder
 * and web links are opened from here.
 */
#include "ImageCompressionFinshed.h"
#include "CommonModule/ui_ImageCompressionFinshed.h"

#include <array>
#include <cstdlib>
#include <ctime>

#include <QDesktopServices>
#include <QDir>
#include <QMovie>
#include <QPixmap>
#include <QShowEvent>
#include <QUrl>
#include <QUrlQuery>

#include "BRApplicationInfo.h"
#include "BROneKeyClearModel.h"
#include "CLinkOpener.h"
#include "CSkin.h"
#include "CSizeSum.h"
#include "CommonTools.h"

namespace
{

// The share and promotion addresses of the product's own site.
const char kProductSite[] = "https://www.brintor.example";
const char kGoogleShare[] = "https://plus.google.com/share";
constexpr int kLargestUnit = 3;
// 10 * 1024 * 1024 bytes, applied while the page is being built; a later setViewData or
// setLargeFilesData call replaces it.
constexpr quint64 kPlaceholderBytes = 10485760;

// What a page shows besides its title and text, in the order it is applied.
enum LookStep
{
    // Must keep the value 0: the step arrays of a row are zero-filled where the row names fewer
    // steps than they hold, and those slots have to do nothing.
    eNoStep,
    eStoppedIcon,
    eContinueButton,
    eZeroSize,
    eHideShare,
    eCacheFigure,
    eBackupFolder,
    eExportFolder,
    eHideSize,
    eShowSize,
    eEmptySize,
    ePlaceholderLargeSize,
    ePlaceholderSize,
    eDoneEnabled
};

// One row of the table below. The texts are untranslated literals with static lifetime, so a row
// can be constant data and is translated only when it is applied.
struct PageLook
{
    int nIndex;
    const char* pTitle;
    const char* pText;
    std::array<LookStep, 1> before;
    // Run in order after the title and text are set. At most three fit; a longer list in a row
    // does not compile until the size is raised.
    std::array<LookStep, 3> after;
    // Also decides whether the icon set by a step survives: when true, the constructor starts the
    // animation after the steps and it takes over the same label.
    bool bShowGif;
    bool bPromotion;
};

// QT_TRANSLATE_NOOP only marks the literal for the translation tools. Its context has to equal the
// class name, because tr() looks the text up under that context later.
const char kCompleted[] = QT_TRANSLATE_NOOP("ImageCompressionFinshed", "Congratulations! Cleanup completed.");
const char kStopped[] = QT_TRANSLATE_NOOP("ImageCompressionFinshed", "Cleanup stopped!");
const char kReleased[] = QT_TRANSLATE_NOOP("ImageCompressionFinshed", "has been released!");
const char kReleasedDot[] = QT_TRANSLATE_NOOP("ImageCompressionFinshed", "has been released.");
const char kExported[] =
    QT_TRANSLATE_NOOP("ImageCompressionFinshed", "Congratulations! Exported successfully.");
const char kDeleted[] =
    QT_TRANSLATE_NOOP("ImageCompressionFinshed", "Congratulations! Deleted successfully.");

// Each row reads: index, title, text, steps before, steps after, animation, promotion line. For
// example, ePageCompressStopped sets its title, then eHideShare puts up the stopped icon and hides
// the share row, eZeroSize writes a size of 0 and eExportFolder adds the folder link; with the
// animation flag false the icon stays.
const PageLook kPageLooks[] = {
    {ePageJunkCleanDone, kCompleted, kReleased, {}, {}, true, false},
    {ePageJunkCleanStopped, kStopped, kReleased, {}, {eZeroSize, eHideShare}, false, false},
    {ePageCacheCleanDone, kCompleted, kReleased, {}, {eCacheFigure}, true, false},
    {ePageCacheCleanStopped, kStopped, kReleased, {}, {eZeroSize, eHideShare}, false, false},
    {ePageCompressDone, kCompleted, kReleased, {}, {eZeroSize, eBackupFolder}, true, false},
    {ePageCompressStopped,
     QT_TRANSLATE_NOOP("ImageCompressionFinshed", "Compression stopped!"),
     kReleased,
     {},
     {eHideShare, eZeroSize, eExportFolder},
     false,
     false},
    {ePagePhotoDeleteDone, kDeleted, kReleased, {}, {eExportFolder}, true, false},
    {ePagePhotoExportDone, kExported, kReleased, {}, {eHideSize, eExportFolder}, true, false},
    {ePageNoLargeFiles,
     QT_TRANSLATE_NOOP("ImageCompressionFinshed", "There is no large file to be deleted on your device."),
     kReleasedDot,
     {eStoppedIcon},
     {eHideSize, eDoneEnabled},
     false,
     true},
    {ePageLargeFileExportDone, kExported, "", {}, {eHideSize, eEmptySize, eExportFolder}, true, true},
    {ePageLargeFileDeleteDone,
     kDeleted,
     kReleasedDot,
     {},
     {eShowSize, ePlaceholderLargeSize, eBackupFolder},
     true,
     true},
    {ePageAppRemoveDone,
     QT_TRANSLATE_NOOP("ImageCompressionFinshed", "All selected apps have been removed."),
     kReleased,
     {eContinueButton},
     {ePlaceholderSize},
     true,
     false},
};

// Returns the first row with this index, or null when the table has none. The pointer stays valid
// for the whole run, as the table is static.
const PageLook* LookOf(int nIndex)
{
    for (const PageLook& look : kPageLooks) {
        if (look.nIndex == nIndex) {
            return &look;
        }
    }
    return nullptr;
}

// The "#" target is there only to make the label emit linkActivated; the slot ignores it. The
// caption is escaped so that a translation containing & or < cannot break the markup.
QString FolderLink(const QString& strCaption)
{
    return QStringLiteral("<html><head/><body><p><a href=\"#\"><span style=\" text-decoration: underline; "
                          "color:#5695e8;\">%1</span></a></p></body></html>")
        .arg(strCaption.toHtmlEscaped());
}

} // namespace

ImageCompressionFinshed::ImageCompressionFinshed(QWidget* parent, OneKeyClearPageIndex index)
    : CCustomWidget(parent), ui(new Ui_ImageCompressionFinshed), m_ePageIndex(index)
{
    ui->setupUi(this);
    InitImage();

    connect(ui->pushButton_done, &QAbstractButton::clicked, this, &ImageCompressionFinshed::SLOT_ShowEndView);
    connect(ui->pushButton_continue, &QAbstractButton::clicked, this,
            &ImageCompressionFinshed::slotShowNextView);
    connect(ui->label_open_backup_folder, &QLabel::linkActivated, this,
            &ImageCompressionFinshed::SLOT_OpenBackupFolder);
    connect(ui->m_facebookBtn, &QAbstractButton::clicked, this, &ImageCompressionFinshed::SLOT_facebookShare);
    connect(ui->m_twitterBtn, &QAbstractButton::clicked, this, &ImageCompressionFinshed::SLOT_twitterShare);
    connect(ui->m_googleBtn, &QAbstractButton::clicked, this, &ImageCompressionFinshed::SLOT_googleShare);
    connect(ui->lbChordway, &QLabel::linkActivated, this, &ImageCompressionFinshed::slotChordwayLink);

    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui->label_row1), static_cast<QWidget*>(ui->label_compression_size),
          static_cast<QWidget*>(ui->label_result_text)}) {
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    }
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->label_row1->setFont(pSkin->GetFontStyle(54));
    ui->label_compression_size->setFont(pSkin->GetFontStyle(16));
    ui->label_result_text->setFont(pSkin->GetFontStyle(16));
    ui->label_2->setFont(pSkin->GetFontStyle(10));
    ui->pushButton_done->setFont(pSkin->GetFontStyle(10));
    ui->pushButton_continue->setFont(pSkin->GetFontStyle(10));
    ui->label_open_backup_folder->setFont(pSkin->GetFontStyle(10));
    ui->lbChordway->setFont(pSkin->GetFontStyle(12));

    // The two-argument arg() fills both places in one pass, so a "%2" inside the first translated
    // text would not be taken for the second place.
    ui->lbChordway->setText(
        QStringLiteral("<html><head/><body><p><span style=\" color:#787878;\">%1</span> <a href=\"#\"><span "
                       "style=\" text-decoration: underline; color:#5695e8;\">%2</span></a><span style=\" "
                       "color:#787878;\">!</span></p></body></html>")
            .arg(tr("Want to transfer music between iDevice and PC/iTunes,").toHtmlEscaped(),
                 tr("check Brintor Chordway").toHtmlEscaped()));
    ui->pushButton_done->setText(tr("Done"));
    ui->pushButton_continue->setText(tr("Continue"));
    ui->label_2->setText(tr("Share it with your friends:"));
    // These defaults have to be set before ApplyPageLook, whose steps may show Continue, fill in
    // the folder link or reveal the promotion line. Run afterwards, they would undo the row's
    // choices.
    ui->pushButton_continue->hide();
    ui->label_open_backup_folder->clear();
    ui->lbChordway->hide();

    ApplyPageLook();
    if (m_bShowGif) {
        SetGifStart();
    }
    ui->m_googleBtn->hide();
}

ImageCompressionFinshed::~ImageCompressionFinshed() = default;

// Done and Continue are given bare image names, while the share buttons are given full paths, so
// only the latter need the skin folder put in front.
void ImageCompressionFinshed::InitImage()
{
    const QColor white(255, 255, 255, 255);
    ui->pushButton_done->SetCustomButtonBkFileName("common1_button_normal.png", "common_button_hover.png",
                                                   "common_button_pressing.png", QString(), QString());
    ui->pushButton_done->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    ui->pushButton_done->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButton_continue->SetCustomButtonBkFileName("common2_button_normal.png", "common_button_hover.png",
                                                       "common_button_pressing.png", QString(), QString());
    ui->pushButton_continue->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    ui->pushButton_continue->SetCustomButtonTextColor(QColor(41, 144, 255, 255), white, white, white, white);

    const QString strFolder = CommonTools::GetGSkinImagePath();
    ui->m_facebookBtn->setImages(strFolder + "/share_facebook_hover_normal.png",
                                 strFolder + "/share_facebook_hover.png",
                                 strFolder + "/share_facebook_hover.png", QString());
    ui->m_twitterBtn->setImages(strFolder + "/share_twitter_hover_normal.png",
                                strFolder + "/share_twitter_hover_hover.png",
                                strFolder + "/share_twitter_hover_hover.png", QString());
    ui->m_googleBtn->setImages(strFolder + "/share_google_hover_normal.png",
                               strFolder + "/share_google_hover_hover.png",
                               strFolder + "/share_google_hover_hover.png", QString());
    // German texts would take skin font 21 here, but the usual fonts set right after replace it,
    // so the check is left out.
}

// An index without a row leaves the constructor's defaults as they are: no title set here,
// Continue and the promotion line hidden.
void ImageCompressionFinshed::ApplyPageLook()
{
    const PageLook* pLook = LookOf(m_ePageIndex);
    if (!pLook) {
        return;
    }
    // Maps each step to the method that carries it out. A new LookStep needs a case here,
    // otherwise a row naming it changes nothing.
    auto apply = [this](LookStep step) {
        switch (step) {
        case eStoppedIcon:
            ShowStoppedIcon();
            break;
        case eContinueButton:
            showPushButtonContinue();
            break;
        case eZeroSize:
            setViewData(0);
            break;
        case eHideShare:
            HideShare();
            break;
        case eCacheFigure:
            setCacheData();
            break;
        case eBackupFolder:
            showBackupFolder();
            break;
        case eExportFolder:
            showExportFolder();
            break;
        case eHideSize:
            HideLargeFiles();
            break;
        case eShowSize:
            ShowLargeFiles();
            break;
        case eEmptySize:
            ExportOnlyFinshed();
            break;
        case ePlaceholderLargeSize:
            setLargeFilesData(kPlaceholderBytes);
            break;
        case ePlaceholderSize:
            setViewData(kPlaceholderBytes);
            break;
        case eDoneEnabled:
            setPushButtonEnabled(true);
            break;
        case eNoStep:
            break;
        }
    };
    for (LookStep step : pLook->before) {
        apply(step);
    }
    // Has to come before the second group of steps: eEmptySize clears the result text, and setting
    // the text later would bring it back.
    setResultText(tr(pLook->pTitle), tr(pLook->pText));
    for (LookStep step : pLook->after) {
        apply(step);
    }
    // Only recorded here; the constructor and InitShowEventData read it to start the animation.
    m_bShowGif = pLook->bShowGif;
    ui->lbChordway->setVisible(pLook->bPromotion);
}

void ImageCompressionFinshed::showEvent(QShowEvent* e)
{
    CCustomWidget::showEvent(e);
}

// Starts the animation from its first frame again, since slotStopGif leaves it standing on the
// last one. Pages without the animation keep their icon.
void ImageCompressionFinshed::InitShowEventData()
{
    if (m_bShowGif) {
        SetGifStart();
    }
}

void ImageCompressionFinshed::setResultText(QString title, QString text)
{
    ui->label_row1->setText(title);
    ui->label_result_text->setText(text);
    for (QWidget* pButton : {ui->m_facebookBtn, ui->m_twitterBtn, ui->m_googleBtn}) {
        pButton->setCursor(Qt::PointingHandCursor);
    }
}

int ImageCompressionFinshed::GetDoubleMultiple(const double& value, const double& divisor, double& result)
{
    return CommonTools::GetDoubleMultiple(value, divisor, result, kLargestUnit);
}

QString ImageCompressionFinshed::GetTextPostfix(const int& count)
{
    return CommonTools::GetTextPostfix(count);
}

// Changes the text only, not the visibility: on a page where HideLargeFiles has run, the new
// figure stays unseen until ShowLargeFiles or setLargeFilesData shows the label.
void ImageCompressionFinshed::setViewData(quint64 bytes)
{
    ui->label_compression_size->setText(CommonTools::GetSizeText(bytes, 2));
}

void ImageCompressionFinshed::setLargeFilesData(quint64 bytes)
{
    setViewData(bytes);
    ui->label_compression_size->show();
}

double ImageCompressionFinshed::setCacheData()
{
    srand(static_cast<unsigned>(time(nullptr)));
    const float fValue = static_cast<float>(rand() % 7000 + 3000) / 100.0f;
    ui->label_compression_size->setText(QString("%1MB").arg(static_cast<double>(fValue)));
    return static_cast<double>(fValue);
}

// Adds up the saving of a series of items, counting kCompressionSavingPercent of each item's
// bytes. The first call after EndUpdate starts again from zero, so two calls followed by EndUpdate
// show the sum of those two, and a third call opens a new series. The label does not change until
// EndUpdate.
void ImageCompressionFinshed::UpdateClearedSize(quint64 bytes)
{
    if (!m_bUpdating) {
        m_nClearedSize = 0;
        m_bUpdating = true;
    }
    m_nClearedSize = CSizeSum::Add(m_nClearedSize, CSizeSum::PercentOf(bytes, kCompressionSavingPercent));
}

// Closes the series and shows its total. The total itself is kept, so a second call with no update
// in between shows the same figure again.
void ImageCompressionFinshed::EndUpdate()
{
    m_bUpdating = false;
    setViewData(m_nClearedSize);
}

// Does nothing when no movie is held, so it can be called before any change of icon. The pointer
// is cleared because slotStopGif and the next release both test it.
void ImageCompressionFinshed::ReleaseMovie()
{
    if (m_pMovie) {
        m_pMovie->stop();
        delete m_pMovie;
        m_pMovie = nullptr;
    }
}

void ImageCompressionFinshed::PlayMovie(const QString& strPath)
{
    ReleaseMovie();
    // Owned by the label, so a movie still held when the page is destroyed goes with it;
    // ReleaseMovie deletes it earlier when another icon takes its place.
    m_pMovie = new QMovie(strPath, QByteArray(), ui->label);
    // Connected before start() so that no frame goes by unseen. Deleting the movie drops the
    // connection, so an old movie cannot call the slot.
    connect(m_pMovie, &QMovie::frameChanged, this, &ImageCompressionFinshed::slotStopGif);
    ui->label->setMovie(m_pMovie);
    m_pMovie->start();
}

// The size is set each time because ShowStoppedIcon shrinks the same label to 110 by 110.
void ImageCompressionFinshed::SetGifStart()
{
    ReleaseMovie();
    ui->label->setFixedSize(167, 133);
    PlayMovie(CommonTools::GetGSkinImagePath() + "succeed_icon.gif");
}

// Plays another image of the skin folder in the label's current size; unlike SetGifStart it sets
// no size of its own.
void ImageCompressionFinshed::SetLargeIcon(QString imageName)
{
    PlayMovie(CommonTools::GetGSkinImagePath() + imageName);
}

// Frames count from 0, so a 20-frame movie stops at frame 19. When the format cannot tell its
// frame count, frameCount() is 0 and the movie is left running. The movie is stopped but not
// deleted, as this slot runs inside the movie's own signal.
void ImageCompressionFinshed::slotStopGif(int nFrame)
{
    // The success animation plays once: it stops on its last frame.
    if (m_pMovie && m_pMovie->frameCount() > 0 && nFrame == m_pMovie->frameCount() - 1) {
        m_pMovie->stop();
    }
}

// The movie is released first, so no later frame can be drawn over the still picture.
void ImageCompressionFinshed::ShowStoppedIcon()
{
    ReleaseMovie();
    ui->label->setFixedSize(110, 110);
    ui->label->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + "stopped_icon.png"));
}

// Besides the share row this also swaps the icon for the stopped one, so a row using it needs the
// animation flag off to keep that icon.
void ImageCompressionFinshed::HideShare()
{
    ShowStoppedIcon();
    ui->label_2->hide();
    ui->m_facebookBtn->hide();
    ui->m_twitterBtn->hide();
    ui->m_googleBtn->hide();
}

void ImageCompressionFinshed::setExpendDir(QString dir)
{
    m_strExpendDir = dir;
}

void ImageCompressionFinshed::SetFolderLink(const QString& strCaption)
{
    ui->label_open_backup_folder->setText(FolderLink(strCaption));
}

void ImageCompressionFinshed::showBackupFolder()
{
    SetFolderLink(tr("Open Backup Folder"));
}

void ImageCompressionFinshed::showExportFolder()
{
    SetFolderLink(tr("Open Export Folder"));
}

void ImageCompressionFinshed::HideLargeFiles()
{
    ui->label_compression_size->hide();
    ui->label_result_text->hide();
}

void ImageCompressionFinshed::ShowLargeFiles()
{
    ui->label_compression_size->show();
    ui->label_result_text->show();
}

// Empties both labels without hiding them, whereas HideLargeFiles hides them and keeps their text.
void ImageCompressionFinshed::ExportOnlyFinshed()
{
    ui->label_compression_size->clear();
    ui->label_result_text->clear();
}

void ImageCompressionFinshed::setPushButtonEnabled(bool)
{
    ui->pushButton_done->setEnabled(true);
    ui->pushButton_done->setStyleSheet("QPushButton{color:#ffffff;}");
}

void ImageCompressionFinshed::showPushButtonContinue()
{
    ui->pushButton_continue->show();
}

void ImageCompressionFinshed::HideButton()
{
    ui->pushButton_continue->hide();
}

// Goes back to the quick scan's result when the page was reached from one, otherwise to the home
// page. The global flag is used up here, so the next Done goes home unless a new scan sets it.
void ImageCompressionFinshed::SLOT_ShowEndView()
{
    if (g_bIsOneKeyScan) {
        // Emitted before the flag is cleared, so a directly connected slot still reads it as set.
        emit onShowEndView(ePageQuickScanResult);
        g_bIsOneKeyScan = false;
        return;
    }
    emit onShowEndView(ePageOneKeyHome);
}

void ImageCompressionFinshed::slotShowNextView()
{
    emit onShowNextView(ePageAppList);
}

// Opens the skin object's backup path, whichever caption the link carries, and creates the folder
// if it is not there yet.
void ImageCompressionFinshed::SLOT_OpenBackupFolder()
{
    const QString strPath = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetBackupPath();
    // QDir takes an empty path for the current directory, which would pass the exists() test
    // below.
    if (strPath.isEmpty()) {
        return;
    }
    QDir folder(strPath);
    // mkdir creates only the last level, so with a missing parent it fails and nothing is opened.
    if (!folder.exists() && !QDir().mkdir(strPath)) {
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(strPath));
}

void ImageCompressionFinshed::SLOT_facebookShare()
{
    CommonTools::GetInstence()->OpenXmlUrl("Facebook");
}

void ImageCompressionFinshed::SLOT_twitterShare()
{
    CommonTools::GetInstence()->OpenXmlUrl("Twitter");
}

void ImageCompressionFinshed::SLOT_googleShare()
{
    QUrl url(QString::fromLatin1(kGoogleShare));
    QUrlQuery query;
    // Passed through QUrlQuery so that the page's address travels as one parameter value within
    // the outer address.
    query.addQueryItem("url", QString::fromLatin1(kProductSite) + "/varadi-zive-vudovo/");
    url.setQuery(query);
    CLinkOpener::Open(url.toString());
}

void ImageCompressionFinshed::slotChordwayLink()
{
    CLinkOpener::Open(QString::fromLatin1(kProductSite) + "/iphone-transfer/");
}
