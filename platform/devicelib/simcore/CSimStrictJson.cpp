/*
 * Walks a JSON text once from front to back and reports whether it follows the strict grammar,
 * building no values. The scanner keeps one position that its reading steps move forward, and a
 * stack of open brackets in place of recursion. Each step returns false on the first fault, and
 * that result is passed straight up, so the position and reason recorded at that moment become the
 * caller's offset and message.
 */
#include "CSimStrictJson.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

// ASCII that stands for itself inside a string.
bool IsPlainTextByte(char c)
{
    // Plain char may be signed, which would make bytes from 0x80 up negative and spoil the range
    // test.
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
}

// Reads one document; every step leaves `m_nPos` after what it accepted.
class CScanner
{
public:
    explicit CScanner(const QByteArray& json)
        : m_pText(json.constData()), m_nSize(static_cast<size_t>(json.size()))
    {
    }

    // In {"a":[1]} Value() opens '{', reads the name, opens '[' and reads 1. The inner loop then
    // pops ']' and '}', finds the stack empty and requires the end of the text.
    bool Run()
    {
        // The containers open at the current position, innermost last: '{' or '['.
        std::vector<char> open;
        SkipBlanks();
        while (true) {
            if (!Value(open))
                return false;
            // After a value: close containers, or go on to the next member or element.
            while (true) {
                SkipBlanks();
                if (open.empty())
                    return AtEnd() || Fail("text after the value");
                if (Peek() == Closer(open.back())) {
                    ++m_nPos;
                    open.pop_back();
                    continue;
                }
                if (Peek() != ',')
                    return Fail("expected ',' or a closing bracket");
                ++m_nPos;
                SkipBlanks();
                // After a comma something must follow: {"a":1,} fails here at offset 7 for want of
                // a name, and [1,] fails in Value() at the bracket.
                if (open.back() == '{' && !Member())
                    return false;
                break;
            }
        }
    }

    size_t Position() const { return m_nPos; }
    const char* Why() const { return m_pWhy; }

private:
    static char Closer(char opener) { return opener == '{' ? '}' : ']'; }

    // One value; a container is opened and its first member or element begun, or closed at once
    // when empty.
    bool Value(std::vector<char>& open)
    {
        while (true) {
            switch (Peek()) {
            case '{':
            case '[': {
                const char opener = Peek();
                ++m_nPos;
                SkipBlanks();
                // An empty container is complete at once and is never pushed, so the caller sees
                // it as a finished value like a number or a string.
                if (Peek() == Closer(opener)) {
                    ++m_nPos;
                    return true;
                }
                open.push_back(opener);
                if (opener == '{' && !Member())
                    return false;
                // Goes round again for the first element or the first member's value. Deep nesting
                // costs one byte of the vector per level instead of a stack frame.
                continue;
            }
            case '"':
                return String();
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            default:
                // Whatever starts no other value lands here, the end of the text included;
                // Number() then tells "unexpected character" from "unexpected end".
                return Number();
            }
        }
    }

    // A member's name and colon; the value follows.
    bool Member()
    {
        if (Peek() != '"')
            return Fail("expected a member name");
        if (!String())
            return false;
        SkipBlanks();
        if (Peek() != ':')
            return Fail("expected ':'");
        ++m_nPos;
        SkipBlanks();
        return true;
    }

    bool Number()
    {
        if (Peek() == '-')
            ++m_nPos;
        // A leading zero stands alone. For 01 the number ends after the 0, and the caller refuses
        // the 1 because it expects a comma, a bracket or the end.
        if (Peek() == '0') {
            ++m_nPos;
        } else if (!Digits()) {
            return Fail(m_nPos < m_nSize ? "unexpected character" : "unexpected end");
        }
        if (Peek() == '.') {
            ++m_nPos;
            // A point needs a digit after it, so "-2." fails here at offset 3.
            if (!Digits())
                return Fail("expected a digit after '.'");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_nPos;
            if (Peek() == '+' || Peek() == '-')
                ++m_nPos;
            if (!Digits())
                return Fail("expected a digit in the exponent");
        }
        return true;
    }

    bool Digits()
    {
        const size_t nStart = m_nPos;
        while (Peek() >= '0' && Peek() <= '9')
            ++m_nPos;
        // False when there was no digit at all; callers turn that into their own message.
        return m_nPos > nStart;
    }

    bool Word(const char* word)
    {
        // At the end of the text Peek() gives NUL, which matches no letter, so a cut-off "tru"
        // fails without reading past the buffer. Letters after the word, as in "truex", are left
        // for the caller to refuse.
        for (const char* p = word; *p; ++p, ++m_nPos)
            if (Peek() != *p)
                return Fail("unexpected character");
        return true;
    }

