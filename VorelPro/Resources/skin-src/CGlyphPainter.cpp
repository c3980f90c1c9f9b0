/*
 * Draws one-colour symbols selected by name. Draw finds the name in kGlyphs, maps a 100 x 100 grid
 * onto the largest centred square of the target and calls the entry's function, which works in
 * grid units with y growing downwards. Stroke, Polyline, FillPath and Dot set the pen and brush
 * they need and leave them set, so a drawRect or drawEllipse that follows uses whatever was chosen
 * last. Draw restores the painter at the end. A new symbol needs a function, a table entry and a
 * larger array size.
 */
#include "CGlyphPainter.h"

#include <array>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace
{

// Glyphs are drawn on a 100 x 100 grid; the painter is scaled to the target square.
using GlyphFunction = void (*)(QPainter&, const QColor&);

// The width is in grid units and scales with the glyph: 8 becomes 4 in a 50-pixel square. Round
// caps reach half the width beyond each end point, which the coordinates have to allow for.
QPen Line(const QColor& color, qreal dWidth = 8.0)
{
    return QPen(color, dWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Stroke(QPainter& p, const QColor& c, const QPainterPath& path, qreal dWidth = 8.0)
{
    p.setPen(Line(c, dWidth));
    // drawPath also fills with the current brush, even an open path, so a brush left by FillPath
    // would turn the outline into a solid shape.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Polyline(QPainter& p, const QColor& c, std::initializer_list<QPointF> points, qreal dWidth = 8.0)
{
    QPainterPath path;
    bool bFirst = true;
    for (const QPointF& point : points) {
        // The first point only places the pen; starting with lineTo would draw a line from the
        // grid's origin.
        bFirst ? path.moveTo(point) : path.lineTo(point);
        bFirst = false;
    }
    Stroke(p, c, path, dWidth);
}

void FillPath(QPainter& p, const QColor& c, const QPainterPath& path)
{
    // Without a pen the shape ends exactly on its path, whereas Stroke adds half the line width
    // all round.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void Dot(QPainter& p, const QColor& c, const QPointF& center, qreal dRadius)
{
    QPainterPath path;
    path.addEllipse(center, dRadius, dRadius);
    FillPath(p, c, path);
}

// The circle the message glyphs stand in.
void Ring(QPainter& p, const QColor& c)
{
    // The line is centred on the radius, so the ring covers radii 34 to 42 and the signs inside
    // have to stay within 34.
    p.setPen(Line(c, 8));
    p.drawEllipse(QPointF(50, 50), 38, 38);
}

void Check(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{22, 52}, {42, 72}, {78, 30}}, 11);
}
void Cross(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{28, 28}, {72, 72}}, 10);
    Polyline(p, c, {{72, 28}, {28, 72}}, 10);
}
// The same two diagonals as Cross, but shorter and with a thinner line.
void Close(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{32, 32}, {68, 68}}, 7);
    Polyline(p, c, {{68, 32}, {32, 68}}, 7);
}
void Minimize(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{30, 54}, {70, 54}}, 7);
}
void Maximize(QPainter& p, const QColor& c)
{
    // With the line width the square reaches from 28.5 to 71.5.
    p.setPen(Line(c, 7));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(32, 32, 36, 36));
}
void Menu(QPainter& p, const QColor& c)
{
    for (qreal y : {34.0, 50.0, 66.0}) {
        Polyline(p, c, {{30, y}, {70, y}}, 7);
    }
}
void Warning(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(50, 12);
    path.lineTo(90, 84);
    path.lineTo(10, 84);
    path.closeSubpath();
    Stroke(p, c, path, 8);
    // The stem's round cap ends at 64.5 and the dot starts at 67, which keeps the two apart.
    Polyline(p, c, {{50, 40}, {50, 60}}, 9);
    Dot(p, c, QPointF(50, 72), 5);
}
void Info(QPainter& p, const QColor& c)
{
    Ring(p, c);
    Polyline(p, c, {{50, 45}, {50, 70}}, 9);
    // The dot ends at 36 and the stem's cap starts at 40.5; moving either one closes the small gap
    // between them.
    Dot(p, c, QPointF(50, 31), 5);
}
void Question(QPainter& p, const QColor& c)
{
    Ring(p, c);
    QPainterPath path;
    path.moveTo(37, 40);
    // The first curve arches over the top from left to right, the second leads back to the middle,
    // above the dot.
    path.cubicTo(37, 24, 63, 24, 63, 40);
    path.cubicTo(63, 50, 50, 50, 50, 60);
    Stroke(p, c, path, 8);
    Dot(p, c, QPointF(50, 72), 5);
}
void Error(QPainter& p, const QColor& c)
{
    Ring(p, c);
    Polyline(p, c, {{36, 36}, {64, 64}}, 9);
    Polyline(p, c, {{64, 36}, {36, 64}}, 9);
}
void Success(QPainter& p, const QColor& c)
{
    Ring(p, c);
    Polyline(p, c, {{32, 52}, {45, 65}, {68, 38}}, 9);
}
void Plus(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{50, 24}, {50, 76}}, 10);
    Polyline(p, c, {{24, 50}, {76, 50}}, 10);
}
// Uses the horizontal bar of Plus unchanged, so the two line up when shown side by side.
void Minus(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{24, 50}, {76, 50}}, 10);
}
// Left and Right mirror each other about x = 50, as Up and Down do about y = 50; a change to one
// belongs in its partner too.
void Left(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{62, 24}, {36, 50}, {62, 76}}, 10);
}
void Right(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{38, 24}, {64, 50}, {38, 76}}, 10);
}
void Up(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{24, 62}, {50, 36}, {76, 62}}, 10);
}
void Down(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{24, 38}, {50, 64}, {76, 38}}, 10);
}
void Search(QPainter& p, const QColor& c)
{
    p.setPen(Line(c, 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(43, 43), 24, 24);
    // The handle starts at 61, just outside the lens: its circle passes 43 + 24 * 0.707 = 60 on
    // the diagonal, so the strokes overlap.
    Polyline(p, c, {{61, 61}, {82, 82}}, 11);
}
void Folder(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(12, 28);
    path.lineTo(40, 28);
    path.lineTo(48, 36);
    // The tab on the left is 8 units higher than the rest of the top edge, joined to it by the
    // slope from 40 to 48.
    path.lineTo(88, 36);
    path.lineTo(88, 80);
    path.lineTo(12, 80);
    path.closeSubpath();
    Stroke(p, c, path, 7);
}
void Trash(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{20, 28}, {80, 28}}, 7);
    Polyline(p, c, {{40, 28}, {42, 18}, {58, 18}, {60, 28}}, 6);
    // Left open at the top, where the lid line at y = 28 closes it.
    QPainterPath body;
    body.moveTo(27, 28);
    body.lineTo(32, 84);
    body.lineTo(68, 84);
    body.lineTo(73, 28);
    Stroke(p, c, body, 7);
    Polyline(p, c, {{44, 42}, {44, 70}}, 5);
    Polyline(p, c, {{56, 42}, {56, 70}}, 5);
}
// Shared by Lock and Unlock, which differ only in where the right leg of the shackle ends.
void LockBody(QPainter& p, const QColor& c, bool bOpen)
{
    QPainterPath shackle;
    shackle.moveTo(34, 46);
    shackle.lineTo(34, 32);
    // Qt measures angles counter-clockwise from three o'clock, so a sweep of -180 from 180 runs
    // from the left over the top to the right.
    shackle.arcTo(QRectF(34, 16, 32, 32), 180, -180);
    // Closed, the leg runs down to the body's top edge at 46. Open, it turns back up to 26 and
    // leaves a gap above the body.
    shackle.lineTo(66, bOpen ? 26 : 46);
    Stroke(p, c, shackle, 7);
    QPainterPath body;
    // Filled after the shackle is stroked, so the body covers the lower ends of its legs.
    body.addRoundedRect(QRectF(24, 46, 52, 40), 6, 6);
    FillPath(p, c, body);
}
void Lock(QPainter& p, const QColor& c)
{
    LockBody(p, c, false);
}
void Unlock(QPainter& p, const QColor& c)
{
    LockBody(p, c, true);
}
void Phone(QPainter& p, const QColor& c)
{
    p.setPen(Line(c, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(30, 10, 40, 80), 8, 8);
    // A short bar near the lower edge, inside the outline that ends at y = 90.
    Polyline(p, c, {{44, 80}, {56, 80}}, 5);
}
void Share(QPainter& p, const QColor& c)
{
    // The line ends lie inside the discs drawn below, so their caps do not show.
    Polyline(p, c, {{68, 26}, {32, 50}, {68, 74}}, 6);
    for (const QPointF& center : {QPointF(70, 24), QPointF(30, 50), QPointF(70, 76)}) {
        FillPath(p, c, [center] {
            QPainterPath d;
            d.addEllipse(center, 11, 11);
            return d;
        }());
    }
}
void Refresh(QPainter& p, const QColor& c)
{
    QPainterPath arc;
    // arcMoveTo goes to the start of the arc without drawing; arcTo alone would add a line from
    // the origin.
    arc.arcMoveTo(QRectF(20, 20, 60, 60), 60);
    // From 60 degrees counter-clockwise to 340, which leaves a gap of 80 degrees on the right.
    arc.arcTo(QRectF(20, 20, 60, 60), 60, 280);
    Stroke(p, c, arc, 8);
    QPainterPath head;
    // The triangle covers the arc's start, which lies near (65, 24), so the arc's round cap is
    // hidden beneath the arrowhead.
    head.moveTo(64, 12);
    head.lineTo(78, 30);
    head.lineTo(56, 34);
    head.closeSubpath();
    FillPath(p, c, head);
}
void Clock(QPainter& p, const QColor& c)
{
    p.setPen(Line(c, 7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 36, 36);
    // Both hands are one line bent at the centre, so their joint is rounded without a separate
    // dot.
    Polyline(p, c, {{50, 28}, {50, 50}, {66, 60}}, 7);
}
void Star(QPainter& p, const QColor& c)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Even steps are the five tips, odd steps the notches between them.
        const qreal dRadius = (i % 2 == 0) ? 40 : 17;
        // Starts straight up and advances 36 degrees per point: step 0 gives (50, 12), step 1
        // about (40, 38).
        const qreal dAngle = M_PI / 2 + i * M_PI / 5;
        // The sine is subtracted because y grows downwards. The centre is at 52 since a
        // five-pointed star reaches less far down than up: here from 12 to about 84.
        const QPointF point(50 + dRadius * std::cos(dAngle), 52 - dRadius * std::sin(dAngle));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    FillPath(p, c, path);
}
void Photo(QPainter& p, const QColor& c)
{
    p.setPen(Line(c, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(14, 22, 72, 56), 6, 6);
    // The ridge stays between x = 18 and 82, within the frame's sides at 14 and 86.
    Polyline(p, c, {{18, 72}, {40, 48}, {56, 64}, {66, 54}, {82, 70}}, 6);
    Dot(p, c, QPointF(64, 38), 6);
}
void Video(QPainter& p, const QColor& c)
{
    p.setPen(Line(c, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12, 30, 54, 40), 6, 6);
    QPainterPath lens;
    // The narrow end starts at x = 66, the right edge of the body, so that the two parts touch.
    lens.moveTo(66, 46);
    lens.lineTo(88, 32);
    lens.lineTo(88, 68);
    lens.lineTo(66, 54);
    lens.closeSubpath();
    FillPath(p, c, lens);
}
void Music(QPainter& p, const QColor& c)
{
    // Two stems and the slanting beam in a single stroke.
    Polyline(p, c, {{40, 72}, {40, 22}, {76, 14}, {76, 64}}, 7);
    FillPath(p, c, [] {
        QPainterPath d;
        // The heads reach x = 42 and 78, just past the stems at 40 and 76, and so stay attached to
        // them.
        d.addEllipse(QPointF(31, 74), 11, 9);
        d.addEllipse(QPointF(67, 66), 11, 9);
        return d;
    }());
}
void Message(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(12, 18, 76, 52), 14, 14);
    QPainterPath tail;
    tail.moveTo(30, 66);
    tail.lineTo(24, 86);
    tail.lineTo(48, 68);
    // united merges the two areas. Added to one path instead, their overlap would be left empty by
    // the default odd-even fill.
    FillPath(p, c, path.united(tail));
}
void Chat(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.addEllipse(QRectF(12, 16, 64, 50));
    QPainterPath tail;
    tail.moveTo(22, 56);
    tail.lineTo(16, 80);
    tail.lineTo(40, 64);
    // Stroking the union draws only the outer contour, with no line between the bubble and its
    // tail.
    Stroke(p, c, path.united(tail), 7);
    for (qreal x : {30.0, 44.0, 58.0}) {
        FillPath(p, c, [x] {
            QPainterPath d;
            d.addEllipse(QPointF(x, 41), 4, 4);
            return d;
        }());
    }
}
void Contact(QPainter& p, const QColor& c)
{
    Dot(p, c, QPointF(50, 34), 17);
    QPainterPath body;
    body.moveTo(18, 88);
    // The curve's highest point is (2 * 88 + 6 * 54) / 8 = 62.5, so the shoulders stay clear of
    // the head, which ends at 51.
    body.cubicTo(18, 54, 82, 54, 82, 88);
    body.closeSubpath();
    FillPath(p, c, body);
}
void Call(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(24, 14);
    path.lineTo(38, 14);
    path.lineTo(44, 32);
    path.lineTo(34, 40);
    path.cubicTo(40, 54, 46, 60, 60, 66);
    path.lineTo(68, 56);
    path.lineTo(86, 62);
    path.lineTo(86, 76);
    path.cubicTo(86, 82, 80, 88, 72, 86);
    path.cubicTo(40, 80, 20, 60, 14, 28);
    // Ends at the starting point, which closes the outline without closeSubpath.
    path.cubicTo(12, 20, 18, 14, 24, 14);
    FillPath(p, c, path);
}
void Note(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(20, 12);
    path.lineTo(64, 12);
    // The slanted top right corner leaves the sheet's right edge at x = 80, beyond the ends of the
    // text lines.
    path.lineTo(80, 28);
    path.lineTo(80, 88);
    path.lineTo(20, 88);
    path.closeSubpath();
    Stroke(p, c, path, 6);
    for (qreal y : {40.0, 54.0, 68.0}) {
        Polyline(p, c, {{32, y}, {68, y}}, 5);
    }
}
void Calendar(QPainter& p, const QColor& c)
{
    p.setPen(Line(c, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(14, 20, 72, 66), 6, 6);
    FillPath(p, c, [] {
        QPainterPath d;
        // Fills the top of the frame as a heading band; the two pegs share its colour and show
        // only where they rise above it.
        d.addRect(QRectF(14, 20, 72, 16));
        return d;
    }());
    Polyline(p, c, {{34, 12}, {34, 26}}, 6);
    Polyline(p, c, {{66, 12}, {66, 26}}, 6);
    for (int i = 0; i < 6; ++i) {
        // Three columns and two rows: i = 4 gives column 1 and row 1, thus the centre (50, 70).
        const QPointF center(30 + (i % 3) * 20, 52 + (i / 3) * 18);
        FillPath(p, c, [center] {
            QPainterPath d;
            d.addRect(QRectF(center - QPointF(5, 5), QSizeF(10, 10)));
            return d;
        }());
    }
}
void Globe(QPainter& p, const QColor& c)
{
    p.setPen(Line(c, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 38, 38);
    // A narrower ellipse with the same centre and height, touching the outer circle at top and
    // bottom as a meridian.
    p.drawEllipse(QPointF(50, 50), 16, 38);
    Polyline(p, c, {{12, 50}, {88, 50}}, 5);
}
void Bookmark(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(26, 12);
    path.lineTo(74, 12);
    path.lineTo(74, 88);
    // The notch in the lower edge rises to y = 68 in the middle.
    path.lineTo(50, 68);
    path.lineTo(26, 88);
    path.closeSubpath();
    FillPath(p, c, path);
}
void Mic(QPainter& p, const QColor& c)
{
    FillPath(p, c, [] {
        QPainterPath d;
        // The corner radius is half the width, which rounds both ends fully.
        d.addRoundedRect(QRectF(36, 10, 28, 50), 14, 14);
        return d;
    }());
    QPainterPath arc;
    arc.arcMoveTo(QRectF(24, 24, 52, 48), 180);
    // A positive sweep from 180 passes below the capsule. Its lowest point is (50, 72), where the
    // stem begins.
    arc.arcTo(QRectF(24, 24, 52, 48), 180, 180);
    Stroke(p, c, arc, 6);
    Polyline(p, c, {{50, 72}, {50, 88}}, 6);
    Polyline(p, c, {{36, 88}, {64, 88}}, 6);
}
void App(QPainter& p, const QColor& c)
{
    for (int i = 0; i < 4; ++i) {
        // Cells of 30 at a pitch of 38 leave gaps of 8 and fill 16 to 84: i = 3 starts at (54,
        // 54).
        const QRectF cell(16 + (i % 2) * 38, 16 + (i / 2) * 38, 30, 30);
        FillPath(p, c, [cell] {
            QPainterPath d;
            d.addRoundedRect(cell, 7, 7);
            return d;
        }());
    }
}
void File(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(22, 10);
    path.lineTo(60, 10);
    path.lineTo(80, 30);
    path.lineTo(80, 90);
    path.lineTo(22, 90);
    path.closeSubpath();
    Stroke(p, c, path, 6);
    // Together with the slanted corner of the outline this forms the small folded triangle.
    Polyline(p, c, {{60, 10}, {60, 30}, {80, 30}}, 6);
}
void Cache(QPainter& p, const QColor& c)
{
    for (qreal y : {22.0, 44.0, 66.0}) {
        // Set again in each round, because FillPath leaves no pen and a solid brush; otherwise the
        // second and third boxes would be filled and hide their dots.
        p.setPen(Line(c, 6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(16, y, 68, 16), 4, 4);
        FillPath(p, c, [y] {
            QPainterPath d;
            d.addEllipse(QPointF(28, y + 8), 3, 3);
            return d;
        }());
    }
}
void Broom(QPainter& p, const QColor& c)
{
    // The handle ends on the head's slanting upper edge, which passes y = 51 at x = 50.
    Polyline(p, c, {{76, 12}, {50, 50}}, 8);
    QPainterPath head;
    head.moveTo(40, 44);
    head.lineTo(60, 58);
    head.lineTo(44, 88);
    head.lineTo(14, 70);
    head.closeSubpath();
    FillPath(p, c, head);
}
void Shield(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(50, 10);
    path.lineTo(84, 22);
    // The two curves mirror each other about x = 50 and meet in the point at the bottom.
    path.cubicTo(84, 56, 70, 78, 50, 90);
    path.cubicTo(30, 78, 16, 56, 16, 22);
    path.closeSubpath();
    Stroke(p, c, path, 7);
    Polyline(p, c, {{34, 50}, {46, 62}, {66, 40}}, 7);
}
void Usb(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{50, 14}, {50, 86}}, 7);
    Polyline(p, c, {{50, 62}, {30, 48}, {30, 36}}, 6);
    Polyline(p, c, {{50, 52}, {70, 40}, {70, 30}}, 6);
    FillPath(p, c, [] {
        QPainterPath d;
        // The three end pieces can share one path because they do not overlap.
        d.addEllipse(QPointF(50, 84), 8, 8);
        d.addRect(QRectF(25, 26, 10, 10));
        d.addEllipse(QPointF(70, 26), 6, 6);
        return d;
    }());
}
void Link(QPainter& p, const QColor& c)
{
    p.setPen(Line(c, 7));
    p.setBrush(Qt::NoBrush);
    p.save();
    // With the origin moved to the grid's centre, the rotation turns the links in place; the inner
    // save and restore undo both.
    p.translate(50, 50);
    p.rotate(-45);
    // Each link is 44 long, and they overlap by 8 units around the centre. The radius of 12 is
    // half their height, so the ends are round.
    p.drawRoundedRect(QRectF(-40, -12, 44, 24), 12, 12);
    p.drawRoundedRect(QRectF(-4, -12, 44, 24), 12, 12);
    p.restore();
}
void Play(QPainter& p, const QColor& c)
{
    QPainterPath path;
    // The triangle's box is centred on x = 56, but its centre of mass is near 49, so it looks
    // centred.
    path.moveTo(34, 22);
    path.lineTo(78, 50);
    path.lineTo(34, 78);
    path.closeSubpath();
    FillPath(p, c, path);
}
void Stop(QPainter& p, const QColor& c)
{
    FillPath(p, c, [] {
        QPainterPath d;
        d.addRoundedRect(QRectF(28, 28, 44, 44), 5, 5);
        return d;
    }());
}
void Mail(QPainter& p, const QColor& c)
{
    p.setPen(Line(c, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12, 24, 76, 52), 5, 5);
    // The flap starts just inside the frame's upper corners and dips to the middle.
    Polyline(p, c, {{14, 28}, {50, 54}, {86, 28}}, 6);
}
void Cookie(QPainter& p, const QColor& c)
{
    p.setPen(Line(c, 7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 36, 36);
    for (const QPointF& point : {QPointF(38, 38), QPointF(60, 44), QPointF(44, 62), QPointF(62, 64)}) {
        FillPath(p, c, [point] {
            QPainterPath d;
            d.addEllipse(point, 5, 5);
            return d;
        }());
    }
}
void Attachment(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(64, 30);
    path.lineTo(64, 70);
    // Clockwise from the right through the bottom to the left; arcTo first adds the short line
    // from y = 70 to the arc's start at 72.
    path.arcTo(QRectF(36, 58, 28, 28), 0, -180);
    path.lineTo(36, 22);
    // The upper turn is 20 wide against 28 below, so the wire comes down at x = 56, inside the
    // outer leg at 64.
    path.arcTo(QRectF(36, 8, 20, 20), 180, -180);
    path.lineTo(56, 64);
    Stroke(p, c, path, 6);
}
void Compress(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{50, 10}, {50, 40}}, 7);
    // The tips stop at 40 and 60, ten units either side of the middle line, so the arrows do not
    // run into it.
    Polyline(p, c, {{38, 28}, {50, 40}, {62, 28}}, 7);
    Polyline(p, c, {{50, 90}, {50, 60}}, 7);
    Polyline(p, c, {{38, 72}, {50, 60}, {62, 72}}, 7);
    Polyline(p, c, {{18, 50}, {82, 50}}, 7);
}
void Export(QPainter& p, const QColor& c)
{
    Polyline(p, c, {{50, 62}, {50, 14}}, 7);
    Polyline(p, c, {{34, 30}, {50, 14}, {66, 30}}, 7);
    // The tray's upper edge is left open between 24 and 76 for the arrow's shaft.
    Polyline(p, c, {{24, 48}, {16, 48}, {16, 86}, {84, 86}, {84, 48}, {76, 48}}, 7);
}

struct GlyphEntry
{
    const char* pName;
    GlyphFunction pDraw;
};

// The size has to match the entries: too small does not compile, too large leaves trailing entries
// with null pointers. The order is the one Names returns.
constexpr std::array<GlyphEntry, 53> kGlyphs = {{
    {"check", Check},
    {"cross", Cross},
    {"close", Close},
    {"minimize", Minimize},
    {"maximize", Maximize},
    {"menu", Menu},
    {"warning", Warning},
    {"info", Info},
    {"question", Question},
    {"error", Error},
    {"success", Success},
    {"plus", Plus},
    {"minus", Minus},
    {"left", Left},
    {"right", Right},
    {"up", Up},
    {"down", Down},
    {"search", Search},
    {"folder", Folder},
    {"trash", Trash},
    {"lock", Lock},
    {"unlock", Unlock},
    {"phone", Phone},
    {"share", Share},
    {"refresh", Refresh},
    {"clock", Clock},
    {"star", Star},
    {"photo", Photo},
    {"video", Video},
    {"music", Music},
    {"message", Message},
    {"chat", Chat},
    {"contact", Contact},
    {"call", Call},
    {"note", Note},
    {"calendar", Calendar},
    {"globe", Globe},
    {"bookmark", Bookmark},
    {"mic", Mic},
    {"app", App},
    {"file", File},
    {"cache", Cache},
    {"broom", Broom},
    {"shield", Shield},
    {"usb", Usb},
    {"link", Link},
    {"play", Play},
    {"stop", Stop},
    {"mail", Mail},
    {"cookie", Cookie},
    {"attachment", Attachment},
    {"compress", Compress},
    {"export", Export},
}};

const GlyphEntry* Find(const QString& strName)
{
    for (const GlyphEntry& entry : kGlyphs) {
        // The comparison is exact, including case, so Check does not find check.
        if (strName == QLatin1String(entry.pName)) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

bool CGlyphPainter::IsKnown(const QString& strName)
{
    return Find(strName) != nullptr;
}

QStringList CGlyphPainter::Names()
{
    QStringList names;
    for (const GlyphEntry& entry : kGlyphs) {
        names << entry.pName;
    }
    return names;
}

bool CGlyphPainter::Draw(QPainter& painter, const QString& strName, const QRectF& rect, const QColor& color)
{
    const GlyphEntry* pEntry = Find(strName);
    // An unknown name returns before the painter is touched.
    if (!pEntry) {
        return false;
    }
    const qreal dSide = std::min(rect.width(), rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved before scaling, so the offset counts in the caller's units: a 200 x 50 rectangle at
    // the origin gives a side of 50, a corner at (75, 0) and a scale of 0.5.
    painter.translate(rect.center() - QPointF(dSide / 2, dSide / 2));
    painter.scale(dSide / 100.0, dSide / 100.0);
    pEntry->pDraw(painter, color);
    // Undoes the mapping, the antialiasing hint and the pen and brush left by the glyph.
    painter.restore();
    return true;
}
