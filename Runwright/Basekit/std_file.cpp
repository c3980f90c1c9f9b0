/*
 * Reads, writes, measures, lists, copies, moves and deletes files and folders through stdio and
 * POSIX calls. The wide listing, copy and delete forms convert their strings and end in the narrow
 * ones, so a change there reaches both. Folder copies and moves share one path:
 * PrepareFolderTransfer settles the final target, then CopyTree recurses and hands regular files
 * to CopyRegularFile. Size and read calls rest on ClampedSize, where 0 stands for empty, failed
 * and too large alike.
 */
#include "std_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "DirEntries.h"
#include "PathResolve.h"
#include "TreeRemoval.h"
#include "std_path.h"
#include "std_str.h"

namespace
{

constexpr size_t kCopyBufferSize = 4096;
constexpr mode_t kFolderMode = 0755;
// Directory-entry type bit that marks a folder entry.
constexpr unsigned char kFolderTypeBit = 4;

std::string JoinPath(const std::string& folder, const std::string& name)
{
    return folder + STD_PATH_GetDefaultSeparatorA() + name;
}

// The last component as written, also for a path without any separator.
std::string LastComponent(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// lstat judges the entry itself, so a link to a folder answers false and is handled as a link, not
// as a tree.
bool IsFolderEntry(const std::string& path)
{
    struct stat st
    {
    };
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFolderOrLinkToOne(const std::string& path)
{
    struct stat st
    {
    };
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The path a copy or move of source to destination creates: inside destination when that is a folder.
std::string TransferTarget(const std::string& source, const std::string& destination)
{
    // With /b an existing folder, /a/docs to /b gives /b/docs; when /b does not exist, the result
    // is /b itself and the source takes that name.
    if (IsFolderOrLinkToOne(destination))
        return JoinPath(destination, LastComponent(source));
    return destination;
}

// A folder must not end up inside itself, where a copy would feed on its own output.
bool TargetsOwnTree(const std::string& source, const std::string& target)
{
    if (!IsFolderEntry(source))
        return false;
    // The target often does not exist yet, so its parent is tested as well: for /a to /a/b/c, the
    // parent /a/b lies inside /a. Without a parent the current folder stands in, and an empty one
    // means the root.
    std::string parent;
    if (!STD_PATH_GetUpFolderA(target, parent))
        parent = ".";
    else if (parent.empty())
        parent = "/";
    return PathResolve::IsSameOrInside(parent, source) || PathResolve::IsSameOrInside(target, source);
}

// Trims both paths and finds where the folder goes; false when either is empty or the folder
// would land inside itself.
bool PrepareFolderTransfer(std::string& source, std::string& destination, std::string& target)
{
    // Trimming comes first because LastComponent of /a/docs/ would be empty and the target would
    // lose the name. The callers go on with the trimmed strings.
    STD_PATH_RemoveSlashA(source);
    STD_PATH_RemoveSlashA(destination);
    if (source.empty() || destination.empty())
        return false;
    target = TransferTarget(source, destination);
    return !TargetsOwnTree(source, target);
}

bool CopyStream(FILE* from, FILE* to)
{
    char buffer[kCopyBufferSize];
    for (;;) {
        std::memset(buffer, 0, sizeof(buffer));
        const size_t got = std::fread(buffer, 1, sizeof(buffer), from);
        // fread gives 0 both at the end and on an error, so ferror tells a complete copy from a
        // broken one.
        if (got == 0)
            return std::ferror(from) == 0;
        if (std::fwrite(buffer, 1, got, to) != got)
            return false;
    }
}

bool CopyRegularFile(const std::string& source, const std::string& destination)
{
    FILE* from = std::fopen(source.c_str(), "r");
    if (!from)
        return false;
    struct stat sourceStat
    {
    };
    struct stat destinationStat
    {
    };
    if (fstat(fileno(from), &sourceStat) != 0 || S_ISDIR(sourceStat.st_mode)) {
        // A folder opens as a stream but reads nothing; copying it would only empty the destination.
        std::fclose(from);
        return false;
    }
    // Opening for writing empties the file, so this comparison has to come before it. Device and
    // inode together identify a file, which catches hard and symbolic links to the source as well
    // as equal paths.
    const bool sameFile = stat(destination.c_str(), &destinationStat) == 0 &&
                          sourceStat.st_dev == destinationStat.st_dev &&
                          sourceStat.st_ino == destinationStat.st_ino;
    if (sameFile) {
        std::fclose(from);
        return false;
    }
    FILE* to = std::fopen(destination.c_str(), "w");
    if (!to) {
        std::fclose(from);
        return false;
    }
    bool complete = CopyStream(from, to);
    std::fclose(from);
    // Buffered bytes may fail to reach a full disk only now, so flush and close count too. Each
    // call stands left of && so that it runs even after an earlier failure.
    complete = std::fflush(to) == 0 && complete;
    complete = std::fclose(to) == 0 && complete;
    return complete;
}

// Copies one entry by its kind and calls itself for what a folder holds. A link is recreated with
// the same text; sockets, devices and pipes give false.
bool CopyTree(const std::string& source, const std::string& destination)
{
    struct stat st
    {
    };
    if (lstat(source.c_str(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode)) {
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(source.c_str(), target.data(), target.size());
        if (length < 0)
            return false;
        target.resize(static_cast<size_t>(length));
        return symlink(target.c_str(), destination.c_str()) == 0;
    }
    if (S_ISREG(st.st_mode)) {
        if (!CopyRegularFile(source, destination))
            return false;
        chmod(destination.c_str(), st.st_mode & 07777);
        return true;
    }
    if (!S_ISDIR(st.st_mode))
        return false;
    // The owner's rights are added so that entries can be created inside: mode 0555 becomes 0755
    // before the umask. An existing folder is merged into, but a link to one is refused by
    // IsFolderEntry.
    if (mkdir(destination.c_str(), (st.st_mode & 07777) | S_IRWXU) != 0 && !IsFolderEntry(destination))
        return false;
    DIR* dir = opendir(source.c_str());
    if (!dir)
        return false;
    bool complete = true;
    // The recursive call stands left of &&, so one failed entry turns the result false while its
    // siblings are still copied.
    for (const DirEntries::ST_DIR_ENTRY& entry : DirEntries::Read(dir))
        complete =
            CopyTree(JoinPath(source, entry.strName), JoinPath(destination, entry.strName)) && complete;
    closedir(dir);
    return complete;
}

// Leaves the stream at its end, so a caller that goes on to read must rewind. A failed seek or a
// position above INT_MAX comes back as 0.
int ClampedSize(FILE* stream)
{
    if (std::fseek(stream, 0, SEEK_END) != 0)
        return 0;
    const long position = std::ftell(stream);
    return position < 0 || position > INT_MAX ? 0 : static_cast<int>(position);
}

int StreamSize(const std::string& path, const char* mode)
{
    FILE* stream = std::fopen(path.c_str(), mode);
    if (!stream)
        return 0;
    const int size = ClampedSize(stream);
    std::fclose(stream);
    return size;
}

// Takes over the stream and closes it on every path. Size 0 gives null and leaves length
// untouched, so an empty file looks like one that could not be read.
char* STD_FILE_ReadBufImp(FILE* stream, int* length)
{
    const int size = ClampedSize(stream);
    std::rewind(stream);
    if (size == 0) {
        std::fclose(stream);
        return nullptr;
    }
    // A 5-byte file gets 6 zeroed bytes, and the last stays zero.
    char* block = static_cast<char*>(std::calloc(static_cast<size_t>(size) + 1, 1));
    if (block)
        std::fread(block, 1, static_cast<size_t>(size), stream);
    std::fclose(stream);
    if (block && length)
        *length = size;
    return block;
}

std::vector<std::wstring> Widened(const std::vector<std::string>& texts)
{
    std::vector<std::wstring> result;
    for (const std::string& text : texts)
        result.push_back(STD_CA2W(text));
    return result;
}

} // namespace

FILE* STD_FILE_OpenA(std::string path, std::string mode)
{
    return std::fopen(path.c_str(), mode.c_str());
}

FILE* STD_FILE_OpenW(std::wstring path, std::wstring mode)
{
    return STD_FILE_OpenA(STD_CW2A(path), STD_CW2A(mode));
}

int STD_FILE_GetFileSizeA(std::string path)
{
    return StreamSize(path, "r");
}
int STD_FILE_GetFileSizeW(std::wstring path)
{
    return STD_FILE_GetFileSizeA(STD_CW2A(path));
}
int STD_FILE_CalcSizeA(std::string path)
{
    return StreamSize(path, "rb");
}
int STD_FILE_CalcSizeW(std::wstring path)
{
    return STD_FILE_CalcSizeA(STD_CW2A(path));
}

int64_t STD_FILE_GetDirSizeA(std::string path)
{
    std::vector<std::string> files;
    std::vector<std::string> folders;
    int64_t total = 0;
    STD_FILE_GetDirInfoA(path, files, folders, total, true);
    return total;
}

int64_t STD_FILE_GetDirSizeW(std::wstring path)
{
    return STD_FILE_GetDirSizeA(STD_CW2A(path));
}

bool STD_FILE_GetDirInfoA(std::string path, std::vector<std::string>& files,
                          std::vector<std::string>& folders, int64_t& total, bool recursive)
{
    if (!STD_PATH_ExistA(path))
        return false;
    STD_PATH_RemoveSlashA(path);
    DIR* dir = opendir(path.c_str());
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        const std::string full = JoinPath(path, entry->d_name);
        // A symbolic link has type 10, binary 1010, which lacks bit 4, so it lands among the files
        // and is not entered; link loops therefore cannot recurse.
        if (entry->d_type & kFolderTypeBit) {
            folders.push_back(full);
            // The folder is listed before its contents. The inner result is not passed up, so a
            // subfolder that cannot be opened is skipped and the listing goes on.
            if (recursive)
                STD_FILE_GetDirInfoA(full, files, folders, total, true);
            continue;
        }
        files.push_back(full);
        struct stat st
        {
        };
        if (lstat(full.c_str(), &st) == 0)
            total += st.st_size;
    }
    closedir(dir);
    return true;
}

bool STD_FILE_GetDirInfoW(std::wstring path, std::vector<std::wstring>& files,
                          std::vector<std::wstring>& folders, int64_t& total, bool recursive)
{
    // Results collect in local lists and are appended only on success, so a false result leaves
    // the caller's lists and total as they were.
    std::vector<std::string> narrowFiles;
    std::vector<std::string> narrowFolders;
    int64_t narrowTotal = 0;
    if (!STD_FILE_GetDirInfoA(STD_CW2A(path), narrowFiles, narrowFolders, narrowTotal, recursive))
        return false;
    const std::vector<std::wstring> wideFiles = Widened(narrowFiles);
    const std::vector<std::wstring> wideFolders = Widened(narrowFolders);
    files.insert(files.end(), wideFiles.begin(), wideFiles.end());
    folders.insert(folders.end(), wideFolders.begin(), wideFolders.end());
    total += narrowTotal;
    return true;
}

bool STD_FILE_GetDirFileListA(std::string path, std::vector<std::string>& files)
{
    std::vector<std::string> folders;
    int64_t total = 0;
    return STD_FILE_GetDirInfoA(path, files, folders, total, true);
}

bool STD_FILE_GetDirFileListW(std::wstring path, std::vector<std::wstring>& files)
{
    std::vector<std::wstring> folders;
    int64_t total = 0;
    return STD_FILE_GetDirInfoW(path, files, folders, total, true);
}

bool STD_FILE_IsDirEmptyA(std::string path)
{
    std::vector<std::string> files;
    std::vector<std::string> folders;
    int64_t total = 0;
    // One level is enough, as a subfolder is itself an entry. A folder that cannot be opened
    // leaves both lists empty and counts as empty.
    STD_FILE_GetDirInfoA(path, files, folders, total, false);
    return files.empty() && folders.empty();
}

bool STD_FILE_IsDirEmptyW(std::wstring path)
{
    return STD_FILE_IsDirEmptyA(STD_CW2A(path));
}

char* STD_FILE_ReadBufA(std::string path, int* length)
{
    STD_PATH_FormatA(path);
    FILE* stream = std::fopen(path.c_str(), "rb");
    if (!stream)
        return nullptr;
    return STD_FILE_ReadBufImp(stream, length);
}

char* STD_FILE_ReadBufW(std::wstring path, int* length)
{
    return STD_FILE_ReadBufA(STD_CW2A(path), length);
}

bool STD_FILE_WriteBufA(std::string path, const void* data, int size)
{
    STD_PATH_FormatA(path);
    FILE* stream = std::fopen(path.c_str(), "wb");
    if (!stream)
        return false;
    // Opening has already emptied the file, so null data or a size of 0 or less leaves it without
    // bytes.
    if (data && size > 0)
        std::fwrite(data, static_cast<size_t>(size), 1, stream);
    std::fclose(stream);
    return true;
}

bool STD_FILE_WriteBufW(std::wstring path, const void* data, int size)
{
    return STD_FILE_WriteBufA(STD_CW2A(path), data, size);
}

bool STD_FILE_EnsureDirExistA(std::string path)
{
    STD_PATH_RemoveSlashA(path);
    if (path.empty())
        return false;
    if (STD_PATH_ExistA(path))
        return true;
    // Starts at 1 to pass over a leading slash. For /a/b/c the loop makes /a and /a/b, and the
    // mkdir after it makes the whole path.
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] != '/')
            continue;
        const std::string prefix = path.substr(0, i);
        if (!STD_PATH_ExistA(prefix) && mkdir(prefix.c_str(), kFolderMode) != 0)
            break;
    }
    mkdir(path.c_str(), kFolderMode);
    return STD_PATH_ExistA(path);
}

