#include "CSimJsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>

#include "CSimSideBySide.h"

namespace
{
// Whole numbers below this are written as integers; a double holds them exactly.
constexpr double kExactWhole = 9007199254740992.0;     // 2^53
constexpr double kUnsigned64 = 18446744073709551616.0; // 2^64
// An array of this many elements is written side by side, a few runs of elements at a time,
// each run of about kRunBytes of text; the first runs are short, to learn an element's size.
constexpr int64_t kSideBySideElements = 512;
constexpr int64_t kRunBytes = 512 * 1024;
constexpr int64_t kFirstRunElements = 16;
constexpr int kMostRuns = 8;
constexpr int kRunPieceBytes = 64 * 1024;

char HexDigit(unsigned nValue)
{
    return static_cast<char>(nValue < 10 ? '0' + nValue : 'a' + nValue - 10);
}

class CPieces
{
public:
    // A run's pieces write inside one element of an array written side by side: its own arrays
    // are written in one go.
    CPieces(const CSimJsonWriter::Sink& sink, int nPieceBytes, bool bRun = false)
        : m_sink(sink), m_nPieceBytes(nPieceBytes), m_bRun(bRun)
    {
        m_buffer.resize(2 * nPieceBytes);
    }

    bool IsRun() const { return m_bRun; }

    // Room for nBytes more at the cursor.
    char* Reserve(int nBytes)
    {
        if (m_nUsed + nBytes > m_buffer.size()) {
            if (!Flush())
                return nullptr;
            if (nBytes > m_buffer.size())
                m_buffer.resize(nBytes);
        }
        return m_buffer.data() + m_nUsed;
    }
    // Takes the bytes written at the cursor, handing on a full piece.
    bool Commit(const char* pEnd)
    {
        m_nUsed = static_cast<int>(pEnd - m_buffer.constData());
        return m_nUsed < m_nPieceBytes || Flush();
    }
    bool Append(const char* pData, int nSize)
    {
        char* pCursor = Reserve(nSize);
        if (!pCursor)
            return false;
        std::memcpy(pCursor, pData, static_cast<size_t>(nSize));
        return Commit(pCursor + nSize);
    }
    bool Append(char c) { return Append(&c, 1); }
    // A long text a piece at most at a time, so the pieces keep their size.
    bool AppendLong(const QByteArray& text)
    {
        for (int nAt = 0; nAt < text.size(); nAt += m_nPieceBytes)
            if (!Append(text.constData() + nAt, std::min(m_nPieceBytes, text.size() - nAt)))
                return false;
        return true;
    }
    bool Flush()
    {
        if (m_bRefused)
            return false;
        if (m_nUsed > 0)
            m_bRefused = !m_sink(QByteArray::fromRawData(m_buffer.constData(), m_nUsed));
        m_nUsed = 0;
        return !m_bRefused;
    }

private:
    const CSimJsonWriter::Sink& m_sink;
    const int m_nPieceBytes;
    const bool m_bRun;
    QByteArray m_buffer;
    int m_nUsed = 0;
    bool m_bRefused = false;
};

// As Qt writes a string: quote, backslash and control characters escaped, the rest as UTF-8, a
// lone surrogate as \uXXXX.
bool WriteString(const QString& text, CPieces& pieces)
{
    const int nLength = text.size();
    char* pCursor = pieces.Reserve(6 * nLength + 2);
    if (!pCursor)
        return false;
    *pCursor++ = '"';
    const ushort* pSource = text.utf16();
    const ushort* const pEnd = pSource + nLength;
    while (pSource != pEnd) {
        const unsigned nUnit = *pSource++;
        if (nUnit >= 0x20 && nUnit < 0x80 && nUnit != '"' && nUnit != '\\') {
            *pCursor++ = static_cast<char>(nUnit);
        } else if (nUnit < 0x80) {
            *pCursor++ = '\\';
            switch (nUnit) {
            case '"':
                *pCursor++ = '"';
                break;
            case '\\':
                *pCursor++ = '\\';
                break;
            case '\b':
                *pCursor++ = 'b';
                break;
            case '\f':
                *pCursor++ = 'f';
                break;
            case '\n':
                *pCursor++ = 'n';
                break;
            case '\r':
                *pCursor++ = 'r';
                break;
            case '\t':
                *pCursor++ = 't';
                break;
            default:
                *pCursor++ = 'u';
                *pCursor++ = '0';
                *pCursor++ = '0';
                *pCursor++ = HexDigit(nUnit >> 4);
                *pCursor++ = HexDigit(nUnit & 0xf);
            }
        } else if (nUnit < 0x800) {
            *pCursor++ = static_cast<char>(0xc0 | (nUnit >> 6));
            *pCursor++ = static_cast<char>(0x80 | (nUnit & 0x3f));
        } else if (QChar::isHighSurrogate(nUnit) && pSource != pEnd && QChar::isLowSurrogate(*pSource)) {
            const unsigned nCode = QChar::surrogateToUcs4(static_cast<ushort>(nUnit), *pSource++);
            *pCursor++ = static_cast<char>(0xf0 | (nCode >> 18));
            *pCursor++ = static_cast<char>(0x80 | ((nCode >> 12) & 0x3f));
            *pCursor++ = static_cast<char>(0x80 | ((nCode >> 6) & 0x3f));
            *pCursor++ = static_cast<char>(0x80 | (nCode & 0x3f));
        } else if (QChar::isSurrogate(nUnit)) {
            *pCursor++ = '\\';
            *pCursor++ = 'u';
            for (int nShift = 12; nShift >= 0; nShift -= 4)
                *pCursor++ = HexDigit((nUnit >> nShift) & 0xf);
        } else {
            *pCursor++ = static_cast<char>(0xe0 | (nUnit >> 12));
            *pCursor++ = static_cast<char>(0x80 | ((nUnit >> 6) & 0x3f));
            *pCursor++ = static_cast<char>(0x80 | (nUnit & 0x3f));
        }
    }
    *pCursor++ = '"';
    return pieces.Commit(pCursor);
}

// As Qt writes a number: a whole number within 64 bits in plain digits, any other in the
// shortest form that reads back the same, what is not finite as null.
bool WriteNumber(double dValue, CPieces& pieces)
{
    const double dAbs = std::fabs(dValue);
    if (dAbs < kExactWhole && dAbs == std::floor(dAbs)) {
        char* pCursor = pieces.Reserve(24);
        if (!pCursor)
            return false;
        const std::to_chars_result result =
            std::to_chars(pCursor, pCursor + 24, static_cast<long long>(dValue));
        return pieces.Commit(result.ptr);
    }
    if (!std::isfinite(dValue))
        return pieces.Append("null", 4);
    const bool bWhole = dAbs < kUnsigned64 && dAbs == std::floor(dAbs);
    const QByteArray text = QByteArray::number(dValue, bWhole ? 'f' : 'g', QLocale::FloatingPointShortest);
    return pieces.Append(text.constData(), text.size());
}

bool WriteValue(const QJsonValue& value, CPieces& pieces);

bool WriteObject(const QJsonObject& object, CPieces& pieces)
{
    if (!pieces.Append('{'))
        return false;
    bool bFirst = true;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if ((!bFirst && !pieces.Append(',')) || !WriteString(it.key(), pieces) || !pieces.Append(':') ||
            !WriteValue(it.value(), pieces))
            return false;
        bFirst = false;
    }
    return pieces.Append('}');
}

