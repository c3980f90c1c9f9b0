/*
 * Draws the pictures that manifest lines describe and saves them as stills or animated GIFs. Two
 * tables map the name of a kind to its drawing function; the animated one also holds the default
 * frame count and the delay. Render runs Check before any drawing, and the drawing functions lean
 * on that: a misspelt glyph, state or frame count is reported there, not while painting. Each
 * image starts out transparent with a painter of its own, so no picture or frame depends on the
 * one drawn before it.
 */
#include "CSkinPainter.h"

#include <array>
#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include "CGifWriter.h"
#include "CGlyphPainter.h"

namespace
{

const QColor kWhite(255, 255, 255);
const QColor kTrack(0xe6, 0xe6, 0xe6);
const QColor kDisabledFill(0xf0, 0xf0, 0xf0);
const QColor kDisabledBorder(0xcc, 0xcc, 0xcc);
const QColor kScreenTint(0xe9, 0xf3, 0xfe);

using StillFunction = void (*)(QPainter&, const SkinItem&);
using FrameFunction = void (*)(QPainter&, const SkinItem&, int nFrame, int nFrames);

QRectF Area(const SkinItem& item)
{
    return QRectF(QPointF(0, 0), QSizeF(item.size));
}

// The factor applies to the shorter side: a 40x20 area with 0.6 gives a square of 12 at (14, 4).
QRectF CenteredSquare(const QRectF& rect, qreal dFactor)
{
    const qreal dSide = std::min(rect.width(), rect.height()) * dFactor;
    return QRectF(rect.center() - QPointF(dSide / 2, dSide / 2), QSizeF(dSide, dSide));
}

QString FirstWord(const QString& strText)
{
    return strText.section(' ', 0, 0, QString::SectionSkipEmpty);
}

// Compares whole words, so "unselected" does not count as "selected".
bool HasWord(const QString& strText, const char* pWord)
{
    return strText.split(' ', Qt::SkipEmptyParts).contains(QLatin1String(pWord));
}

// For kinds whose glyph may be left out. Icon, Tab and Badge call CGlyphPainter directly because
// Check insists on a glyph for them.
void DrawGlyphIfAny(QPainter& p, const QString& strGlyph, const QRectF& rect, const QColor& color)
{
    if (!strGlyph.isEmpty()) {
        CGlyphPainter::Draw(p, strGlyph, rect, color);
    }
}

// Corners stop growing at 4 pixels, reached at a shorter side of 16; a button 10 pixels high gets
// 2.5.
qreal Radius(const QRectF& rect)
{
    return std::min<qreal>(4.0, std::min(rect.width(), rect.height()) / 4.0);
}

void Fill(QPainter& p, const SkinItem& item)
{
    p.fillRect(Area(item), item.color);
}

void Icon(QPainter& p, const SkinItem& item)
{
    CGlyphPainter::Draw(p, FirstWord(item.strText), CenteredSquare(Area(item), 0.9), item.color);
}

void Circle(QPainter& p, const SkinItem& item)
{
    const QRectF square = CenteredSquare(Area(item), 1.0).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(item.color);
    p.drawEllipse(square);
    DrawGlyphIfAny(p, FirstWord(item.strText), CenteredSquare(square, 0.62), kWhite);
}

void Button(QPainter& p, const SkinItem& item)
{
    const QRectF rect = Area(item);
    p.setPen(Qt::NoPen);
    p.setBrush(item.color);
    p.drawRoundedRect(rect, Radius(rect), Radius(rect));
    DrawGlyphIfAny(p, FirstWord(item.strText), CenteredSquare(rect, 0.6), kWhite);
}

void Outline(QPainter& p, const SkinItem& item)
{
    // A pen is centred on its path, so the half pixel inset puts the 1 pixel border on whole
    // pixels inside the image; without it half the line would be cut off. CheckBox and Radio do
    // the same.
    const QRectF rect = Area(item).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(item.color, 1.0));
    p.setBrush(kWhite);
    p.drawRoundedRect(rect, Radius(rect), Radius(rect));
    DrawGlyphIfAny(p, FirstWord(item.strText), CenteredSquare(rect, 0.6), item.color);
}

