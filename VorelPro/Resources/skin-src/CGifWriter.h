#pragma once

#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>

// Writes looping GIF89a animations: one global palette shared by every frame, LZW-compressed
// frames, a transparent index for fully transparent pixels. Used on the generator's one thread.
class CGifWriter
{
public:
    // Frames must share one size; nDelayCs is the delay of each frame in hundredths of a second.
    static QByteArray Encode(const std::vector<QImage>& frames, int nDelayCs);
    static bool Write(const QString& strPath, const std::vector<QImage>& frames, int nDelayCs);

    // The LZW data of one frame's indexes, as GIF stores it (without the sub-block framing).
    static QByteArray CompressLzw(const QByteArray& indexes, int nMinCodeSize);
};
