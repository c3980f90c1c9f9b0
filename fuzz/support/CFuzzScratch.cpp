/*
 * Keeps one uniquely named folder per process, made by the first call to Folder(), which also
 * registers its removal at exit. PathOf builds on Folder(), so merely asking for a path, as
 * UseAsHome does, creates the folder.
 */
#include "CFuzzScratch.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace
{

std::string MakeFolder()
{
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp replaces the six X in place, so pattern then holds
    // the real name.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vorel-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("fuzz scratch folder");
        std::abort();
    }
    return pattern;
}

void RemoveFolder()
{
    std::error_code error;
    std::filesystem::remove_all(CFuzzScratch::Folder(), error);
}

} // namespace

const std::string& CFuzzScratch::Folder()
{
    // Never destroyed, so the exit handler that removes the folder can still name it.
    static const std::string* s_pFolder = [] {
        const std::string* pMade = new std::string(MakeFolder());
        // Registered once the folder exists; RemoveFolder calls Folder() again and gets the stored
        // name, not a second folder.
        std::atexit(RemoveFolder);
        return pMade;
    }();
    return *s_pFolder;
}

std::string CFuzzScratch::PathOf(const std::string& relativePath)
{
    return Folder() + "/" + relativePath;
}

bool CFuzzScratch::WriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::error_code error;
    // A failure here is not tested, since fopen then fails too.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    const bool bWritten = size == 0 || std::fwrite(data, 1, size, out) == size;
    // fclose flushes buffered bytes, so a full disk may show only here; it comes first so that a
    // short write still closes the file.
    return std::fclose(out) == 0 && bWritten;
}

void CFuzzScratch::Remove(const std::string& relativePath)
{
    // An empty relativePath would name the whole scratch folder.
    std::error_code error;
    std::filesystem::remove_all(PathOf(relativePath), error);
}

void CFuzzScratch::UseAsHome()
{
    setenv("HOME", PathOf("home").c_str(), 1);
    setenv("XDG_DATA_HOME", PathOf("data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", PathOf("config").c_str(), 1);
}