void Tab(QPainter& p, const SkinItem& item)
{
    const QRectF rect = Area(item);
    // Other tabs leave their background transparent, so whatever lies behind them shows through.
    if (HasWord(item.strText, "selected")) {
        p.fillRect(rect, kWhite);
        p.fillRect(QRectF(0, 0, 4, rect.height()), item.color);
    }
    // The caption is drawn by the tab below its top third.
    const qreal dSide = std::min(rect.height() * 0.3, rect.width() * 0.5);
    CGlyphPainter::Draw(p, FirstWord(item.strText), QRectF((rect.width() - dSide) / 2, 6, dSide, dSide),
                        item.color);
}

void CheckBox(QPainter& p, const SkinItem& item)
{
    const QString strState = FirstWord(item.strText);
    const QRectF box = CenteredSquare(Area(item), 1.0).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool bDisabled = strState == "disabled";
    // "partial" is filled like "checked" and differs only in its minus sign. Any word not named
    // here would look unchecked, which is why Check limits the states.
    const bool bFilled = strState == "checked" || strState == "partial";
    p.setPen(QPen(bDisabled ? kDisabledBorder : item.color, 1.0));
    p.setBrush(bDisabled ? kDisabledFill : (bFilled ? item.color : kWhite));
    p.drawRoundedRect(box, 2, 2);
    if (bFilled) {
        CGlyphPainter::Draw(p, strState == "checked" ? "check" : "minus", box.adjusted(1, 1, -1, -1), kWhite);
    }
}

void Radio(QPainter& p, const SkinItem& item)
{
    const QRectF box = CenteredSquare(Area(item), 1.0).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(item.color, 1.0));
    p.setBrush(kWhite);
    p.drawEllipse(box);
    if (FirstWord(item.strText) == "on") {
        p.setPen(Qt::NoPen);
        p.setBrush(item.color);
        p.drawEllipse(CenteredSquare(box, 0.5));
    }
}

void Progress(QPainter& p, const SkinItem& item)
{
    const QRectF rect = Area(item);
    // Half the shorter side rounds the ends fully: a 100x8 bar gets a radius of 4.
    const qreal dRadius = std::min(rect.height(), rect.width()) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(FirstWord(item.strText) == "groove" ? kTrack : item.color);
    p.drawRoundedRect(rect, dRadius, dRadius);
}

void Tile(QPainter& p, const SkinItem& item)
{
    const QRectF square = CenteredSquare(Area(item), 1.0);
    const qreal dRadius = square.width() * 0.22;
    p.setPen(Qt::NoPen);
    p.setBrush(item.color);
    p.drawRoundedRect(square, dRadius, dRadius);
    const QString strLetters = item.strText.left(3);
    if (strLetters.isEmpty()) {
        return;
    }
    // Qt substitutes another font when this one is not installed, so the letters can look
    // different from one machine to the next.
    QFont font("DejaVu Sans");
    font.setBold(true);
    // Two or three letters need a smaller size to fit: a tile of 64 uses 32 pixels for one letter
    // and 21 for more. The lower limit matters for a side of 1, where the cast gives 0 and Qt
    // refuses a pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(square.height() * (strLetters.size() == 1 ? 0.5 : 0.34))));
    p.setFont(font);
    p.setPen(kWhite);
    p.drawText(square, Qt::AlignCenter, strLetters);
}

// Fits an upright 1:2 body into the area, leaving one pixel above and below when the height is the
// limit. A 48x48 area gives a body of 23x46 at (12.5, 1).
QRectF PhoneBody(const QRectF& area)
{
    const qreal dHeight = std::min(area.height(), area.width() * 2.0) - 2;
    const qreal dWidth = dHeight * 0.5;
    return QRectF(area.center().x() - dWidth / 2, area.center().y() - dHeight / 2, dWidth, dHeight);
}

// The bottom strip is 14% of the body's height, and PhoneFrame centres its round button at 7%, the
// middle of that strip. Change the two together.
QRectF PhoneScreen(const QRectF& body)
{
    const qreal dMargin = body.width() * 0.08;
    return body.adjusted(dMargin, body.height() * 0.12, -dMargin, -body.height() * 0.14);
}

