/*
 * Implements formatting, searching, splitting, number reading and UTF-8 conversion for narrow and
 * wide text. Most A and W pairs forward to one shared template, so a change there affects both
 * widths. The formatters build on two buffer functions that return memory the caller owns.
 * Conversions go one code point at a time through DecodeUtf8 and AppendUtf8, which share the rule
 * for what counts as a valid code point.
 */
#include "std_str.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "VerSringCompare.h"

namespace
{

// Starting room of a format buffer; longer output makes the buffer grow instead of overrunning it.
constexpr size_t kFormatCapacity = 2048;
// Wide formatting cannot tell how much room it needs, so growing stops here.
constexpr size_t kWideFormatLimit = 16 * 1024 * 1024;

size_t calcVariedParamSize()
{
    return kFormatCapacity;
}
size_t calcVariedParamSizeW()
{
    return kFormatCapacity;
}

// Returns -1 for anything but a hex digit, which callers can tell from the values 0 to 15.
int HexChar2dec(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Works on its own upper-cased copies. Only the sign of the result carries meaning: "abc" against
// "ABCD" agrees over three characters, and the shorter text then sorts first with -1.
template <typename TString> int CompareNoCase(TString first, TString second)
{
    STD_ToUpper(first);
    STD_ToUpper(second);
    const size_t n = first.size() < second.size() ? first.size() : second.size();
    int result = 0;
    if (n > 0) {
        // memcmp compares bytes as unsigned, so bytes of 0x80 and above sort after ASCII even
        // where char is signed.
        if constexpr (sizeof(typename TString::value_type) == 1)
            result = std::memcmp(first.data(), second.data(), n);
        else
            result = std::wmemcmp(first.data(), second.data(), n);
    }
    if (result != 0)
        return result;
    if (first.size() < second.size())
        return -1;
    return first.size() > second.size() ? 1 : 0;
}

template <typename TString> void ReplaceAll(TString& text, const TString& search, const TString& replacement)
{
    // An empty search text would match everywhere without end.
    if (search.empty() || search == replacement)
        return;
    size_t pos = 0;
    while ((pos = text.find(search, pos)) != TString::npos) {
        text.replace(pos, search.size(), replacement);
        // Stepping over the inserted text keeps it from being searched again; replacing "a" with
        // "aa" would otherwise not end.
        pos += replacement.size();
    }
}

// Each character of delimiters separates on its own; the string is not matched as a whole. Empty
// fields are kept, so "a||b" split at "|" gives "a", "" and "b". The result has at least one
// field, even for empty text.
template <typename TString, typename TChar>
void Split(const TString& text, const TChar* delimiters, std::vector<TString>& fields)
{
    fields.clear();
    const TString set = delimiters ? TString(delimiters) : TString();
    if (set.empty() || text.find_first_of(set) == TString::npos) {
        fields.push_back(text);
        return;
    }
    size_t begin = 0;
    for (;;) {
        const size_t end = text.find_first_of(set, begin);
        if (end == TString::npos) {
            // When the text ends in a delimiter, begin equals the size here and substr yields the
            // final empty field.
            fields.push_back(text.substr(begin));
            return;
        }
        fields.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

template <typename TString> TString Join(const std::vector<TString>& texts, const TString& separator)
{
    TString result;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            result += separator;
        result += texts[i];
    }
    return result;
}

// Strips spaces only; tabs and line breaks stay.
template <typename TString> void TrimBlanks(TString& text)
{
    if (text.empty())
        return;
    const size_t first = text.find_first_not_of(' ');
    if (first == TString::npos) {
        text.clear();
        return;
    }
    text.erase(0, first);
    // A character other than a space is known to exist at this point, so the search cannot fail.
    text.erase(text.find_last_not_of(' ') + 1);
}

// Returns the trimmed text between the first begin marker at or after start and the next end
// marker. "a[ x ]b" with "[" and "]" finds them at 1 and 5, cuts " x " and returns "x". A missing
// marker and an empty middle both give empty text, so the caller cannot tell them apart.
template <typename TString>
TString MidStr(const TString& text, const TString& begin, const TString& end, int start)
{
    if (begin.empty() || end.empty() || start < 0)
        return TString();
    const size_t open = text.find(begin, static_cast<size_t>(start));
    if (open == TString::npos)
        return TString();
    const size_t from = open + begin.size();
    const size_t close = text.find(end, from);
    if (close == TString::npos)
        return TString();
    TString result = text.substr(from, close - from);
    TrimBlanks(result);
    return result;
}

// Empty text, a sign, a blank or a decimal point makes this false, so "-1" is not a number here.
template <typename TString> bool AllDigits(const TString& text)
{
    if (text.empty())
        return false;
    for (auto c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Needed where long is wider than int: 3000000000 would otherwise not fit and comes back as
// INT_MAX.
int ClampToInt(long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// Describes one UTF-8 sequence length: a lead byte belongs to the form when its bits under ucMask
// equal ucLead. nLength counts the lead byte too.
struct Utf8Form
{
    unsigned char ucMask;
    unsigned char ucLead;
    size_t nLength;
    // Smallest code point that needs this length; a lower decoded value is an overlong encoding
    // and gets rejected.
    char32_t cMinimum;
};

constexpr char32_t kReplacement = 0xFFFD;
constexpr Utf8Form kUtf8Forms[] = {
    {0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

// Surrogates, 0xD800 to 0xDFFF, are reserved for UTF-16 and are not characters by themselves.
bool IsScalarValue(char32_t cp)
{
    return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

// Splits the code point into groups of six bits, lowest group last. 0x20AC takes three bytes:
// 0xE0|0x2, 0x80|0x02 and 0x80|0x2C, which is E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (!IsScalarValue(cp))
        cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at pos and moves pos past it; a malformed sequence yields U+FFFD for its
// first byte only, so decoding always makes progress.
char32_t DecodeUtf8(const std::string& text, size_t& pos)
{
    // pos must lie inside the text; callers check this before each call.
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    for (const Utf8Form& form : kUtf8Forms) {
        if ((lead & form.ucMask) != form.ucLead)
            continue;
        // Keeps the payload bits of the lead byte. For E2 82 AC that is 2, and the loop then forms
        // 0x82 and finally 0x20AC.
        char32_t cp = lead & static_cast<unsigned char>(~form.ucMask);
        // Checked before the loop so that a sequence cut off by the end of the text is not read
        // past it.
        bool valid = pos + form.nLength <= text.size();
        for (size_t i = 1; valid && i < form.nLength; ++i) {
            const unsigned char next = static_cast<unsigned char>(text[pos + i]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // C0 80 decodes to 0, below the minimum of 0x80, so it is refused; the two bytes then
        // yield one U+FFFD each.
        valid = valid && cp >= form.cMinimum && IsScalarValue(cp);
        pos += valid ? form.nLength : 1;
        return valid ? cp : kReplacement;
    }
    // Reached for a stray continuation byte such as 0x82 and for lead bytes from 0xF8 up, which
    // match no form.
    ++pos;
    return kReplacement;
}

} // namespace

// Returns a new[] buffer that the caller must release with delete[]. It is zero-filled, so a null
// format yields empty text rather than a null pointer.
char* STD_FormatArgBufferA(char const* format, va_list args)
{
    size_t capacity = calcVariedParamSize() + 1;
    char* buffer = new char[capacity]();
    if (!format)
        return buffer;
    va_list copy;
    // Formatting uses up a va_list, so each pass gets its own copy and args stays usable for the
    // second one.
    va_copy(copy, args);
    const int needed = std::vsnprintf(buffer, capacity, format, copy);
    va_end(copy);
    if (needed < 0) {
        // A negative count is a conversion error, after which the buffer content cannot be relied
        // on.
        buffer[0] = '\0';
    } else if (static_cast<size_t>(needed) >= capacity) {
        delete[] buffer;
        // needed leaves out the terminator. With a capacity of 2049, a length of 2048 still fits,
        // and 2049 leads to a second buffer of 2050.
        capacity = static_cast<size_t>(needed) + 1;
        buffer = new char[capacity]();
        va_copy(copy, args);
        std::vsnprintf(buffer, capacity, format, copy);
        va_end(copy);
    }
    return buffer;
}

// Ownership is as in the narrow version, but the size is found by trying again with four times the
// room.
wchar_t* STD_FormatArgBufferW(wchar_t const* format, va_list args)
{
    size_t capacity = calcVariedParamSizeW() + 1;
    for (;;) {
        wchar_t* buffer = new wchar_t[capacity]();
        if (!format)
            return buffer;
        va_list copy;
        va_copy(copy, args);
        const int written = std::vswprintf(buffer, capacity, format, copy);
        va_end(copy);
        if (written >= 0)
            return buffer;
        // -1 means either no room or a conversion failure; only the first is worth another try.
        if (capacity >= kWideFormatLimit) {
            buffer[0] = L'\0';
            return buffer;
        }
        delete[] buffer;
        capacity *= 4;
    }
}

std::string STD_FormatA(char const* format, ...)
{
    std::string result;
    if (!format)
        return result;
    va_list args;
    va_start(args, format);
    char* buffer = STD_FormatArgBufferA(format, args);
    va_end(args);
    // Copying from a plain pointer stops at the first zero character, even if formatting wrote
    // more after it.
    result = buffer;
    delete[] buffer;
    return result;
}

std::wstring STD_FormatW(wchar_t const* format, ...)
{
    std::wstring result;
    if (!format)
        return result;
    va_list args;
    va_start(args, format);
    wchar_t* buffer = STD_FormatArgBufferW(format, args);
    va_end(args);
    result = buffer;
    delete[] buffer;
    return result;
}

int STD_CompareNoCaseA(std::string first, std::string second)
{
    return CompareNoCase(first, second);
}
int STD_CompareNoCaseW(std::wstring first, std::wstring second)
{
    return CompareNoCase(first, second);
}

void STD_ReplaceAllA(std::string& text, std::string search, std::string replacement)
{
    ReplaceAll(text, search, replacement);
}

void STD_ReplaceAllW(std::wstring& text, std::wstring search, std::wstring replacement)
{
    ReplaceAll(text, search, replacement);
}

void STD_SplitA(std::string text, const char* delimiters, std::vector<std::string>& fields)
{
    Split(text, delimiters, fields);
}

void STD_SplitW(std::wstring text, const wchar_t* delimiters, std::vector<std::wstring>& fields)
{
    Split(text, delimiters, fields);
}

std::string STD_FormatVectorA(std::vector<std::string>& texts, std::string separator)
{
    return Join(texts, separator);
}

std::wstring STD_FormatVectorW(std::vector<std::wstring>& texts, std::wstring separator)
{
    return Join(texts, separator);
}

std::string STD_GetMidStrA(std::string text, std::string begin, std::string end, int start)
{
    return MidStr(text, begin, end, start);
}

std::wstring STD_GetMidStrW(std::wstring text, std::wstring begin, std::wstring end, int start)
{
    return MidStr(text, begin, end, start);
}

void STD_TrimA(std::string& text)
{
    TrimBlanks(text);
}
void STD_TrimW(std::wstring& text)
{
    TrimBlanks(text);
}

// Takes off one character at most, so "a//" becomes "a/".
void STD_RemoveLastCharIfExistA(std::string& text, char c)
{
    if (!text.empty() && text.back() == c)
        text.pop_back();
}

void STD_RemoveLastCharIfExistW(std::wstring& text, char c)
{
    const wchar_t wide = static_cast<wchar_t>(c);
    if (!text.empty() && text.back() == wide)
        text.pop_back();
}

// Empty text also receives the character and becomes just c.
void STD_EnsureLastCharExistA(std::string& text, char c)
{
    if (text.empty() || text.back() != c)
        text += c;
}

void STD_EnsureLastCharExistW(std::wstring& text, char c)
{
    const wchar_t wide = static_cast<wchar_t>(c);
    if (text.empty() || text.back() != wide)
        text += wide;
}

bool STD_IsNumA(std::string text)
{
    return AllDigits(text);
}
bool STD_IsNumW(std::wstring text)
{
    return AllDigits(text);
}

// strtol instead of atoi: the same reading, but a number too large for an int saturates instead of
// being undefined.
int STD_GetNumA(std::string text)
{
    // Text without a leading number gives 0, and reading stops at the first character that does
    // not fit: "12ab" gives 12.
    return ClampToInt(std::strtol(text.c_str(), nullptr, 10));
}
int STD_GetNumW(std::wstring text)
{
    return ClampToInt(std::wcstol(text.c_str(), nullptr, 10));
}

// Narrow text is already treated as UTF-8 by the converters here, so nothing has to change.
std::string STD_Utf8ToStringA(std::string text)
{
    return text;
}
std::string STD_ToUtf8A(std::string text)
{
    return text;
}

// DecodeUtf8 advances pos by at least one byte per call, which guarantees that the loop ends.
std::wstring STD_CA2W(std::string text)
{
    std::wstring result;
    size_t pos = 0;
    while (pos < text.size())
        result += static_cast<wchar_t>(DecodeUtf8(text, pos));
    return result;
}

std::wstring STD_Utf8ToStringW(std::string text)
{
    return STD_CA2W(text);
}

std::string STD_CW2A(std::wstring text)
{
    std::string result;
    // Where wchar_t is signed, a negative value is no code point and is replaced before the cast.
    for (wchar_t c : text)
        AppendUtf8(result, c < 0 ? kReplacement : static_cast<char32_t>(c));
    return result;
}

std::string STD_ToUtf8W(std::wstring text)
{
    return STD_CW2A(text);
}

// "%41" becomes 4 * 16 + 1 = 65, the letter A. Decoded output is not scanned again, so "%2541"
// ends as "%41", and a "+" stays a plus sign.
std::string STD_UrlDecodingA(std::string text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == '%' && i + 2 < text.size();
        const int high = escape ? HexChar2dec(text[i + 1]) : -1;
        // The second digit is looked at only if the first was valid; low >= 0 therefore means that
        // both are.
        const int low = high >= 0 ? HexChar2dec(text[i + 2]) : -1;
        if (low >= 0) {
            result += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            // An incomplete or malformed escape is kept as it stands.
            result += text[i];
        }
    }
    return result;
}

// The block comes from malloc, so it must be released with free and not with delete.
void* STD_Malloc(int size, unsigned char fill)
{
    if (size < 0)
        return nullptr;
    void* block = std::malloc(static_cast<size_t>(size));
    if (block)
        std::memset(block, fill, static_cast<size_t>(size));
    return block;
}

int STD_CompareVerionA(std::string first, std::string second)
{
    CVerSringCompare left(first);
    CVerSringCompare right(second);
    return left.compare(right);
}
