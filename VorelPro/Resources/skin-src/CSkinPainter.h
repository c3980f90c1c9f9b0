#pragma once

#include <vector>

#include <QImage>
#include <QString>

#include "CManifest.h"

// Draws one manifest picture in the skin's flat style: stills as QImage, animations as frames
// for a GIF. Used on the generator's one thread.
class CSkinPainter
{
public:
    static bool IsKnownKind(const QString& strKind);
    static bool IsAnimatedKind(const QString& strKind);
    // Empty when the item can be drawn, else why not (unknown kind or glyph, a still named .gif...).
    static QString Check(const SkinItem& item);

    static QImage DrawStill(const SkinItem& item);
    static std::vector<QImage> DrawFrames(const SkinItem& item);
    // The frame delay of an animated kind, in hundredths of a second.
    static int FrameDelay(const SkinItem& item);

    // Draws the item into strFolder under its name; false with strError set on failure.
    static bool Render(const SkinItem& item, const QString& strFolder, QString& strError);
};
