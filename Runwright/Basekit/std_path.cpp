/*
 * Normalises path text and takes it apart, with one set of templates serving both narrow and wide
 * strings. The public A and W functions are thin wrappers over them; PathText supplies the
 * literals and the replace call for each string type. Each of the template text helpers runs
 * Format first, so its slash search also finds what was a backslash in the input. The disk is
 * consulted only by the existence check, which the wide form reaches through UTF-8.
 */
#include "std_path.h"

#include <unistd.h>

#include "std_objc_native.h"
#include "std_str.h"

namespace
{

// Left without a definition on purpose of use: a string type other than the two specialised below
// fails to compile.
template <typename TString> struct PathText;

template <> struct PathText<std::string>
{
    static constexpr const char* kSlash = "/";
    static constexpr const char* kDoubleSlash = "//";
    static constexpr const char* kBackslash = "\\";
    static void Replace(std::string& s, const char* a, const char* b) { STD_ReplaceAllA(s, a, b); }
};

template <> struct PathText<std::wstring>
{
    static constexpr const wchar_t* kSlash = L"/";
    static constexpr const wchar_t* kDoubleSlash = L"//";
    static constexpr const wchar_t* kBackslash = L"\\";
    static void Replace(std::wstring& s, const wchar_t* a, const wchar_t* b) { STD_ReplaceAllW(s, a, b); }
};

// One pass over "//" only, so a run of n separators keeps ceil(n/2) of them.
template <typename TString> void Format(TString& path)
{
    using T = PathText<TString>;
    // Backslashes go first, because two of them in a row become "//", which the next step then
    // reduces to "/".
    if (path.find(T::kBackslash) != TString::npos)
        T::Replace(path, T::kBackslash, T::kSlash);
    if (path.find(T::kDoubleSlash) != TString::npos)
        T::Replace(path, T::kDoubleSlash, T::kSlash);
}

// The size test keeps the root: "/" stays "/", while "/a/" becomes "/a". At most one separator is
// taken off after Format.
template <typename TString> void RemoveSlash(TString& path)
{
    if (path.empty())
        return;
    Format(path);
    if (path.size() >= 2 && path.back() == '/')
        path.pop_back();
}

// Empty text stays empty, so a missing folder name does not turn into the root "/". A
// one-character path such as "a" is also left as it is.
template <typename TString> void AddSlash(TString& path)
{
    if (path.empty())
        return;
    Format(path);
    if (path.size() >= 2 && path.back() != '/')
        path += '/';
}

// Cuts at the last separator: "/a/b" gives "/a", but "/a/b/" gives "/a/b", since a trailing slash
// counts. Without any separator the result is false and parent keeps its old value.
template <typename TString> bool GetUpFolder(TString path, TString& parent)
{
    Format(path);
    const size_t slash = path.rfind('/');
    if (slash == TString::npos)
        return false;
    parent = path.substr(0, slash);
    return true;
}

// "/a/b.txt" gives "b.txt". A path that ends in a slash gives empty text, and so does a bare
// "b.txt", because a separator is required.
template <typename TString> TString GetName(TString path)
{
    Format(path);
    const size_t slash = path.rfind('/');
    if (slash == TString::npos)
        return TString();
    return path.substr(slash + 1);
}

// Takes the listing and size functions as parameters, so both string widths share the search.
// volume is written only on success.
template <typename TString, typename TList, typename TSize>
bool PickLargestVolume(TString& volume, bool (*list)(TList&), TSize (*size)(TString))
{
    TList volumes;
    if (!list(volumes) || volumes.empty())
        return false;
    int64_t best = 0;
    const TString* chosen = nullptr;
    for (const TString& candidate : volumes) {
        const int64_t bytes = size(candidate);
        // Starting at 0 with a strict comparison means a volume of size 0 is not chosen, and of
        // two equal volumes the first one listed wins.
        if (bytes > best) {
            best = bytes;
            chosen = &candidate;
        }
    }
    if (!chosen)
        return false;
    // chosen points into the local list, so the text has to be copied out before returning.
    volume = *chosen;
    return true;
}

} // namespace

const char* STD_PATH_GetDefaultSeparatorA()
{
    return "/";
}
const wchar_t* STD_PATH_GetDefaultSeparatorW()
{
    return L"/";
}

void STD_PATH_FormatA(std::string& path)
{
    Format(path);
}
void STD_PATH_FormatW(std::wstring& path)
{
    Format(path);
}

bool STD_PATH_ExistA(std::string path)
{
    Format(path);
    // access follows symbolic links, so a link whose target is gone counts as not existing.
    return !path.empty() && access(path.c_str(), F_OK) == 0;
}

bool STD_PATH_ExistW(std::wstring path)
{
    return STD_PATH_ExistA(STD_CW2A(path));
}

void STD_PATH_RemoveSlashA(std::string& path)
{
    RemoveSlash(path);
}
void STD_PATH_RemoveSlashW(std::wstring& path)
{
    RemoveSlash(path);
}
void STD_PATH_AddSlashA(std::string& path)
{
    AddSlash(path);
}
void STD_PATH_AddSlashW(std::wstring& path)
{
    AddSlash(path);
}

bool STD_PATH_GetUpFolderA(std::string path, std::string& parent)
{
    return GetUpFolder(path, parent);
}
bool STD_PATH_GetUpFolderW(std::wstring path, std::wstring& parent)
{
    return GetUpFolder(path, parent);
}
std::string STD_PATH_GetNameA(std::string path)
{
    return GetName(path);
}
std::wstring STD_PATH_GetNameW(std::wstring path)
{
    return GetName(path);
}

std::string STD_PATH_GetExeDirA()
{
    std::string path = STD_OBJC_GetCurrentAppPath();
    Format(path);
    return path;
}

std::wstring STD_PATH_GetExeDirW()
{
    return STD_CA2W(STD_PATH_GetExeDirA());
}

bool STD_PATH_GetAllDriverPathA(std::vector<std::string>&)
{
    return false;
}
bool STD_PATH_GetAllDriverPathW(std::vector<std::wstring>&)
{
    return false;
}
int64_t STD_PATH_GetDriverByteSizeA(std::string)
{
    return 0;
}
int64_t STD_PATH_GetDriverByteSizeW(std::wstring)
{
    return 0;
}

bool STD_PATH_GetMaximumFreeSpaceDiskA(std::string& volume)
{
    return PickLargestVolume(volume, STD_PATH_GetAllDriverPathA, STD_PATH_GetDriverByteSizeA);
}

bool STD_PATH_GetMaximumFreeSpaceDiskW(std::wstring& volume)
{
    return PickLargestVolume(volume, STD_PATH_GetAllDriverPathW, STD_PATH_GetDriverByteSizeW);
}

void STD_PATH_SplitA(const char*, char*, char*, char*, char*) {}
void STD_PATH_SplitW(const wchar_t*, wchar_t*, wchar_t*, wchar_t*, wchar_t*) {}
