#pragma once

#include <ctime>
#include <string>

// Renames the user's backup cache folder to a dated name and removes it. Plain functions of
// the main thread; they keep no state.
namespace CacheSweep
{

struct SweepResult
{
    std::string strDatedPath; // the cache folder path followed by the time stamp
    int nRenameResult = -1;   // 0 when the cache folder was renamed, -1 otherwise
};

// usersRoot + loginName + "/Brintor_backup_cache"; usersRoot ends in "/".
std::string CacheFolderPath(const std::string& usersRoot, const std::string& loginName);

// The local time of `now` as yyyymmddhhmmss.
std::string TimeStamp(std::time_t now);

// The login name of the real user, or "" when the user database has no entry for it.
std::string CurrentLoginName();

// Renames the cache folder to its dated name and removes that, following no symbolic link.
// An empty login name stands for an unknown user: nothing is touched.
SweepResult SweepCacheFolder(const std::string& usersRoot, const std::string& loginName, std::time_t now);

// The one line the program reports, line end included.
std::string OutputLine(const SweepResult& result);

// Removes everything inside the folder `path` and leaves the folder; links are removed, never
// followed. Does nothing when `path` is not a folder.
void delete_file(const std::string& path);

// True for a folder itself, never for a link to one.
bool is_dir(const std::string& path);

// True for a regular file itself, never for a link to one.
bool is_file(const std::string& path);

// True for the entries "." and ".." of a folder listing.
bool is_special_dir(const std::string& name);

// The path of the entry `name` inside the folder `folder`.
std::string get_file_path(const std::string& folder, const std::string& name);

// Kept for callers outside the program; always -1.
int test();

// Kept for callers outside the program; does nothing.
void closeProgram();

// Sweeps the current user's cache folder, prints the line and ends the process with code 0.
[[noreturn]] void deleteDir();

} // namespace CacheSweep
