/*
 * Converts names between their plain form and the quoted form that survives an INI line. Encode
 * asks NeedsQuotes whether the plain text would be misread and escapes only then. Canonical goes
 * the other way for loaded text: it decodes, encodes again and compares, so both paths end in the
 * same stored spelling. The set of characters that forces quotes is narrower than the set escaped
 * once quotes are there.
 */
#include "IniName.h"

#include <cstring>

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsControl(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
}

bool IsQuoteWrapped(const std::string& text)
{
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

// Characters that never stand as they are inside a quoted name.
bool IsEscaped(char c)
{
    return IsControl(c) || std::strchr(":[]=;#\"\\", c) != nullptr;
}

// Upper-case digits are refused because Encode writes lower-case ones only.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

bool CIniName::NeedsQuotes(const std::string& name, Role role)
{
    // An empty key would leave a line starting with "=", which the loader counts as an error; an
    // empty group still reads back from "[]".
    if (name.empty())
        return role == eKey;
    if (IsBlank(name.front()) || IsBlank(name.back()) || IsQuoteWrapped(name))
        return true;
    if (role == eKey && (name.front() == ';' || name.front() == '#'))
        return true;
    const char* special = role == eGroup ? ":[]" : ":=";
    for (const char c : name)
        if (IsControl(c) || std::strchr(special, c) != nullptr)
            return true;
    return false;
}

std::string CIniName::Encode(const std::string& name, Role role)
{
    if (!NeedsQuotes(name, role))
        return name;
    static const char kHex[] = "0123456789abcdef";
    std::string text = "\"";
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Blanks are escaped only at the ends, where trimming would drop them: the key " a:b"
        // becomes "\x20a\x3ab" in quotes.
        const bool outerBlank = IsBlank(c) && (i == 0 || i + 1 == name.size());
        if (IsEscaped(c) || outerBlank) {
            const unsigned char u = static_cast<unsigned char>(c);
            text += "\\x";
            text += kHex[u >> 4];
            text += kHex[u & 0xf];
        } else {
            text += c;
        }
    }
    return text + "\"";
}

bool CIniName::Decode(const std::string& text, std::string& name)
{
    if (!IsQuoteWrapped(text))
        return false;
    name.clear();
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != '\\') {
            name += text[i];
            continue;
        }
        // All four characters of an escape must lie before the closing quote, so "\x4" in quotes
        // fails here.
        if (i + 4 >= text.size() || text[i + 1] != 'x')
            return false;
        const int high = HexValue(text[i + 2]);
        const int low = HexValue(text[i + 3]);
        if (high < 0 || low < 0)
            return false;
        name += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return true;
}

std::string CIniName::Canonical(const std::string& text, Role role)
{
    // Only the exact form the writer makes is decoded, so an older name that merely looks quoted
    // keeps its quotes.
    std::string name;
    // A loaded "abc" with its quotes decodes to abc, which encodes without quotes and so differs;
    // the quotes then count as part of the name and are stored as \x22.
    if (Decode(text, name) && Encode(name, role) == text)
        return text;
    return Encode(text, role);
}