bool STD_FILE_EnsureDirExistW(std::wstring path)
{
    return STD_FILE_EnsureDirExistA(STD_CW2A(path));
}

bool STD_FILE_DeleteFileA(std::string path)
{
    STD_PATH_FormatA(path);
    return std::remove(path.c_str()) == 0;
}

bool STD_FILE_DeleteFileW(std::wstring path)
{
    return STD_FILE_DeleteFileA(STD_CW2A(path));
}

bool STD_FILE_DeleteDirA(std::string path)
{
    return TreeRemoval::Remove(path);
}

bool STD_FILE_DeleteDirW(std::wstring path)
{
    return STD_FILE_DeleteDirA(STD_CW2A(path));
}

bool STD_FILE_DeleteEmptyDirA(std::string path)
{
    STD_PATH_FormatA(path);
    // rmdir refuses a folder that still has entries, which makes the result false. A path that was
    // not there to begin with gives true.
    if (STD_PATH_ExistA(path))
        rmdir(path.c_str());
    return !STD_PATH_ExistA(path);
}

bool STD_FILE_DeleteEmptyDirW(std::wstring path)
{
    return STD_FILE_DeleteEmptyDirA(STD_CW2A(path));
}

bool STD_FILE_CopyFileA(std::string source, std::string destination, bool)
{
    STD_PATH_FormatA(source);
    STD_PATH_FormatA(destination);
    return CopyRegularFile(source, destination);
}

