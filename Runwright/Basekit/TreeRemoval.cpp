/*
 * Removes a file, link or folder tree in three steps: Remove normalises the text, IsRefused guards
 * the root and dot names, and RemoveEntry does the work. Below the top folder everything runs
 * relative to open descriptors, so renaming a parent path meanwhile cannot redirect the removal.
 * Single failures are not reported; the final existence check gives the result.
 */
#include "TreeRemoval.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "std_path.h"

namespace TreeRemoval
{

namespace
{

using DirEntries::EntryTypes;

// With O_NOFOLLOW, a folder replaced by a link after its type was read fails to open instead of
// leading the removal elsewhere.
constexpr int kFolderOpenFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool IsRootFolder(const std::string& path)
{
    struct stat entry
    {
    };
    struct stat root
    {
    };
    // stat follows links, so a link to "/" is refused too, as is any other spelling that reaches
    // the same device and inode.
    return stat(path.c_str(), &entry) == 0 && stat("/", &root) == 0 && entry.st_dev == root.st_dev &&
           entry.st_ino == root.st_ino;
}

// The entry's own type (a link as a link); DT_UNKNOWN when its status cannot be read.
unsigned char StatusType(int folderFd, const char* name)
{
    struct stat st
    {
    };
    if (fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    return static_cast<unsigned char>(IFTODT(st.st_mode));
}

// Removes everything inside the open folder; works on descriptors so no link is ever followed.
void RemoveFolderContent(int folderFd, EntryTypes types)
{
    // On success the stream owns folderFd and closedir closes it; only on failure must it be
    // closed here.
    DIR* dir = fdopendir(folderFd);
    if (!dir) {
        close(folderFd);
        return;
    }
    const int fd = dirfd(dir);
    // The names are read in full before the first unlink, so removals cannot disturb the listing.
    for (const DirEntries::ST_DIR_ENTRY& entry : DirEntries::Read(dir, types)) {
        const char* name = entry.strName.c_str();
        const unsigned char type = entry.nType == DT_UNKNOWN ? StatusType(fd, name) : entry.nType;
        if (type == DT_UNKNOWN)
            continue;
        if (type == DT_DIR) {
            const int child = openat(fd, name, kFolderOpenFlags);
            if (child >= 0)
                RemoveFolderContent(child, types);
            // Tried even when the folder could not be opened, since an empty one can still be
            // removed; one with entries left stays.
            unlinkat(fd, name, AT_REMOVEDIR);
        } else {
            unlinkat(fd, name, 0);
        }
    }
    closedir(dir);
}

void RemoveEntry(const std::string& path, EntryTypes types)
{
    struct stat st
    {
    };
    if (lstat(path.c_str(), &st) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        unlink(path.c_str());
        return;
    }
    const int fd = open(path.c_str(), kFolderOpenFlags);
    if (fd >= 0)
        RemoveFolderContent(fd, types);
    rmdir(path.c_str());
}

} // namespace

std::string NormalisedPath(std::string path)
{
    std::string result;
    result.reserve(path.size());
    for (const char c : path) {
        // Both separators become one "/", so "a\\b//c/" with single or double backslashes gives
        // "a/b/c" once the trailing slash is dropped below.
        if (!IsSeparator(c))
            result += c;
        else if (result.empty() || result.back() != '/')
            result += '/';
    }
    while (result.size() > 1 && result.back() == '/')
        result.pop_back();
    return result;
}

bool IsRefused(const std::string& normalisedPath)
{
    // Relies on trailing slashes being gone: "a/../" has to arrive as "a/.." for its last
    // component to be seen.
    const size_t slash = normalisedPath.rfind('/');
    const std::string last = slash == std::string::npos ? normalisedPath : normalisedPath.substr(slash + 1);
    return normalisedPath == "/" || last == "." || last == ".." || IsRootFolder(normalisedPath);
}

bool Remove(std::string path, EntryTypes types)
{
    path = NormalisedPath(path);
    if (!IsRefused(path))
        RemoveEntry(path, types);
    // A path that was missing from the start counts as success, while a refused one that exists
    // gives false.
    return !STD_PATH_ExistA(path);
}

} // namespace TreeRemoval
