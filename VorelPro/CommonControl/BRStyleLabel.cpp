/*
 * Builds the two pictures of a tile and switches between them. Either loadPhotoData() overload
 * loads an image or falls back to a default one, and KeepPictures() scales it and derives the
 * faded copy. A left press emits clicked(), which the constructor wires to slotLabelClicked(), so
 * toggling, announcing and repainting follow from there. With an erase type of 0, setLabelPixmap()
 * keeps the label at full strength whatever the selection.
 */
#include "BRStyleLabel.h"

#include <QImage>
#include <QMouseEvent>
#include <QtDebug>

#include "CommonTools.h"
#include "OneKeyRecords.h"

namespace
{

struct KindPicture
{
    quint32 nKind;
    const char* pName;
};

const KindPicture kKindPictures[] = {{ePhotoKindPhoto, "default_photo.png"},
                                     {ePhotoKindVideo, "default_video.png"},
                                     {eWxImage, "default_photo.png"},
                                     {eWxVoice, "default_audio.png"},
                                     {eWxVideo, "default_video.png"}};

struct SuffixPicture
{
    const char* pSuffix;
    const char* pName;
};

// Tested in this order.
const SuffixPicture kSuffixPictures[] = {{"pdf", "default_pdf.png"},
                                         {"ppt", "default_ppt.png"},
                                         {"doc", "default_word.png"},
                                         {"xls", "default_excel.png"},
                                         {"zip", "default_zip.png"}};

} // namespace

BRStyleLabel::BRStyleLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &BRStyleLabel::clicked, this, &BRStyleLabel::slotLabelClicked);
}

QString BRStyleLabel::DefaultPicture(int nKind, const QString& suffix)
{
    if (nKind == static_cast<int>(eWxFile)) {
        for (const SuffixPicture& rule : kSuffixPictures) {
            // A contained match also covers longer suffixes: "DOCX" contains "doc" and gets
            // default_word.png.
            if (suffix.contains(QLatin1String(rule.pSuffix), Qt::CaseInsensitive)) {
                return QLatin1String(rule.pName);
            }
        }
        return QString();
    }
    for (const KindPicture& rule : kKindPictures) {
        if (static_cast<int>(rule.nKind) == nKind) {
            return QLatin1String(rule.pName);
        }
    }
    return QString();
}

void BRStyleLabel::KeepPictures(const QImage& image, int w, int h)
{
    // A null image passes through: its height is 0, the loop below does nothing and both pixmaps
    // end up null.
    const QImage scaled = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_pixNormal = QPixmap::fromImage(scaled);
    // The loop writes whole QRgb values, which needs 32-bit pixels with unpremultiplied alpha.
    // Each alpha is replaced, not scaled, so with 56 of 255 even a fully transparent source pixel
    // becomes about 22 percent opaque.
    QImage faded = scaled.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < faded.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(faded.scanLine(y));
        for (int x = 0; x < faded.width(); ++x) {
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), kFadedAlpha);
        }
    }
    m_pixChecked = QPixmap::fromImage(faded);
}

void BRStyleLabel::loadPhotoData(QString path, int id, long long size, int w, int h, bool useDefault,
                                 int kind, int eraseType)
{
    Q_UNUSED(id);
    Q_UNUSED(size);
    const QString folder = CommonTools::GetGSkinImagePath();
    QImage image;
    // With useDefault the path is not read, and the text kept by setText() serves as a second file
    // name if the default picture fails to load.
    if (useDefault) {
        if (!image.load(folder + "default_photo.png")) {
            image.load(m_strText);
        }
    } else if (kind == static_cast<int>(eWxFile)) {
        // A document is not opened as a picture: its suffix, set beforehand through
        // SetFileSuffixName(), chooses the image, and an unmatched suffix leaves it null.
        const QString picture = DefaultPicture(kind, m_strSuffix);
        if (!picture.isEmpty()) {
            image.load(folder + picture);
        }
    } else if (!image.load(path)) {
        const QString picture = DefaultPicture(kind, QString());
        if (picture.isEmpty()) {
            qDebug() << "loadPhotoData"
                     << " image.load Error Type: " << kind;
        } else {
            image.load(folder + picture);
        }
    }
    KeepPictures(image, w, h);
    // This reads the argument, while later clicks read m_nEraseType, so both need the same value
    // to agree.
    setPixmap(eraseType == 0 ? m_pixNormal : m_pixChecked);
}

void BRStyleLabel::loadPhotoData(QString path, int id, long long size, int kind)
{
    Q_UNUSED(id);
    Q_UNUSED(size);
    QImage image;
    if (!path.isEmpty()) {
        image.load(path);
    }
    if (image.isNull() &&
        (kind == static_cast<int>(ePhotoKindPhoto) || kind == static_cast<int>(ePhotoKindVideo))) {
        image.load(CommonTools::GetGSkinImagePath() + DefaultPicture(kind, QString()));
    }
    // Only prepares the pixmaps; the label shows them once setLabelPixmap() or slotCheckBox() is
    // called.
    KeepPictures(image, 120, 110);
}

void BRStyleLabel::setLabelPixmap(bool bChecked)
{
    if (m_nEraseType == 0) {
        setPixmap(m_pixNormal);
    } else {
        setPixmap(bChecked ? m_pixChecked : m_pixNormal);
    }
}

void BRStyleLabel::slotCheckBox(bool bChecked)
{
    m_bChecked = bChecked;
    setLabelPixmap(bChecked);
}

void BRStyleLabel::slotLabelClicked()
{
    m_bChecked = !m_bChecked;
    // The signal goes out before the picture changes, so a directly connected handler can alter
    // the flag through SetLabelCheckState() and the label shows the altered state.
    emit changeLabelSignal(m_bChecked);
    setLabelPixmap(m_bChecked);
}

void BRStyleLabel::SetLabelCheckState(bool bChecked)
{
    // Leaves the picture as it is; slotCheckBox() sets the flag and redraws.
    m_bChecked = bChecked;
}

void BRStyleLabel::setEraseType(int nType)
{
    m_nEraseType = nType;
}

void BRStyleLabel::SetFileSuffixName(QString& suffix)
{
    m_strSuffix = suffix;
}

void BRStyleLabel::setText(QString text)
{
    m_strText = text;
}

void BRStyleLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
}

void BRStyleLabel::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    update();
}

void BRStyleLabel::enterEvent(QEvent* event)
{
    Q_UNUSED(event);
    emit cursorEnterSignal();
}

void BRStyleLabel::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
    emit cursorLeaveSignal();
}