bool STD_FILE_CopyFileW(std::wstring source, std::wstring destination, bool failIfExists)
{
    return STD_FILE_CopyFileA(STD_CW2A(source), STD_CW2A(destination), failIfExists);
}

bool STD_FILE_CopyDirA(std::string source, std::string destination, int*)
{
    std::string target;
    if (!PrepareFolderTransfer(source, destination, target))
        return false;
    return CopyTree(source, target) && STD_PATH_ExistA(destination);
}

bool STD_FILE_CopyDirW(std::wstring source, std::wstring destination, int* processId)
{
    return STD_FILE_CopyDirA(STD_CW2A(source), STD_CW2A(destination), processId);
}

bool STD_FILE_RenameDirA(std::string source, std::string destination)
{
    std::string target;
    if (!PrepareFolderTransfer(source, destination, target))
        return false;
    // Within one file system a rename moves the whole tree in one step. Only EXDEV, the error for
    // two different file systems, leads on to a copy; other errors end with false and the source
    // in place.
    if (std::rename(source.c_str(), target.c_str()) == 0)
        return true;
    if (errno != EXDEV || !CopyTree(source, target))
        return false;
    TreeRemoval::Remove(source);
    return STD_PATH_ExistA(target);
}

bool STD_FILE_RenameDirW(std::wstring source, std::wstring destination)
{
    return STD_FILE_RenameDirA(STD_CW2A(source), STD_CW2A(destination));
}

bool STD_FILE_SHFileOperationA(int, const char*, const char*)
{
    return false;
}
bool STD_FILE_SHFileOperationW(int, const wchar_t*, const wchar_t*)
{
    return false;
}
std::string STD_PATH_InitConfigFileA(std::string name)
{
    return name;
}
std::wstring STD_PATH_InitConfigFileW(std::wstring name)
{
    return name;
}
