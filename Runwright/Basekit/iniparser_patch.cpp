#include "iniparser_patch.h"

#include <cctype>
#include <cstdarg>
#include <cstring>
#include <map>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "IniName.h"
#include "std_str.h"

namespace
{

// One read yields at most kLineSize - 1 bytes.
constexpr int kLineSize = 1024;
// iniparser lower-cases entry names into a buffer of this many characters.
constexpr size_t kLibraryNameSize = 1024;
constexpr int kPassedEmpty = -2;
constexpr int kPassedComment = -3;

enum class LineKind
{
    Comment,
    Group,
    Value,
    Error
};

int DefaultErrorCallback(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = std::vfprintf(stderr, format, args);
    va_end(args);
    return written;
}

int (*s_pErrorCallback)(const char*, ...) = DefaultErrorCallback;

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Stripped(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string Lowered(std::string text)
{
    STD_ToLower(text);
    return text;
}

// The value after "=" in one of its three forms: quoted, plain up to a comment, or empty.
std::string ParseValue(const std::string& rest)
{
    size_t pos = 0;
    while (pos < rest.size() && IsBlank(rest[pos]))
        ++pos;
    if (pos < rest.size() && (rest[pos] == '"' || rest[pos] == '\'')) {
        const char quote = rest[pos];
        const size_t close = rest.find(quote, pos + 1);
        const std::string quoted =
            rest.substr(pos + 1, close == std::string::npos ? std::string::npos : close - pos - 1);
        if (!quoted.empty())
            return quoted;
    }
    std::string plain = Stripped(rest.substr(pos, rest.find_first_of(";#", pos) - pos));
    if (plain == "\"\"" || plain == "''")
        plain.clear();
    return plain;
}

// Classifies one trimmed, non-empty line as the library's own line parser does.
LineKind ClassifyLine(const std::string& line, std::string& group, std::string& key, std::string& value)
{
    if (line[0] == '#' || line[0] == ';')
        return LineKind::Comment;
    if (line[0] == '[' && line.back() == ']') {
        group = CIniName::Canonical(Lowered(Stripped(line.substr(1, line.find(']') - 1))), CIniName::eGroup);
        return LineKind::Group;
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0)
        return LineKind::Error;
    key = CIniName::Canonical(Lowered(Stripped(line.substr(0, equals))), CIniName::eKey);
    value = ParseValue(line.substr(equals + 1));
    return LineKind::Value;
}

// Reads what fgets would (at most kLineSize - 1 bytes, up to and including a line feed) and tells how
// many bytes came, so a NUL byte inside a line is seen. 0 at the end of the file.
size_t ReadPiece(char* piece, FILE* in)
{
    size_t length = 0;
    while (length < kLineSize - 1) {
        const int c = std::getc(in);
        if (c == EOF)
            break;
        piece[length++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    piece[length] = '\0';
    return length;
}

bool EndsLine(const char* piece, size_t length, FILE* in)
{
    if (length > 0 && piece[length - 1] == '\n')
        return true;
    const int next = std::fgetc(in);
    if (next == EOF)
        return true;
    std::ungetc(next, in);
    return next == '\n';
}

void SkipByteOrderMark(FILE* in)
{
    unsigned char mark[3] = {0, 0, 0};
    if (std::fread(mark, 1, sizeof(mark), in) == sizeof(mark) &&
        !(mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF))
        std::rewind(in);
}

// Opens path for reading only when it is a regular file (or a link to one), and without blocking:
// a FIFO or a device could stall the read or never end it. The opened file is checked again, in
// case the entry was replaced in between.
FILE* OpenRegularFile(const char* path)
{
    struct stat named
    {
    };
    if (stat(path, &named) != 0 || !S_ISREG(named.st_mode))
        return nullptr;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat opened
    {
    };
    FILE* in = nullptr;
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && fcntl(fd, F_SETFL, 0) == 0)
        in = fdopen(fd, "r");
    if (!in)
        close(fd);
    return in;
}

// Reads one file into a dictionary; lives for one load on the caller's thread.
class CIniLoader
{
public:
    CIniLoader(const char* path, FILE* in, dictionary* dict) : m_strPath(path), m_pIn(in), m_pDict(dict) {}

    // Returns the number of syntax errors met.
    int Run()
    {
        char piece[kLineSize];
        bool continuing = false;
        while (const size_t length = ReadPiece(piece, m_pIn)) {
            ++m_nLineNumber;
            const bool whole = EndsLine(piece, length, m_pIn);
            if (continuing) {
                // The rest of a line already handled is not read as a line of its own.
                continuing = !whole;
            } else if (std::memchr(piece, '\0', length)) {
                HandleNul(piece);
                continuing = !whole;
            } else if (!whole) {
                continuing = HandleCut(piece);
            } else if (!HandlePiece(piece)) {
                break;
            }
        }
        return m_nErrors;
    }

private:
    // A line longer than one read: only a comment may be that long; anything else would be read cut
    // short (a path missing its end), so it counts as a syntax error. Returns whether the rest of the
    // line belongs to this piece; after a piece of blanks only, the line has not begun yet.
    bool HandleCut(char* piece)
    {
        const int kind = iniparser_patch_2017_10_13(piece);
        if (kind == kPassedEmpty)
            return false;
        if (kind == 0 && piece[0] != '#')
            ReportSyntaxError(piece);
        return true;
    }

    // A NUL byte would end the line early where no rule sees it (a path missing its end): only a
    // comment may hold one.
    void HandleNul(char* piece)
    {
        const int kind = iniparser_patch_2017_10_13(piece);
        if (kind != kPassedComment && !(kind == 0 && piece[0] == '#'))
            ReportSyntaxError(piece);
    }

    // False when reading has to stop.
    bool HandlePiece(char* piece)
    {
        if (iniparser_patch_2017_10_13(piece) != 0)
            return true;
        const std::string line = piece;
        std::string key;
        std::string value;
        switch (ClassifyLine(line, m_strGroup, key, value)) {
        case LineKind::Comment:
            return true;
        case LineKind::Group:
            return Store(m_strGroup.c_str(), nullptr);
        case LineKind::Value:
            return Store(STD_FormatA("%s:%s", m_strGroup.c_str(), key.c_str()).c_str(), value.c_str());
        case LineKind::Error:
            ReportSyntaxError(piece);
            return true;
        }
        return true;
    }

    bool Store(const char* name, const char* value)
    {
        if (dictionary_set(m_pDict, name, value) == 0)
            return true;
        s_pErrorCallback("iniparser: memory allocation failure\n");
        return false;
    }

    void ReportSyntaxError(const char* line)
    {
        s_pErrorCallback("iniparser: syntax error in %s (%d):\n-> %s\n", m_strPath.c_str(), m_nLineNumber,
                         line);
        ++m_nErrors;
    }

    std::string m_strPath;
    FILE* m_pIn;
    dictionary* m_pDict;
    std::string m_strGroup;
    int m_nLineNumber = 0;
    int m_nErrors = 0;
};

// Whether a value has to be quoted to read back as it stands. A line that ends in a backslash is
// continued on the next one by iniparser's own loader, so such a value is quoted too.
bool NeedsQuotes(const std::string& value)
{
    return !value.empty() &&
           (value.find_first_of(";#") != std::string::npos || IsBlank(value.front()) ||
            IsBlank(value.back()) || value.front() == '"' || value.front() == '\'' || value.back() == '\\');
}

// Quotes a value that would not read back as it stands; a value holding both quote marks cannot be
// quoted and is written plain (the writer refuses to take such a value).
std::string WritableValue(const std::string& value)
{
    if (!NeedsQuotes(value))
        return value;
    if (value.find('"') == std::string::npos)
        return "\"" + value + "\"";
    if (value.find('\'') == std::string::npos)
        return "'" + value + "'";
    return value;
}

// A value one line holds so that it reads back: no line break, and quotable where it needs quotes.
bool IsLineValue(const std::string& value)
{
    if (value.find_first_of("\r\n") != std::string::npos)
        return false;
    return !NeedsQuotes(value) || value.find('"') == std::string::npos ||
           value.find('\'') == std::string::npos;
}

// One key line as the loader reads it back: a line that would pass for a group header (a key that
// starts with "[" and a value that ends with "]") ends in an empty comment instead.
std::string KeyLine(const ST_INI_KEY_VALUE& entry)
{
    std::string line = entry.strKey + " = " + WritableValue(entry.strValue);
    const std::string trimmed = Stripped(line);
    if (!trimmed.empty() && trimmed.front() == '[' && trimmed.back() == ']')
        line += " ;";
    return line;
}

} // namespace

void iniparser_patch_set_error_callback(int (*callback)(const char*, ...))
{
    s_pErrorCallback = callback ? callback : DefaultErrorCallback;
    iniparser_set_error_callback(callback);
}

int iniparser_patch_2017_10_13(char* line)
{
    size_t end = std::strlen(line);
    while (end > 0 && IsBlank(line[end - 1]))
        --end;
    line[end] = '\0';
    size_t begin = 0;
    while (begin < end && IsBlank(line[begin]))
        ++begin;
    std::memmove(line, line + begin, end - begin + 1);
    if (line[0] == '\0')
        return kPassedEmpty;
    return line[0] == ';' ? kPassedComment : 0;
}

dictionary* iniparser_patch_load(const char* path)
{
    FILE* in = path ? OpenRegularFile(path) : nullptr;
    if (!in) {
        s_pErrorCallback("iniparser: cannot open %s\n", path ? path : "");
        return nullptr;
    }
    dictionary* dict = dictionary_new(0);
    if (!dict) {
        std::fclose(in);
        return nullptr;
    }
    SkipByteOrderMark(in);
    const int errors = CIniLoader(path, in, dict).Run();
    // A file that fails halfway is not taken for an empty file.
    const bool unreadable = std::ferror(in) != 0;
    std::fclose(in);
    if (unreadable)
        s_pErrorCallback("iniparser: cannot open %s\n", path);
    if (errors > 0 || unreadable) {
        dictionary_del(dict);
        return nullptr;
    }
    return dict;
}

bool iniparser_patch_is_writable(const char* name, const char* value)
{
    std::vector<std::string> parts;
    if (name && value)
        STD_SplitA(name, ":", parts);
    // Lines the loader would cut at its read limit do not read back, nor names the library cuts
    // to its own buffer when it lower-cases them.
    const bool fits = parts.size() == 2 && std::strlen(name) <= kLibraryNameSize &&
                      parts[0].size() + 2 < kLineSize && IsLineValue(value) &&
                      KeyLine({parts[1], value}).size() < kLineSize;
    if (!fits)
        s_pErrorCallback("iniparser: cannot write %s\n", name ? name : "");
    return fits;
}

void iniparser_patch_dump_ini(dictionary* d, FILE* f)
{
    if (!d || !f)
        return;
    std::map<std::string, std::vector<ST_INI_KEY_VALUE>> groups;
    for (ssize_t i = 0; i < d->size; ++i) {
        // Group entries carry no value and are written as headers of their keys only.
        if (!d->key[i] || !d->val[i])
            continue;
        std::vector<std::string> parts;
        STD_SplitA(d->key[i], ":", parts);
        if (parts.size() == 2)
            groups[parts[0]].push_back({parts[1], d->val[i]});
        else
            s_pErrorCallback("iniparser: cannot write %s\n", d->key[i]);
    }
    for (const auto& [group, entries] : groups) {
        std::fprintf(f, "[%s]\n", group.c_str());
        for (const ST_INI_KEY_VALUE& entry : entries)
            std::fprintf(f, "%s\n", KeyLine(entry).c_str());
        std::fprintf(f, "\n");
    }
}
