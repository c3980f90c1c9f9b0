/*
 * Encodes a series of images as one looping GIF held in memory, and can store it in a file. Encode
 * converts the frames to 32-bit pixels, builds one CPalette from all of them, then writes the
 * header, the colour table and the loop block. After that each frame is turned into palette
 * indexes, compressed by CompressLzw and cut up by PutSubBlocks. The palette has to see every
 * frame before the first is written, because the colour table stands ahead of the image data.
 */
#include "CGifWriter.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <unordered_map>

#include <QFile>
#include <QHash>

namespace
{

constexpr int kPaletteSize = 256;
// The last palette slot is reserved for transparency, which leaves indexes 0 to 254 for colours.
constexpr int kTransparentIndex = 255;
// GIF codes are at most 12 bits wide, so the numbers end at 4095.
constexpr int kMaxCodes = 4096;

// Semi-transparent pixels are laid onto white, the page colour the animations are shown on.
QRgb Flatten(QRgb pixel)
{
    const int nAlpha = qAlpha(pixel);
    // Weighted by alpha: a black channel at alpha 128 becomes (0 * 128 + 255 * 127) / 255 = 127,
    // and alpha 255 leaves the channel as it is.
    auto mix = [nAlpha](int nChannel) { return (nChannel * nAlpha + 255 * (255 - nAlpha)) / 255; };
    return qRgb(mix(qRed(pixel)), mix(qGreen(pixel)), mix(qBlue(pixel)));
}

bool IsTransparent(QRgb pixel)
{
    // GIF pixels are either opaque or transparent, so alpha is cut here: 31 disappears, 32 is
    // blended onto white.
    return qAlpha(pixel) < 32;
}

// The most frequent colours of all frames; any other colour (the smooth edges) takes its
// nearest palette colour.
class CPalette
{
public:
    explicit CPalette(const std::vector<QImage>& frames)
    {
        // Colours are counted after flattening, the same form in which IndexOf looks them up.
        QHash<QRgb, int> counts;
        for (const QImage& frame : frames) {
            for (int y = 0; y < frame.height(); ++y) {
                const QRgb* pLine = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
                for (int x = 0; x < frame.width(); ++x) {
                    if (!IsTransparent(pLine[x])) {
                        ++counts[Flatten(pLine[x])];
                    }
                }
            }
        }
        std::vector<std::pair<int, QRgb>> byCount;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            byCount.emplace_back(it.value(), it.key());
        }
        // Most frequent first; equal counts by colour so the output does not depend on hashing.
        std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        for (const auto& entry : byCount) {
            // Stops at 255 colours, so no colour takes the transparent index and the cast to uchar
            // keeps its value.
            if (static_cast<int>(m_colors.size()) == kTransparentIndex) {
                break;
            }
            m_index.insert(entry.second, static_cast<uchar>(m_colors.size()));
            m_colors.push_back(entry.second);
        }
        // Taken before the padding below, so the nearest-colour search never picks one of the
        // black filler entries.
        m_nUsed = static_cast<int>(m_colors.size());
        // The header announces 256 entries, so the table is filled up to that size even when fewer
        // colours occur.
        m_colors.resize(kPaletteSize, qRgb(0, 0, 0));
    }

    uchar IndexOf(QRgb pixel)
    {
        if (IsTransparent(pixel)) {
            return kTransparentIndex;
        }
        const QRgb flat = Flatten(pixel);
        const auto found = m_index.constFind(flat);
        if (found != m_index.cend()) {
            return found.value();
        }
        int nBest = 0;
        int nBestDistance = INT_MAX;
        for (int i = 0; i < m_nUsed; ++i) {
            const int dr = qRed(flat) - qRed(m_colors[i]);
            const int dg = qGreen(flat) - qGreen(m_colors[i]);
            const int db = qBlue(flat) - qBlue(m_colors[i]);
            const int nDistance = dr * dr + dg * dg + db * db;
            // Strictly less: on a tie the lower index wins, which is the more frequent colour.
            if (nDistance < nBestDistance) {
                nBestDistance = nDistance;
                nBest = i;
            }
        }
        // The answer is remembered, so the palette is searched once for each distinct colour
        // rather than for each pixel.
        m_index.insert(flat, static_cast<uchar>(nBest));
        return static_cast<uchar>(nBest);
    }

    const std::vector<QRgb>& Colors() const { return m_colors; }

private:
    std::vector<QRgb> m_colors;
    QHash<QRgb, uchar> m_index;
    int m_nUsed = 0;
};

// Packs variable-width codes least significant bit first, as GIF wants.
class CBitWriter
{
public:
    void Put(int nCode, int nWidth)
    {
        // Fewer than 8 bits are left over between calls, so a 12-bit code brings the buffer to 19
        // bits at most, well within 32.
        m_nBuffer |= static_cast<quint32>(nCode) << m_nBits;
        m_nBits += nWidth;
        while (m_nBits >= 8) {
            m_data.append(static_cast<char>(m_nBuffer & 0xff));
            m_nBuffer >>= 8;
            m_nBits -= 8;
        }
    }

    QByteArray Finish()
    {
        // The last partial byte is padded with zero bits.
        if (m_nBits > 0) {
            m_data.append(static_cast<char>(m_nBuffer & 0xff));
        }
        return m_data;
    }

private:
    QByteArray m_data;
    quint32 m_nBuffer = 0;
    int m_nBits = 0;
};

// Low byte first, as GIF stores its numbers: 300 becomes 2c 01. Only the lower 16 bits are kept.
void PutWord(QByteArray& out, int nValue)
{
    out.append(static_cast<char>(nValue & 0xff));
    out.append(static_cast<char>((nValue >> 8) & 0xff));
}