// Elements [nFirst, nEnd) joined by commas, as text of its own.
QByteArray RunText(const QJsonArray& array, int nFirst, int nEnd)
{
    QByteArray text;
    const CSimJsonWriter::Sink collect = [&text](const QByteArray& piece) {
        text.append(piece);
        return true;
    };
    CPieces run(collect, kRunPieceBytes, true);
    for (int i = nFirst; i < nEnd; ++i)
        if ((i > nFirst && !run.Append(',')) || !WriteValue(array.at(i), run))
            break;
    run.Flush();
    return text;
}

// The same text as one element after the other, made by a few threads at once and handed on in
// order: never more than a few runs are held as text.
bool WriteArraySideBySide(const QJsonArray& array, CPieces& pieces)
{
    if (!pieces.Append('['))
        return false;
    const int nCount = array.size();
    const int64_t nRunBytes = CSimSideBySide::SmallestRun(kRunBytes);
    const int nThreads = CSimSideBySide::Threads(kMostRuns, kMostRuns);
    std::vector<QByteArray> texts(static_cast<size_t>(nThreads));
    std::vector<int> bounds;
    int nDone = 0;
    int64_t nBytesDone = 0;
    while (nDone < nCount) {
        const int64_t nPerRun =
            nDone == 0 ? CSimSideBySide::SmallestRun(kFirstRunElements)
                       : std::clamp<int64_t>(nRunBytes * nDone / std::max<int64_t>(1, nBytesDone), 1, nCount);
        bounds.assign(1, nDone);
        while (int(bounds.size()) <= nThreads && bounds.back() < nCount)
            bounds.push_back(int(std::min<int64_t>(nCount, bounds.back() + nPerRun)));
        const int nRuns = int(bounds.size()) - 1;
        CSimSideBySide::Run(nRuns, [&](int nRun) {
            texts[size_t(nRun)] = RunText(array, bounds[size_t(nRun)], bounds[size_t(nRun) + 1]);
        });
        for (int nRun = 0; nRun < nRuns; ++nRun) {
            QByteArray& text = texts[size_t(nRun)];
            if ((bounds[size_t(nRun)] > 0 && !pieces.Append(',')) || !pieces.AppendLong(text))
                return false;
            nBytesDone += text.size();
            text.clear();
        }
        nDone = bounds.back();
    }
    return pieces.Append(']');
}

bool WriteArray(const QJsonArray& array, CPieces& pieces)
{
    if (!pieces.IsRun() && array.size() >= CSimSideBySide::SmallestRun(kSideBySideElements))
        return WriteArraySideBySide(array, pieces);
    if (!pieces.Append('['))
        return false;
    bool bFirst = true;
    for (const QJsonValue& element : array) {
        if ((!bFirst && !pieces.Append(',')) || !WriteValue(element, pieces))
            return false;
        bFirst = false;
    }
    return pieces.Append(']');
}

bool WriteValue(const QJsonValue& value, CPieces& pieces)
{
    switch (value.type()) {
    case QJsonValue::Object:
        return WriteObject(value.toObject(), pieces);
    case QJsonValue::Array:
        return WriteArray(value.toArray(), pieces);
    case QJsonValue::String:
        return WriteString(value.toString(), pieces);
    case QJsonValue::Double:
        return WriteNumber(value.toDouble(), pieces);
    case QJsonValue::Bool:
        return value.toBool() ? pieces.Append("true", 4) : pieces.Append("false", 5);
    default:
        return pieces.Append("null", 4);
    }
}
} // namespace

bool CSimJsonWriter::WriteCompact(const QJsonObject& root, const Sink& sink, int nPieceBytes)
{
    CPieces pieces(sink, std::max(1, nPieceBytes));
    return WriteObject(root, pieces) && pieces.Flush();
}

QByteArray CSimJsonWriter::CompactText(const QJsonObject& root)
{
    QByteArray text;
    WriteCompact(root, [&](const QByteArray& piece) {
        text.append(piece);
        return true;
    });
    return text;
}
