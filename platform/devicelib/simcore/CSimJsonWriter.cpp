#include "CSimJsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>

namespace
{
// Whole numbers below this are written as integers; a double holds them exactly.
constexpr double kExactWhole = 9007199254740992.0;     // 2^53
constexpr double kUnsigned64 = 18446744073709551616.0; // 2^64

char HexDigit(unsigned nValue)
{
    return static_cast<char>(nValue < 10 ? '0' + nValue : 'a' + nValue - 10);
}

class CPieces
{
public:
    CPieces(const CSimJsonWriter::Sink& sink, int nPieceBytes) : m_sink(sink), m_nPieceBytes(nPieceBytes)
    {
        m_buffer.resize(2 * nPieceBytes);
    }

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

bool WriteArray(const QJsonArray& array, CPieces& pieces)
{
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