// Each block carries its length in one byte, hence the limit of 255: 600 bytes become blocks of
// 255, 255 and 90. The zero length at the end closes the series.
void PutSubBlocks(QByteArray& out, const QByteArray& data)
{
    for (int nPos = 0; nPos < data.size(); nPos += 255) {
        const int nLength = std::min(255, data.size() - nPos);
        out.append(static_cast<char>(nLength));
        out.append(data.constData() + nPos, nLength);
    }
    out.append('\0');
}

} // namespace

// Replaces repeated runs by codes from a table that the decoder rebuilds while reading. With a
// code size of 8, the indexes 7 7 7 give 256 (clear), 7, 258 (the new code for 7 7) and 257 (end),
// each 9 bits wide.
QByteArray CGifWriter::CompressLzw(const QByteArray& indexes, int nMinCodeSize)
{
    const int nClear = 1 << nMinCodeSize;
    const int nEnd = nClear + 1;
    CBitWriter writer;
    std::unordered_map<quint32, int> table;
    int nNextCode = nEnd + 1;
    int nWidth = nMinCodeSize + 1;
    auto reset = [&] {
        table.clear();
        nNextCode = nEnd + 1;
        nWidth = nMinCodeSize + 1;
    };

    writer.Put(nClear, nWidth);
    if (indexes.isEmpty()) {
        writer.Put(nEnd, nWidth);
        return writer.Finish();
    }
    // Through uchar, because an index above 127 would be negative in a signed char and spoil the
    // key.
    int nPrefix = static_cast<uchar>(indexes.at(0));
    for (int i = 1; i < indexes.size(); ++i) {
        const int nSymbol = static_cast<uchar>(indexes.at(i));
        // The symbol takes the low 8 bits and the prefix code the bits above, so each pair has its
        // own key.
        const quint32 key = (static_cast<quint32>(nPrefix) << 8) | static_cast<quint32>(nSymbol);
        const auto found = table.find(key);
        if (found != table.end()) {
            nPrefix = found->second;
            continue;
        }
        writer.Put(nPrefix, nWidth);
        if (nNextCode < kMaxCodes) {
            table.emplace(key, nNextCode);
            // The decoder widens its codes once the next code no longer fits.
            if (nNextCode == (1 << nWidth) && nWidth < 12) {
                // With a code size of 8 the width starts at 9, and creating code 512 makes the
                // following codes 10 bits wide.
                ++nWidth;
            }
            ++nNextCode;
        } else {
            // The table is full. The clear code goes out at the old width, before reset narrows
            // it, and tells the decoder to start afresh as well.
            writer.Put(nClear, nWidth);
            reset();
        }
        // The symbol that did not fit the run begins the next one.
        nPrefix = nSymbol;
    }
    writer.Put(nPrefix, nWidth);
    writer.Put(nEnd, nWidth);
    return writer.Finish();
}

QByteArray CGifWriter::Encode(const std::vector<QImage>& frames, int nDelayCs)
{
    if (frames.empty()) {
        return QByteArray();
    }
    std::vector<QImage> argbFrames;
    for (const QImage& frame : frames) {
        // The scan lines are later read as QRgb, which needs 32-bit pixels with colours not
        // multiplied by alpha.
        argbFrames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
    }
    const int nWidth = argbFrames.front().width();
    const int nHeight = argbFrames.front().height();
    CPalette palette(argbFrames);

    QByteArray out("GIF89a");
    PutWord(out, nWidth);
    PutWord(out, nHeight);
    out.append(static_cast<char>(0xf7)); // global colour table of 256 entries, 8 bits per channel
    out.append('\0');                    // background colour index
    out.append('\0');                    // square pixels
    for (QRgb color : palette.Colors()) {
        out.append(static_cast<char>(qRed(color)));
        out.append(static_cast<char>(qGreen(color)));
        out.append(static_cast<char>(qBlue(color)));
    }
    // Loop for ever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
    PutWord(out, 0);
    out.append('\0');

    for (const QImage& frame : argbFrames) {
        // A frame of another size is cropped to the first one's; any area it lacks is filled with
        // transparent pixels.
        const QImage sized =
            frame.size() == QSize(nWidth, nHeight) ? frame : frame.copy(0, 0, nWidth, nHeight);
        out.append("\x21\xf9\x04", 3);
        out.append(static_cast<char>(0x09)); // restore to background, transparent index in use
        PutWord(out, nDelayCs);
        out.append(static_cast<char>(kTransparentIndex));
        out.append('\0');

        out.append(',');
        PutWord(out, 0);
        PutWord(out, 0);
        PutWord(out, nWidth);
        PutWord(out, nHeight);
        out.append('\0'); // no local colour table, not interlaced

        QByteArray indexes;
        indexes.reserve(nWidth * nHeight);
        for (int y = 0; y < nHeight; ++y) {
            const QRgb* pLine = reinterpret_cast<const QRgb*>(sized.constScanLine(y));
            for (int x = 0; x < nWidth; ++x) {
                indexes.append(static_cast<char>(palette.IndexOf(pLine[x])));
            }
        }
        // The LZW code size, which has to equal the argument given to CompressLzw.
        out.append('\x08');
        PutSubBlocks(out, CompressLzw(indexes, 8));
    }
    out.append(';');
    return out;
}

bool CGifWriter::Write(const QString& strPath, const std::vector<QImage>& frames, int nDelayCs)
{
    const QByteArray data = Encode(frames, nDelayCs);
    QFile file(strPath);
    // The file is opened only when there is data, so an empty frame list leaves an existing file
    // untouched.
    return !data.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(data) == data.size();
}
