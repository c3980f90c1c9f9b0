#include "CacheSweep.h"

#include <cstdio>
#include <cstdlib>

#include <ftw.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PlatformSystem.h"

namespace CacheSweep
{

namespace
{
constexpr const char* kCacheFolderName = "/Brintor_backup_cache";
constexpr int kOpenFolders = 64;

// FTW_PHYS reports a link as a link, removed itself and never entered; FTW_DEPTH visits a
// folder after its contents, so it is empty when removed. The top folder is the caller's.
int RemoveEntryBelowTop(const char* path, const struct stat*, int, struct FTW* ftw)
{
    if (ftw->level > 0) {
        // Failures are not reported; the walk goes on with the rest.
        std::remove(path);
    }
    return 0;
}

// A folder is emptied and removed; anything else, a link to a folder included, is unlinked.
void RemoveTree(const std::string& path)
{
    if (is_dir(path)) {
        delete_file(path);
        rmdir(path.c_str());
    } else {
        unlink(path.c_str());
    }
}
} // namespace

std::string CacheFolderPath(const std::string& usersRoot, const std::string& loginName)
{
    return usersRoot + loginName + kCacheFolderName;
}

std::string TimeStamp(std::time_t now)
{
    struct tm local = {};
    if (localtime_r(&now, &local) == nullptr) {
        return std::string();
    }
    char stamp[64];
    std::snprintf(stamp, sizeof(stamp), "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return stamp;
}

std::string CurrentLoginName()
{
    const struct passwd* entry = getpwuid(getuid());
    if (entry == nullptr || entry->pw_name == nullptr) {
        return std::string();
    }
    return entry->pw_name;
}

SweepResult SweepCacheFolder(const std::string& usersRoot, const std::string& loginName, std::time_t now)
{
    SweepResult result;
    const std::string cacheFolder = CacheFolderPath(usersRoot, loginName);
    result.strDatedPath = cacheFolder + TimeStamp(now);
    // Without a login name the path would name a folder of the users' root itself.
    if (loginName.empty()) {
        return result;
    }
    result.nRenameResult = std::rename(cacheFolder.c_str(), result.strDatedPath.c_str()) == 0 ? 0 : -1;
    if (result.nRenameResult == 0) {
        RemoveTree(result.strDatedPath);
    }
    return result;
}

std::string OutputLine(const SweepResult& result)
{
    return "cmd=========================" + result.strDatedPath +
           "=======execValue====" + std::to_string(result.nRenameResult) + "\n";
}

void delete_file(const std::string& path)
{
    if (is_dir(path)) {
        nftw(path.c_str(), RemoveEntryBelowTop, kOpenFolders, FTW_PHYS | FTW_DEPTH);
    }
}

bool is_dir(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool is_file(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool is_special_dir(const std::string& name)
{
    return name == "." || name == "..";
}

std::string get_file_path(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/') {
        return folder + name;
    }
    return folder + "/" + name;
}

int test()
{
    return -1;
}

void closeProgram() {}

void deleteDir()
{
    const SweepResult result =
        SweepCacheFolder(PlatformSystem::UsersRoot(), CurrentLoginName(), std::time(nullptr));
    std::fputs(OutputLine(result).c_str(), stdout);
    std::fflush(stdout);
    std::exit(0);
}

} // namespace CacheSweep