// Phone, Scan and FillUp draw this first and then paint over the screen, finding it again by
// calling PhoneScreen with the same body.
void PhoneFrame(QPainter& p, const QRectF& body, const QColor& color)
{
    const qreal dPen = std::max<qreal>(1.0, body.width() / 24);
    p.setPen(QPen(color, dPen));
    p.setBrush(kWhite);
    p.drawRoundedRect(body, body.width() * 0.14, body.width() * 0.14);
    p.setPen(Qt::NoPen);
    p.setBrush(kScreenTint);
    p.drawRect(PhoneScreen(body));
    p.setBrush(color);
    const qreal dButton = body.width() * 0.12;
    p.drawEllipse(QPointF(body.center().x(), body.bottom() - body.height() * 0.07), dButton / 2, dButton / 2);
}

void Phone(QPainter& p, const SkinItem& item)
{
    const QRectF body = PhoneBody(Area(item));
    PhoneFrame(p, body, item.color);
    DrawGlyphIfAny(p, FirstWord(item.strText), CenteredSquare(PhoneScreen(body), 0.6), item.color);
}

void Photo(QPainter& p, const SkinItem& item)
{
    const QRectF rect = Area(item);
    // Only the sky follows the item's colour; the hills and the sun have fixed ones.
    p.fillRect(rect, item.color.lighter(170));
    QPainterPath hills;
    hills.moveTo(0, rect.height());
    hills.lineTo(0, rect.height() * 0.72);
    hills.quadTo(rect.width() * 0.3, rect.height() * 0.45, rect.width() * 0.55, rect.height() * 0.7);
    hills.quadTo(rect.width() * 0.8, rect.height() * 0.55, rect.width(), rect.height() * 0.66);
    hills.lineTo(rect.width(), rect.height());
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8c, 0xc6, 0x7a));
    p.drawPath(hills);
    p.setBrush(QColor(0xf7, 0xc6, 0x4a));
    const qreal dSun = std::min(rect.width(), rect.height()) * 0.1;
    p.drawEllipse(QPointF(rect.width() * 0.74, rect.height() * 0.28), dSun, dSun);
}

