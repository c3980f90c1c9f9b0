// The skin: every picture the code names is drawn, and the generator's output holds only what is listed.
#include <algorithm>
#include <cmath>
#include <utility>

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "CGifWriter.h"
#include "CManifest.h"
#include "CSkinPainter.h"

namespace
{

// The build has to define the three macros as string literals, because QStringLiteral adds a
// prefix to its argument and takes nothing else.
const QString kSkinDir = QStringLiteral(VOREL_SKIN_IMAGE_DIR);
const QString kQssDir = QStringLiteral(VOREL_SKIN_QSS_DIR);
const QString kSourceDir = QStringLiteral(VOREL_APP_SOURCE_DIR);

// A file that cannot be opened reads like an empty one. Callers that depend on the text therefore
// check the result: the style sheet test asks for text that is not empty, and the fill test fails
// on the invalid rectangles that follow.
QString ReadText(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Picture names in style sheets: url(:/name), which the program turns into the skin folder.
QStringList StyleSheetNames(const QString& strText)
{
    // The capture ends at a space, a quote or the closing bracket, so url(:/a/b.png) gives
    // a/b.png. The lookup needs the path without its leading ":/".
    static const QRegularExpression kUrl("url\\(\\s*:/([^)\\s\"']+)\\s*\\)");
    QStringList names;
    for (auto it = kUrl.globalMatch(strText); it.hasNext();) {
        names << it.next().captured(1);
    }
    return names;
}

// Quoted picture names in code and forms; patterns ("%1.png", "*.png") and the endings that code
// joins to a stem ("_hover.png", ".png") are not names.
QStringList QuotedNames(const QString& strText)
{
    // A quote or an angle bracket has to stand on each side, which covers both "x.png" in code and
    // <string>x.png</string> in a form. Case is ignored, so X.PNG counts too.
    static const QRegularExpression kQuoted("[\">]([^\"<>\\s]*\\.(?:png|gif|jpg))[\"<]",
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (auto it = kQuoted.globalMatch(strText); it.hasNext();) {
        QString strName = it.next().captured(1);
        // Takes off a whole run of prefixes, so :/./a.png becomes a.png. A path such as ../a.png
        // keeps its dots, because the pattern needs a slash right after the first one.
        strName.remove(QRegularExpression("^(\\./|:/|/)+"));
        // The stem is the file part up to its first dot. For ".png" or "Resources/.png" it is
        // empty, which marks an ending; "_hover.png" has a stem and needs the underscore check
        // below.
        const QString strStem = strName.section('/', -1).section('.', 0, 0);
        if (!strStem.isEmpty() && !strName.startsWith('_') && !strName.contains('%') &&
            !strName.contains('*')) {
            names << strName;
        }
    }
    return names;
}

// A name resolves when the skin folder holds it as written or, for paths into other folders of
// the bundle, under its file name.
bool InSkin(const QString& strName)
{
    // For a/b/c.png the skin is asked for a/b/c.png first and then for c.png.
    return QFileInfo::exists(kSkinDir + '/' + strName) ||
           QFileInfo::exists(kSkinDir + '/' + strName.section('/', -1));
}

// Format_ARGB32 stores a QRgb as it is, so the alpha comes from the caller's colour. qRgb sets it
// to 255, which makes the picture opaque.
QImage Opaque(QSize size, QRgb color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A widget's geometry in a form, by its object name.
QRect FormRect(const QString& strForm, const QString& strName)
{
    // The lazy match runs across lines from the widget's name to the first rectangle after it, so
    // the widget needs a geometry of its own with coordinates of zero or more. The closing quote
    // keeps "label" from matching "label_percent". The name goes into the pattern unescaped and
    // must hold no pattern characters.
    const QRegularExpression rect(
        "name=\"" + strName +
            "\">.*?<rect><x>(\\d+)</x><y>(\\d+)</y><width>(\\d+)</width><height>(\\d+)</height>",
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = rect.match(strForm);
    // A miss gives a default QRect, which is not valid, so the caller can tell it from a real
    // geometry.
    return match.hasMatch() ? QRect(match.captured(1).toInt(), match.captured(2).toInt(),
                                    match.captured(3).toInt(), match.captured(4).toInt())
                            : QRect();
}

// The text colour a widget's style sheet gives it in a form.
QColor FormTextColor(const QString& strForm, const QString& strName)
{
    // The colour has to be written exactly as rgb(r, g, b), with a space after each comma; the
    // first one after the name is taken. A miss gives an invalid QColor.
    const QRegularExpression color("name=\"" + strName + "\">.*?color: rgb\\((\\d+), (\\d+), (\\d+)\\)",
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = color.match(strForm);
    return match.hasMatch()
               ? QColor(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
               : QColor();
}

// Undoes the gamma curve of each channel and weights the results by how bright the eye finds them.
// The weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part: a translucent
// colour must be blended with its background first.
double Luminance(const QColor& color)
{
    auto linear = [](double d) { return d <= 0.03928 ? d / 12.92 : std::pow((d + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double Contrast(const QColor& first, const QColor& second)
{
    const double dA = Luminance(first);
    const double dB = Luminance(second);
    // Taking the larger value on top makes the order of the arguments irrelevant. The 0.05 keeps
    // the divisor above zero and sets the upper end: (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(dA, dB) + 0.05) / (std::min(dA, dB) + 0.05);
}

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once for each row.
class TstSkin : public QObject
{
    Q_OBJECT

private slots:
    void skin_holdsEveryPictureTheSourcesName();
    void gifs_areValidMultiFrameAnimations();
    void fillAnimation_keepsThePageFigureReadable_data();
    void fillAnimation_keepsThePageFigureReadable();
    void styleSheets_existAndNameOnlyDrawnPictures();
    void gifWriter_roundTripsFramesExactly_data();
    void gifWriter_roundTripsFramesExactly();
    void manifest_rejectsMalformedLines_data();
    void manifest_rejectsMalformedLines();
    void manifest_keepsTheFirstOfConflictingDefinitions();
    void generator_outputHoldsExactlyWhatTheManifestsList();
    void painter_drawsEveryKindAtItsSize_data();
    void painter_drawsEveryKindAtItsSize();
};

// Collects the misses of the whole tree before it fails, so that one run lists them all, each with
// the file that names it.
void TstSkin::skin_holdsEveryPictureTheSourcesName()
{
    // With a wrong folder the iterator would find no files; this check names the folder instead.
    QVERIFY2(QFileInfo(kSourceDir).isDir(), qPrintable(kSourceDir));
    // The entry holds name and file together, so a name repeated in one file is reported once, and
    // a name missing in two files twice.
    QSet<QString> missing;
    int nNames = 0;
    QDirIterator it(kSourceDir, {"*.cpp", "*.h", "*.ui", "*.qss"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strPath = it.next();
        const QString strText = ReadText(strPath);
        // Both searches run on each file: one finds quoted names, the other the unquoted
        // url(:/name) form, which can also stand inside a string in code.
        for (const QString& strName : QuotedNames(strText) + StyleSheetNames(strText)) {
            ++nNames;
            if (!InSkin(strName)) {
                missing.insert(strName + "  (" + QDir(kSourceDir).relativeFilePath(strPath) + ")");
            }
        }
    }
    // The style sheets alone name several pictures.
    QVERIFY(nNames > 10);
    // A QSet has no fixed order; sorting keeps the message the same from run to run.
    QStringList list = missing.values();
    list.sort();
    QVERIFY2(list.isEmpty(), qPrintable("not in the skin:\n" + list.join('\n')));
}

void TstSkin::gifs_areValidMultiFrameAnimations()
{
    const QStringList gifs = QDir(kSkinDir).entryList({"*.gif"}, QDir::Files);
    // Without this check an empty skin folder would pass, as the loop would have nothing to do.
    QVERIFY(!gifs.isEmpty());
    for (const QString& strName : gifs) {
        QMovie movie(kSkinDir + '/' + strName);
        QVERIFY2(movie.isValid(), qPrintable(strName));
        // QMovie reports 0 frames when it cannot count them, so this refuses that case as well as
        // a still picture.
        QVERIFY2(movie.frameCount() > 1, qPrintable(strName));
        int nRead = 0;
        // The bound on nRead ends the walk after one pass, whatever the jump returns at the last
        // frame. A jump that fails earlier leaves nRead short, and the comparison after the loop
        // reports it.
        for (bool bOk = movie.jumpToFrame(0); bOk && nRead < movie.frameCount();
             bOk = movie.jumpToNextFrame()) {
            QVERIFY2(!movie.currentImage().isNull(), qPrintable(strName));
            ++nRead;
        }
        QCOMPARE(nRead, movie.frameCount());
    }
}

void TstSkin::fillAnimation_keepsThePageFigureReadable_data()
{
    // The fill pages of erase all and of the selective modules draw their figure over the same
    // animation, which may stand at any frame whatever the figure says.
    QTest::addColumn<QString>("form");
    // The form is a path below kSourceDir, and the figure is the object name of the label whose
    // box and text colour are read. The picture widget is called label_image in both forms.
    QTest::addColumn<QString>("figure");
    QTest::newRow("erase all") << "EraseAllData/FillDataProcessView.ui"
                               << "label_percent";
    QTest::newRow("selective") << "CommonModule/CompleteEraseView.ui"
                               << "label";
}

// Finds, for each frame, the lowest contrast between the text colour and a pixel under the label,
// and lists the frames that fall below the limit.
void TstSkin::fillAnimation_keepsThePageFigureReadable()
{
    QFETCH(QString, form);
    QFETCH(QString, figure);
    const QString strForm = ReadText(kSourceDir + '/' + form);
    const QRect picture = FormRect(strForm, "label_image");
    const QRect label = FormRect(strForm, figure);
    const QColor text = FormTextColor(strForm, figure);
    // A missing form, widget or colour shows up here as an invalid value, before the measurement
    // could run on an empty area.
    QVERIFY(picture.isValid() && label.isValid() && text.isValid());

    QMovie movie(kSkinDir + "/fill_process_gif.gif");
    const int nFrames = movie.frameCount();
    QVERIFY(nFrames > 1);
    // Large text is read at 3:1 and more against every pixel under it.
    constexpr double kLeast = 3.0;
    QStringList faults;
    int nFrame = 0;
    for (bool bOk = movie.jumpToFrame(0); bOk && nFrame < nFrames; bOk = movie.jumpToNextFrame(), ++nFrame) {
        const QImage frame = movie.currentImage().convertToFormat(QImage::Format_ARGB32);
        // Widget coordinates are used as pixel coordinates below, which holds only while the frame
        // is drawn at its own size.
        QCOMPARE(frame.size(), picture.size());
        // The label lies over the picture; what shows through it is the frame, over a white page.
        const QRect under = label.translated(-picture.topLeft()).intersected(frame.rect());
        // Clipping must not have removed anything. A label that reached past the picture would
        // otherwise have that part left out of the measurement unnoticed.
        QCOMPARE(under, label.translated(-picture.topLeft()));
        // The highest ratio there is, so the first pixel can only keep or lower it.
        double dWorst = 21;
        // QRect::bottom() and right() are the last row and column inside the rectangle, hence <=
        // in both loops.
        for (int y = under.top(); y <= under.bottom(); ++y) {
            for (int x = under.left(); x <= under.right(); ++x) {
                // fromRgba keeps the alpha; the plain QColor constructor from a QRgb would drop it
                // and make the pixel opaque.
                const QColor pixel = QColor::fromRgba(frame.pixel(x, y));
                const double dAlpha = pixel.alphaF();
                // Each channel is blended over white, whose value is 1. A black pixel with alpha
                // 0.25 gives 0 * 0.25 + 0.75 = 0.75, a light grey.
                const QColor shown = QColor::fromRgbF(pixel.redF() * dAlpha + (1 - dAlpha),
                                                      pixel.greenF() * dAlpha + (1 - dAlpha),
                                                      pixel.blueF() * dAlpha + (1 - dAlpha));
                dWorst = std::min(dWorst, Contrast(text, shown));
            }
        }
        if (dWorst < kLeast) {
            faults << QString("frame %1: contrast %2").arg(nFrame).arg(dWorst, 0, 'f', 2);
        }
    }
    // A walk that stopped early would leave the later frames unmeasured.
    QCOMPARE(nFrame, nFrames);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Looks for each name exactly as the style sheet writes it, without the second try under the bare
// file name that InSkin makes.
void TstSkin::styleSheets_existAndNameOnlyDrawnPictures()
{
    for (const char* pName : {"BRUIFramework.qss", "BRReview.qss"}) {
        const QString strText = ReadText(kQssDir + '/' + pName);
        // Fails for a missing style sheet too, since ReadText returns an empty string for it.
        QVERIFY2(!strText.isEmpty(), pName);
        const QStringList names = StyleSheetNames(strText);
        QVERIFY2(!names.isEmpty(), pName);
        for (const QString& strName : names) {
            QVERIFY2(QFileInfo::exists(kSkinDir + '/' + strName),
                     qPrintable(QString(pName) + ": " + strName));
        }
    }
}

void TstSkin::gifWriter_roundTripsFramesExactly_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("colours");
    // Small frames, and frames long enough to fill the code table and restart it.
    QTest::newRow("few colours") << 9 << 3;
    // The frame has 25,600 pseudo-random pixels of 201 possible values. Long runs seldom repeat,
    // so new codes keep coming until the 4096 that GIF allows are used up. The row above has only
    // 81 pixels of four values.
    QTest::newRow("code table restarts") << 160 << 200;
}

// Encodes three frames and reads them back with Qt's own GIF reader, so an error shared by writer
// and reader cannot hide.
void TstSkin::gifWriter_roundTripsFramesExactly()
{
    QFETCH(int, side);
    QFETCH(int, colours);
    std::vector<QImage> frames;
    // A fixed seed gives the same pictures in each run, so a failure can be repeated.
    quint32 nSeed = 12345;
    for (int f = 0; f < 3; ++f) {
        QImage frame(side, side, QImage::Format_ARGB32);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                nSeed = nSeed * 1103515245u + 12345u;
                // The high half of the seed is used because the low bits of such a generator
                // repeat after short periods. The extra value stands for a transparent pixel: with
                // 3 colours, 0 to 2 are colours and 3 is transparent.
                const int nColour = static_cast<int>((nSeed >> 16) % static_cast<quint32>(colours + 1));
                // The blue part, 255 - nColour, differs for each index, so no two indexes share a
                // colour and the palette reaches its intended size.
                frame.setPixel(x, y,
                               nColour == colours
                                   ? qRgba(0, 0, 0, 0)
                                   : qRgb(nColour * 7 % 256, nColour * 13 % 256, 255 - nColour));
            }
        }
        frames.push_back(frame);
    }
    // QBuffer works on this array through a pointer, so it must outlive the buffer and the reader
    // and cannot be const.
    QByteArray data = CGifWriter::Encode(frames, 5);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "gif");
    QCOMPARE(reader.imageCount(), 3);
    for (const QImage& expected : frames) {
        const QImage decoded = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(decoded.size(), expected.size());
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb want = expected.pixel(x, y);
                const QRgb got = decoded.pixel(x, y);
                // Only the alpha of a transparent pixel counts, since the colour beneath it is not
                // visible. Other pixels must match in all four channels.
                if (qAlpha(want) == 0 ? qAlpha(got) != 0 : got != want) {
                    QFAIL(qPrintable(QString("pixel %1,%2: %3 instead of %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got, 8, 16)
                                         .arg(want, 8, 16)));
                }
            }
        }
    }
    // A frame of one colour is still a valid animation frame.
    QByteArray flat =
        CGifWriter::Encode({Opaque(QSize(4, 4), qRgb(10, 20, 30)), Opaque(QSize(4, 4), qRgb(10, 20, 30))}, 5);
    QBuffer flatBuffer(&flat);
    QImageReader flatReader(&flatBuffer, "gif");
    // (3, 3) is the last pixel of the 4 by 4 frame, so picture data that ended too soon would show
    // here.
    QCOMPARE(flatReader.read().pixel(3, 3), qRgb(10, 20, 30));
}

void TstSkin::manifest_rejectsMalformedLines_data()
{
    // checkError is a part of the message expected from CSkinPainter::Check; empty means that
    // Check must not object. Rows that do not parse leave it empty, as Check is not reached for
    // them.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<QString>("checkError");
    QTest::newRow("button") << "common_button_normal.png 90x30 button #2990ff" << true << "";
    QTest::newRow("leading slash") << "/tip_warning.png 48x48 circle #f7961f warning" << true << "";
    // The "-" holds the place of the colour, so that the glyph can follow without one.
    QTest::newRow("sub-folder") << "Resources/xlr.png 12x12 icon - down" << true << "";
    QTest::newRow("comment") << "# nothing" << true << "";
    // From here to "not a picture" the line itself is refused by ParseLine.
    QTest::newRow("no size") << "a.png button #2990ff" << false << "";
    QTest::newRow("zero size") << "a.png 0x30 button" << false << "";
    QTest::newRow("huge") << "a.png 5000x30 button" << false << "";
    QTest::newRow("bad colour") << "a.png 9x9 button blue" << false << "";
    QTest::newRow("escapes the folder") << "../a.png 9x9 button" << false << "";
    QTest::newRow("not a picture") << "a.txt 9x9 button" << false << "";
    // The remaining rows are well formed and parse; only Check, which knows the kinds and their
    // arguments, turns them down.
    QTest::newRow("unknown kind") << "a.png 9x9 sparkle" << true << "unknown kind";
    QTest::newRow("unknown glyph") << "a.png 9x9 icon - unicorn" << true << "unknown glyph";
    QTest::newRow("icon without glyph") << "a.png 9x9 icon" << true << "unknown glyph";
    QTest::newRow("still named gif") << "a.gif 9x9 button" << true << "needs an animated kind";
    QTest::newRow("animation named png") << "a.png 9x9 spinner" << true << "needs a .gif";
    QTest::newRow("one frame") << "a.gif 9x9 spinner - 1" << true << "frame count";
    QTest::newRow("bad check state") << "a.png 9x9 check - ticked" << true << "needs one of";
    // The last argument of a badge is a glyph, so 12 is looked up as one and is not taken as a
    // frame count.
    QTest::newRow("badge without glyph") << "a.gif 9x9 badge - 12" << true << "unknown glyph";
}

void TstSkin::manifest_rejectsMalformedLines()
{
    QFETCH(QString, line);
    QFETCH(bool, parses);
    QFETCH(QString, checkError);
    SkinItem item;
    QString strError;
    QCOMPARE(CManifest::ParseLine(line, item, strError), parses);
    // The error text must be set exactly when parsing fails, so callers can rely on either sign.
    QCOMPARE(strError.isEmpty(), parses);
    // A comment line parses but leaves the name empty, and there is no item to check.
    if (parses && !item.strName.isEmpty()) {
        QVERIFY(!item.strName.startsWith('/'));
        const QString strCheck = CSkinPainter::Check(item);
        QVERIFY2(checkError.isEmpty() ? strCheck.isEmpty() : strCheck.contains(checkError),
                 qPrintable(strCheck));
    }
}

void TstSkin::manifest_keepsTheFirstOfConflictingDefinitions()
{
    QTemporaryDir dir;
    // A QVERIFY that fails in here leaves only the lambda; the failure is still recorded. The file
    // closes at the end of each call, so its text is on disk before AddFile reads it.
    auto write = [&dir](const QString& strName, const QByteArray& text) {
        QFile file(dir.filePath(strName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("a.txt", "ok.png 10x10 button #ff0000\nshared.png 10x10 button #ff0000\n");
    // The first line repeats the earlier definition with other spacing and a leading slash, which
    // is no conflict. The second changes the size and gives a note. The third cannot be parsed and
    // gives an error.
    write("b.txt", "/shared.png   10x10  button #ff0000\nshared.png 20x20 button\nbroken\n");
    CManifest manifest;
    QStringList errors;
    QStringList notes;
    QVERIFY(manifest.AddFile(dir.filePath("a.txt"), errors, notes));
    // The broken line makes the call return false. A conflict alone gives only a note.
    QVERIFY(!manifest.AddFile(dir.filePath("b.txt"), errors, notes));
    QCOMPARE(manifest.Items().size(), 2);
    // Items keep the order of the manifest, so index 1 is shared.png, still at the size from
    // a.txt.
    QCOMPARE(manifest.Items().at(1).size, QSize(10, 10));
    QCOMPARE(notes.size(), 1);
    QVERIFY(notes.first().contains("b.txt:2"));
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().contains("b.txt:3"));
    QVERIFY(!manifest.AddFile(dir.filePath("missing.txt"), errors, notes));
}

namespace
{
// Hidden and system entries are asked for explicitly, as a leftover such as .hidden.png would
// otherwise go unseen. The list is sorted because the iterator promises no order.
QStringList FilesUnder(const QString& strFolder)
{
    QStringList files;
    QDirIterator it(strFolder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(strFolder).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

bool WriteText(const QString& strPath, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    // write() returns the number of bytes taken, or -1 on an error, so the comparison also catches
    // a short write.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Returns the generator's exit code, or -1 if it did not start, did not finish within 60 seconds
// or crashed.
int RunGenerator(const QString& strOut, const QString& strManifest)
{
    QProcess generator;
    generator.start(QStringLiteral(VOREL_SKINGEN), {"--out", strOut, strManifest});
    if (!generator.waitForFinished(60000)) {
        generator.kill();
        // Waits for the killed process to end, so that the QProcess object is not destroyed while
        // it still runs.
        generator.waitForFinished();
        return -1;
    }
    return generator.exitStatus() == QProcess::NormalExit ? generator.exitCode() : -1;
}
} // namespace

// Runs the generator twice into the same folder: first over leftovers, then with a shorter
// manifest.
void TstSkin::generator_outputHoldsExactlyWhatTheManifestsList()
{
    QTemporaryDir scratch;
    const QString strOut = scratch.filePath("out");
    const QString strManifest = scratch.filePath("manifest.txt");
    const QString strCanary = scratch.filePath("canary.png");
    QVERIFY(WriteText(strCanary, "beside the output"));
    // The leftovers cover the top folder, a folder that also receives a new picture, a nested
    // folder with nothing to keep, and a hidden file.
    for (const char* stale : {"stale.png", "sub/old.png", "gone/deeper/x.gif", ".hidden.png"}) {
        QVERIFY(WriteText(strOut + "/" + stale, "an earlier build"));
    }
    // The link lies in the output but points to a file beside it. Clearing the folder has to
    // remove the link and leave its target alone.
    QVERIFY(QFile::link(strCanary, strOut + "/link.png"));
    QVERIFY(WriteText(strManifest, "keep.png 10x10 button #ff0000\nsub/inner.png 12x12 button #00ff00\n"));

    QCOMPARE(RunGenerator(strOut, strManifest), 0);
    QCOMPARE(FilesUnder(strOut), (QStringList{"keep.png", "sub/inner.png"}));
    // FilesUnder lists files only, so a folder left behind empty needs this check of its own.
    QVERIFY(!QFileInfo::exists(strOut + "/gone"));
    QCOMPARE(QImage(strOut + "/sub/inner.png").size(), QSize(12, 12));

    // A picture dropped from the manifest is gone after the next build.
    QVERIFY(WriteText(strManifest, "sub/inner.png 12x12 button #00ff00\n"));
    QCOMPARE(RunGenerator(strOut, strManifest), 0);
    QCOMPARE(FilesUnder(strOut), QStringList{"sub/inner.png"});
    // Read after both runs: the file is neither deleted nor overwritten through the link.
    QFile canary(strCanary);
    QVERIFY(canary.open(QIODevice::ReadOnly));
    QCOMPARE(canary.readAll(), QByteArray("beside the output"));
}

void TstSkin::painter_drawsEveryKindAtItsSize_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("frames");
    const QStringList stills = {
        "a.png 30x20 fill #123456",    "a.png 24x24 icon - warning", "a.png 40x40 circle - check",
        "a.png 90x30 button",          "a.png 90x30 outline - left", "a.png 134x115 tab - app selected",
        "a.png 16x16 check - partial", "a.png 16x16 radio - on",     "a.png 100x8 progress - groove",
        "a.png 64x64 tile #55b368 W",  "a.png 60x60 phone - lock",   "a.jpg 80x60 photo"};
    for (const QString& strLine : stills) {
        QTest::newRow(qPrintable(strLine)) << strLine << 1;
    }
    // Without a count in the line the kind's own number of frames is expected, such as 12 for the
    // spinner; dots and fillup get theirs from the line.
    QTest::newRow("spinner") << "a.gif 32x32 spinner" << 12;
    QTest::newRow("dots") << "a.gif 40x10 dots - 6" << 6;
    QTest::newRow("bar") << "a.gif 200x8 bar" << 16;
    QTest::newRow("scan") << "a.gif 100x120 scan" << 16;
    QTest::newRow("fillup") << "a.gif 100x120 fillup - 5" << 5;
    QTest::newRow("badge") << "a.gif 50x50 badge #55b368 check" << 12;
}

void TstSkin::painter_drawsEveryKindAtItsSize()
{
    QFETCH(QString, line);
    QFETCH(int, frames);
    SkinItem item;
    QString strError;
    QVERIFY(CManifest::ParseLine(line, item, strError));
    QTemporaryDir dir;
    QVERIFY2(CSkinPainter::Render(item, dir.path(), strError), qPrintable(strError));
    QImageReader reader(dir.filePath(item.strName));
    // A reader may report 0 for a format without animation, so 0 and 1 both count as a single
    // frame.
    QCOMPARE(reader.imageCount() <= 1 ? 1 : reader.imageCount(), frames);
    const QImage image = reader.read();
    QCOMPARE(image.size(), item.size);
    // Something was drawn: not a blank transparent or single-colour picture, except the fill.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    // The fill is a PNG, which loses nothing, so exactly the colour #123456 must come back. The
    // other kinds need at least two colours.
    QVERIFY(item.strKind == "fill" ? colours == QSet<QRgb>{qRgb(0x12, 0x34, 0x56)} : colours.size() > 1);
}

// Creates the application object that the picture and movie classes run under. The include after
// it is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TstSkin)
#include "tst_skin.moc"