    // Called with the position on the opening quote, which it skips without looking. Member names
    // come through here too and obey the same rules as values.
    bool String()
    {
        ++m_nPos; // the opening quote
        while (m_nPos < m_nSize) {
            SkipPlainText();
            if (m_nPos >= m_nSize)
                break;
            const unsigned char c = static_cast<unsigned char>(m_pText[m_nPos]);
            if (c == '"') {
                ++m_nPos;
                return true;
            }
            if (c < 0x20)
                return Fail("control character in a string");
            if (c == '\\') {
                if (!Escape())
                    return false;
            } else if (c >= 0x80) {
                if (!Utf8Sequence())
                    return false;
            } else {
                ++m_nPos;
            }
        }
        return Fail("unterminated string");
    }

    bool Escape()
    {
        ++m_nPos;
        const char c = Peek();
        if (c == '"' || c == '\\' || c == '/' || c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't') {
            ++m_nPos;
            return true;
        }
        if (c != 'u')
            return Fail("invalid escape");
        ++m_nPos;
        for (int i = 0; i < 4; ++i, ++m_nPos) {
            const char h = Peek();
            if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F')))
                return Fail("invalid \\u escape");
        }
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes (no overlong form, no surrogate).
    bool Utf8Sequence()
    {
        // The lead byte sets how many bytes follow and the range of the first of them; later ones
        // are 0x80 to 0xBF. E2 82 AC passes with two more bytes. ED A0 80, a surrogate, fails at
        // A0 because the limit after ED is 9F, and C0 matches no lead range.
        const unsigned char lead = static_cast<unsigned char>(m_pText[m_nPos]);
        int nMore = 0;
        unsigned char nLow = 0x80;
        unsigned char nHigh = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            nMore = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            nMore = 2;
            nLow = lead == 0xE0 ? 0xA0 : 0x80;
            nHigh = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            nMore = 3;
            nLow = lead == 0xF0 ? 0x90 : 0x80;
            nHigh = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return Fail("invalid UTF-8");
        }
        ++m_nPos;
        for (int i = 0; i < nMore; ++i, ++m_nPos) {
            // A sequence cut off by the end of the text reads NUL here, which is below any lower
            // bound.
            const unsigned char c = static_cast<unsigned char>(Peek());
            if (c < (i == 0 ? nLow : 0x80) || c > (i == 0 ? nHigh : 0xBF))
                return Fail("invalid UTF-8");
        }
        return true;
    }

    // Most of a profile is plain text: taken eight bytes at a time while none of them is a quote,
    // a backslash, a control character or part of a longer UTF-8 sequence.
    void SkipPlainText()
    {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        constexpr uint64_t kHighs = 0x8080808080808080ULL;
        // Eight whole bytes must remain, or the copy below would read past the text.
        while (m_nPos + 8 <= m_nSize) {
            uint64_t word;
            std::memcpy(&word, m_pText + m_nPos, sizeof(word));
            const uint64_t quotes = word ^ (kOnes * '"');
            const uint64_t backslashes = word ^ (kOnes * '\\');
            // The XORs turn a quote or backslash byte into 0, and subtracting 1 from 0 sets its
            // high bit; subtracting 0x20 does the same for control bytes, so 0x1F becomes 0xFF
            // while a blank becomes 0. A borrow can mark a neighbouring byte too, but only beside
            // a real hit, so the test for zero stays exact.
            const uint64_t special = (word | ((word - kOnes * 0x20) & ~word) | ((quotes - kOnes) & ~quotes) |
                                      ((backslashes - kOnes) & ~backslashes)) &
                                     kHighs;
            if (special != 0)
                break;
            m_nPos += 8;
        }
        // Finishes byte by byte, up to the exact special byte in the word that stopped the loop,
        // or through the last few bytes.
        while (m_nPos < m_nSize && IsPlainTextByte(m_pText[m_nPos]))
            ++m_nPos;
    }

    void SkipBlanks()
    {
        while (m_nPos < m_nSize) {
            const char c = m_pText[m_nPos];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            ++m_nPos;
        }
    }

    // The byte at the position, or NUL at the end (a NUL inside the text is never valid either).
    char Peek() const { return m_nPos < m_nSize ? m_pText[m_nPos] : '\0'; }
    // Compares positions rather than testing for NUL, so a NUL byte after the value is still
    // refused as extra text.
    bool AtEnd() const { return m_nPos >= m_nSize; }

    // Leaves m_nPos where it is, because Check() reports it as the offset of the fault.
    bool Fail(const char* why)
    {
        m_pWhy = why;
        return false;
    }

    // Points into the caller's byte array, which has to outlive the scanner.
    const char* m_pText;
    size_t m_nSize;
    size_t m_nPos = 0;
    const char* m_pWhy = "";
};

} // namespace

// Either output pointer may be null, and neither target is written on success.
bool CSimStrictJson::Check(const QByteArray& json, qint64* pOffset, QString* pWhy)
{
    CScanner scanner(json);
    if (scanner.Run())
        return true;
    if (pOffset)
        *pOffset = static_cast<qint64>(scanner.Position());
    if (pWhy)
        *pWhy = QString::fromLatin1(scanner.Why());
    return false;
}