void Spinner(QPainter& p, const SkinItem& item, int nFrame, int nFrames)
{
    const QRectF square = CenteredSquare(Area(item), 1.0);
    const qreal dPen = std::max<qreal>(2.0, square.width() / 9);
    // The inset leaves room for the pen, whose outer half lies outside the ring's path. No brush
    // is set, so the ring stays hollow.
    const QRectF ring = square.adjusted(dPen, dPen, -dPen, -dPen);
    p.setPen(QPen(kTrack, dPen));
    p.drawEllipse(ring);
    p.setPen(QPen(item.color, dPen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock, so this starts
    // at twelve and the subtraction turns clockwise. With 12 frames each step is 480 units, or 30
    // degrees, and the step after the last would land on frame 0 again, which closes the loop.
    const int nStart = 90 * 16 - nFrame * 360 * 16 / nFrames;
    p.drawArc(ring, nStart, -100 * 16);
}

void Dots(QPainter& p, const SkinItem& item, int nFrame, int nFrames)
{
    const QRectF rect = Area(item);
    // The centres lie a quarter of the width apart and the radius is at most a tenth of it, so the
    // dots cannot touch: at a width of 40 they sit at 10, 20 and 30 with a radius of 4 or less.
    const qreal dRadius = std::min(rect.height() / 2.0, rect.width() / 8.0) * 0.8;
    p.setPen(Qt::NoPen);
    // Integer division shares the frames out among the dots: with 12 frames, 0 to 3 light the
    // first, 4 to 7 the second and 8 to 11 the third.
    const int nActive = nFrame * 3 / nFrames;
    for (int i = 0; i < 3; ++i) {
        QColor color = item.color;
        color.setAlphaF(i == nActive ? 1.0 : 0.3);
        p.setBrush(color);
        p.drawEllipse(QPointF(rect.width() * (i + 1) / 4.0, rect.height() / 2.0), dRadius, dRadius);
    }
}

void Bar(QPainter& p, const SkinItem& item, int nFrame, int nFrames)
{
    const QRectF rect = Area(item);
    const qreal dRadius = std::min(rect.height(), rect.width()) / 2;
    QPainterPath shape;
    shape.addRoundedRect(rect, dRadius, dRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(item.color);
    p.drawPath(shape);
    // The slanted stripes overrun the bar on both sides; the clip cuts them to its rounded shape.
    p.setClipPath(shape);
    const qreal dStripe = std::max<qreal>(4.0, rect.height() * 2);
    // The stripes move by exactly one period, a stripe plus a gap, over the whole loop, so the
    // last frame leads into the first without a jump. A bar 8 high has a period of 32 and moves 2
    // pixels a frame with 16 frames.
    const qreal dShift = dStripe * 2 * nFrame / nFrames;
    p.setBrush(item.color.lighter(125));
    // Starts a full period plus the slant to the left of the bar, so its left end is covered at
    // every shift.
    for (qreal x = -dStripe * 2 - rect.height() + dShift; x < rect.width() + dStripe; x += dStripe * 2) {
        QPainterPath stripe;
        stripe.moveTo(x, rect.height());
        stripe.lineTo(x + rect.height(), 0);
        stripe.lineTo(x + rect.height() + dStripe, 0);
        stripe.lineTo(x + dStripe, rect.height());
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
}

void Scan(QPainter& p, const SkinItem& item, int nFrame, int nFrames)
{
    const QRectF body = PhoneBody(Area(item));
    PhoneFrame(p, body, item.color);
    const QRectF screen = PhoneScreen(body);
    // Dividing by one less than the frame count lets the last frame reach the bottom of the
    // screen; std::max avoids a division by zero for a single frame.
    const qreal dY = screen.top() + screen.height() * nFrame / std::max(1, nFrames - 1);
    QColor glow = item.color;
    glow.setAlphaF(0.25);
    p.fillRect(QRectF(screen.left(), screen.top(), screen.width(), dY - screen.top()), glow);
    p.setPen(QPen(item.color, std::max<qreal>(1.0, body.width() / 20)));
    p.drawLine(QPointF(screen.left(), dY), QPointF(screen.right(), dY));
}

void FillUp(QPainter& p, const SkinItem& item, int nFrame, int nFrames)
{
    const QRectF body = PhoneBody(Area(item));
    PhoneFrame(p, body, item.color);
    const QRectF screen = PhoneScreen(body);
    // The rising edge stays on a whole pixel: a blended row would match no colour of the two.
    const qreal dTop = std::min(
        screen.bottom(), std::round(screen.bottom() - screen.height() * nFrame / std::max(1, nFrames - 1)));
    // The std::min above keeps this height from going negative. In a 48x48 picture the screen ends
    // at 40.56, which rounds to 41 in frame 0; the limit brings it back to 40.56 and nothing is
    // filled.
    p.fillRect(QRectF(screen.left(), dTop, screen.width(), screen.bottom() - dTop), item.color);
}

void Badge(QPainter& p, const SkinItem& item, int nFrame, int nFrames)
{
    // The circle grows in over the first half, then the glyph grows in the middle of it.
    const qreal dProgress = static_cast<qreal>(nFrame) / std::max(1, nFrames - 1);
    const QRectF square = CenteredSquare(Area(item), 1.0).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(item.color);
    // Grows from 0.3 of the full size, so even the first frame shows something, and stays at full
    // size once the progress passes one half.
    p.drawEllipse(CenteredSquare(square, 0.3 + 0.7 * std::min(1.0, dProgress * 2)));
    // With 12 frames the progress is nFrame / 11: frame 5 (0.45) is still a bare circle, frame 6
    // (0.55) has the first tiny glyph, and the last frame reaches 0.62, the glyph size that Circle
    // uses.
    if (dProgress > 0.5) {
        CGlyphPainter::Draw(p, FirstWord(item.strText), CenteredSquare(square, 0.62 * (dProgress - 0.5) * 2),
                            kWhite);
    }
}

struct StillKind
{
    const char* pName;
    StillFunction pDraw;
    // Check reads this only for the kinds listed in TakesGlyph; false there means that the glyph
    // may be left out.
    bool bGlyphRequired;
};

struct AnimatedKind
{
    const char* pName;
    FrameFunction pDraw;
    int nDefaultFrames;
    // Fixed for the kind: a manifest line can change the number of frames but not this.
    int nDelayCs;
};

// A new kind that has fixed states or takes a glyph must also be entered in StatesOf or
// TakesGlyph, otherwise Check accepts any text for it.
constexpr std::array<StillKind, 12> kStills = {{
    {"fill", Fill, false},
    {"icon", Icon, true},
    {"circle", Circle, false},
    {"button", Button, false},
    {"outline", Outline, false},
    {"tab", Tab, true},
    {"check", CheckBox, false},
    {"radio", Radio, false},
    {"progress", Progress, false},
    {"tile", Tile, false},
    {"phone", Phone, false},
    {"photo", Photo, false},
}};

// Check allows these kinds no text but a frame count; the glyph word of "badge" is a special case
// there, tied to its name.
constexpr std::array<AnimatedKind, 6> kAnimations = {{
    {"badge", Badge, 12, 6},
    {"spinner", Spinner, 12, 8},
    {"dots", Dots, 12, 20},
    {"bar", Bar, 16, 6},
    {"scan", Scan, 16, 8},
    {"fillup", FillUp, 20, 10},
}};

const StillKind* FindStill(const QString& strKind)
{
    for (const StillKind& kind : kStills) {
        if (strKind == QLatin1String(kind.pName)) {
            return &kind;
        }
    }
    return nullptr;
}

const AnimatedKind* FindAnimation(const QString& strKind)
{
    for (const AnimatedKind& kind : kAnimations) {
        if (strKind == QLatin1String(kind.pName)) {
            return &kind;
        }
    }
    return nullptr;
}

// The states a kind accepts as its text; empty when the text is free.
QStringList StatesOf(const QString& strKind)
{
    if (strKind == "check")
        return {"unchecked", "checked", "partial", "disabled"};
    if (strKind == "radio")
        return {"off", "on"};
    if (strKind == "progress")
        return {"groove", "chunk"};
    return {};
}

bool TakesGlyph(const QString& strKind)
{
    // "badge" is absent because Check tests its glyph in the branch for animations.
    static const QStringList kGlyphKinds = {"icon", "circle", "button", "outline", "tab", "phone"};
    return kGlyphKinds.contains(strKind);
}

// An animation's text ends with its frame count when it has one; the badge starts with its glyph.
bool HasFrameCount(const SkinItem& item)
{
    bool bOk = false;
    // Only the flag matters here: "check 24" has a count, "check" and an empty text have none. A
    // number out of range still counts as one and is refused by Check.
    item.strText.section(' ', -1, -1, QString::SectionSkipEmpty).toInt(&bOk);
    return bOk;
}

int FrameCount(const SkinItem& item, const AnimatedKind& kind)
{
    return HasFrameCount(item) ? item.strText.section(' ', -1, -1, QString::SectionSkipEmpty).toInt()
                               : kind.nDefaultFrames;
}

QImage BlankImage(const QSize& size)
{
    // A new QImage holds undefined pixels, so the fill is needed before anything is drawn with
    // transparency.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

bool CSkinPainter::IsKnownKind(const QString& strKind)
{
    return FindStill(strKind) || FindAnimation(strKind);
}

bool CSkinPainter::IsAnimatedKind(const QString& strKind)
{
    return FindAnimation(strKind) != nullptr;
}

// Returns an empty string for an item that can be drawn, otherwise the message for the user.
QString CSkinPainter::Check(const SkinItem& item)
{
    if (!IsKnownKind(item.strKind)) {
        return QString("unknown kind \"%1\"").arg(item.strKind);
    }
    const bool bGif = QFileInfo(item.strName).suffix().toLower() == "gif";
    // Render chooses the writer by kind and not by suffix, so a mismatch would put GIF data under
    // another name or ask for a still where frames are needed.
    if (bGif != IsAnimatedKind(item.strKind)) {
        return bGif ? QString("a .gif needs an animated kind, not \"%1\"").arg(item.strKind)
                    : QString("the animated kind \"%1\" needs a .gif name").arg(item.strKind);
    }
    const QString strWord = FirstWord(item.strText);
    if (const AnimatedKind* pAnimation = FindAnimation(item.strKind)) {
        const int nFrames = FrameCount(item, *pAnimation);
        const int nWords = item.strText.split(' ', Qt::SkipEmptyParts).size();
        const bool bBadge = item.strKind == "badge";
        if (bBadge && !CGlyphPainter::IsKnown(strWord)) {
            return QString("unknown glyph \"%1\"").arg(strWord);
        }
        // Counting the words catches leftovers: "fast" for a spinner is one word where none is
        // expected, while "check 24" for a badge matches its two.
        const int nExpectedWords = (bBadge ? 1 : 0) + (HasFrameCount(item) ? 1 : 0);
        if (nWords != nExpectedWords || nFrames < 2 || nFrames > 100) {
            return QString("\"%1\" is not %2a frame count of 2 to 100")
                .arg(item.strText, bBadge ? "a glyph and " : "");
        }
        return QString();
    }
    const QStringList states = StatesOf(item.strKind);
    if (!states.isEmpty() && !states.contains(strWord)) {
        return QString("\"%1\" needs one of: %2").arg(item.strKind, states.join(", "));
    }
    // FindStill cannot return null here: unknown kinds were turned away at the top and animated
    // ones have returned above. An empty word passes unless the kind requires a glyph.
    if (TakesGlyph(item.strKind) && (FindStill(item.strKind)->bGlyphRequired || !strWord.isEmpty()) &&
        !CGlyphPainter::IsKnown(strWord)) {
        return QString("unknown glyph \"%1\"").arg(strWord);
    }
    return QString();
}

// A kind that is not a still one yields a fully transparent image, not an error.
QImage CSkinPainter::DrawStill(const SkinItem& item)
{
    QImage image = BlankImage(item.size);
    if (const StillKind* pKind = FindStill(item.strKind)) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        pKind->pDraw(painter, item);
    }
    return image;
}

std::vector<QImage> CSkinPainter::DrawFrames(const SkinItem& item)
{
    std::vector<QImage> frames;
    const AnimatedKind* pKind = FindAnimation(item.strKind);
    if (!pKind) {
        return frames;
    }
    const int nFrames = FrameCount(item, *pKind);
    for (int i = 0; i < nFrames; ++i) {
        QImage frame = BlankImage(item.size);
        // A painter for each frame drops the pen, brush and clip path of the previous one; Bar
        // sets a clip and does not undo it.
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        pKind->pDraw(painter, item, i, nFrames);
        // Drawing has to be finished before the image is copied into the list.
        painter.end();
        frames.push_back(frame);
    }
    return frames;
}

// Gives 0 for a kind that is not animated.
int CSkinPainter::FrameDelay(const SkinItem& item)
{
    const AnimatedKind* pKind = FindAnimation(item.strKind);
    return pKind ? pKind->nDelayCs : 0;
}

bool CSkinPainter::Render(const SkinItem& item, const QString& strFolder, QString& strError)
{
    // Checking comes before any folder is made, so a refused item leaves nothing on disk. It also
    // clears an old message in strError.
    strError = Check(item);
    if (!strError.isEmpty()) {
        return false;
    }
    const QString strPath = QDir(strFolder).filePath(item.strName);
    // A name may contain subfolders, which saving would not create. mkpath() also succeeds when
    // the folder already exists.
    if (!QDir().mkpath(QFileInfo(strPath).absolutePath())) {
        strError = QString("cannot create the folder of %1").arg(strPath);
        return false;
    }
    bool bWritten = false;
    if (IsAnimatedKind(item.strKind)) {
        bWritten = CGifWriter::Write(strPath, DrawFrames(item), FrameDelay(item));
    } else {
        QImage image = DrawStill(item);
        if (QFileInfo(strPath).suffix().toLower() == "jpg") {
            // JPEG has no transparency: lay the picture on white.
            QImage flat(image.size(), QImage::Format_RGB32);
            flat.fill(Qt::white);
            // The temporary painter ends with this statement, so flat is complete when it replaces
            // the image.
            QPainter(&flat).drawImage(0, 0, image);
            image = flat;
        }
        // save() picks the format from the suffix of the path.
        bWritten = image.save(strPath);
    }
    if (!bWritten) {
        strError = QString("cannot write %1").arg(strPath);
    }
    return bWritten;
}
