/*
 * Linux implementation of the process, folder and thread services. Folder functions derive their
 * paths from the environment, the user id or /proc and mostly report failure as an empty string.
 * Processes are found by scanning /proc and started through a double fork that reports exec errors
 * over a pipe. Callers reach starting and ending through ProcessControl(), which returns an
 * installed replacement or the system one; both default methods forward to the free functions
 * here.
 */
#include "PlatformSystem.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace PlatformSystem
{

namespace
{

// The kernel keeps at most this many characters of a program name in /proc/<pid>/comm.
constexpr std::string::size_type kCommLength = 15;

std::string BaseName(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An unset or empty HOME falls back to the account's entry in the user database, and then to "/".
std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? std::string(entry->pw_dir) : std::string("/");
}

// A folder (not a link to one) of this user that no one else may enter or change.
bool IsPrivateFolder(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Picks the numbered process folders out of /proc, which also holds entries such as "self" and
// "meminfo".
bool IsProcessId(const char* text)
{
    if (text[0] == '\0') {
        return false;
    }
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') {
            return false;
        }
    }
    return true;
}

// Real user id and short name of a process, from /proc/<pid>/status.
bool ReadStatus(const std::string& procDir, uid_t& uid, std::string& comm)
{
    std::ifstream status(procDir + "/status");
    if (!status) {
        return false;
    }
    bool bHaveName = false;
    bool bHaveUid = false;
    std::string line;
    while (std::getline(status, line) && !(bHaveName && bHaveUid)) {
        if (line.compare(0, 5, "Name:") == 0) {
            // The kernel escapes only "\n" and "\\" here; names with them never match a plain name.
            std::string::size_type start = line.find_first_not_of(" \t", 5);
            comm = start == std::string::npos ? std::string() : line.substr(start);
            bHaveName = true;
        } else if (line.compare(0, 4, "Uid:") == 0) {
            // The line lists several ids and the real one comes first; strtoul skips the leading
            // tab and stops after that number.
            uid = static_cast<uid_t>(std::strtoul(line.c_str() + 4, nullptr, 10));
            bHaveUid = true;
        }
    }
    // A process can end while it is being read, so a partial result counts as failure.
    return bHaveName && bHaveUid;
}

// The untruncated program name: the file the process runs, else its first argument.
std::string FullProgramName(const std::string& procDir)
{
    char target[PATH_MAX];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    const ssize_t length = readlink((procDir + "/exe").c_str(), target, sizeof(target) - 1);
    if (length > 0) {
        std::string path(target, static_cast<std::string::size_type>(length));
        // Linux adds this suffix once the running file has been removed or replaced on disk;
        // without the cut such a process would no longer match its name.
        const std::string deleted = " (deleted)";
        if (path.size() > deleted.size() &&
            path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0) {
            path.resize(path.size() - deleted.size());
        }
        return BaseName(path);
    }
    std::ifstream cmdline(procDir + "/cmdline", std::ios::binary);
    std::string argv0;
    // Arguments in cmdline are separated by zero bytes, so reading up to the first one gives
    // argv[0].
    std::getline(cmdline, argv0, '\0');
    return BaseName(argv0);
}

// The short name is a cheap first filter. For "longprogramname1", 16 characters, it compares
// "longprogramname" and then needs the full name to tell it from other programs with the same
// start. At exactly 15 characters the short name may also be a cut one, so only shorter names are
// settled by it alone.
bool IsNamed(const std::string& procDir, const std::string& comm, const std::string& name)
{
    if (comm != name.substr(0, kCommLength)) {
        return false;
    }
    return name.size() < kCommLength || FullProgramName(procDir) == name;
}

class CSystemProcessControl : public CProcessControl
{
};

CSystemProcessControl g_systemControl;
std::atomic<CProcessControl*> g_pControl{nullptr};

} // namespace

std::string ExecutablePath()
{
    char resolved[PATH_MAX];
    if (realpath("/proc/self/exe", resolved) == nullptr) {
        return std::string();
    }
    return std::string(resolved);
}

std::string ExecutableFolder()
{
    const std::string path = ExecutablePath();
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        return std::string();
    }
    // "/opt/a/b" gives "/opt/a", while a program directly in the root gives "/" instead of an
    // empty string.
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::string UsersRoot()
{
    return "/home/";
}

// The result ends in a slash, so callers can append a file name directly: "/cfg" becomes "/cfg/".
std::string PreferencesFolder()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::string folder =
        configHome != nullptr && configHome[0] != '\0' ? std::string(configHome) : HomeFolder() + "/.config";
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string UserRuntimeFolder()
{
    return UserRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"), "/tmp");
}

// The given folder is used only if it is absolute and private to this user, and is returned
// without trailing slashes. Otherwise a per-user folder under fallbackRoot is created or reused.
// An empty result means neither could be used.
std::string UserRuntimeFolder(const char* runtimeDir, const std::string& fallbackRoot)
{
    if (runtimeDir != nullptr && runtimeDir[0] == '/' && IsPrivateFolder(runtimeDir)) {
        std::string folder(runtimeDir);
        while (folder.size() > 1 && folder.back() == '/') {
            folder.pop_back();
        }
        return folder;
    }
    // A folder someone else made under that name is never used.
    const std::string folder = UserRuntimeFallback(fallbackRoot);
    // An existing entry is no error yet; the check below still rejects it if it is a link, belongs
    // to another user or is open to others.
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        return std::string();
    }
    return IsPrivateFolder(folder) ? folder : std::string();
}

std::string UserRuntimeFallback(const std::string& fallbackRoot)
{
    // The user id keeps the folders of different users apart, as in "/tmp/vorel-runtime-1000".
    return fallbackRoot + "/vorel-runtime-" + std::to_string(getuid());
}

// Matching is done on bare program names, so a name with a slash is turned away at once. The
// result counts the processes that were sent SIGTERM, which they may handle or ignore, not those
// that have ended.
int TerminateProcessesNamed(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos) {
        return 0;
    }
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
        return 0;
    }
    const uid_t ownUid = getuid();
    const pid_t ownPid = getpid();
    int nSignalled = 0;
    while (const dirent* entry = readdir(proc)) {
        if (!IsProcessId(entry->d_name)) {
            continue;
        }
        const long pid = std::strtol(entry->d_name, nullptr, 10);
        // The range is checked before the cast to pid_t, and the calling process is left out even
        // if it bears the name.
        if (pid <= 0 || pid > INT_MAX || static_cast<pid_t>(pid) == ownPid) {
            continue;
        }
        const std::string procDir = std::string("/proc/") + entry->d_name;
        uid_t uid = 0;
        std::string comm;
        if (!ReadStatus(procDir, uid, comm) || uid != ownUid || !IsNamed(procDir, comm, name)) {
            continue;
        }
        if (kill(static_cast<pid_t>(pid), SIGTERM) == 0) {
            ++nSignalled;
        }
    }
    closedir(proc);
    return nSignalled;
}

// Returns true only once the program has replaced the forked child. The call blocks until exec has
// succeeded or failed, not until the program ends.
bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty()) {
        return false;
    }
    // Everything the child needs is prepared before fork: between fork and exec only
    // async-signal-safe calls are allowed.
    std::vector<std::string> argvText;
    argvText.reserve(arguments.size() + 1);
    argvText.push_back(program);
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argvText) {
        // The pointers refer into argvText, so it must stay unchanged until exec has used them.
        argv.push_back(&text[0]);
    }
    argv.push_back(nullptr);

    int errorPipe[2];
    // Close-on-exec is what signals success: a working exec closes the last write end, and the
    // parent reads end of file.
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(errorPipe[0]);
        close(errorPipe[1]);
        return false;
    }
    if (child == 0) {
        // The intermediate child leaves at once, so the program is adopted by init and never
        // becomes a zombie of ours.
        close(errorPipe[0]);
        // A new session detaches the program from our controlling terminal and its signals.
        setsid();
        const pid_t grandChild = fork();
        if (grandChild == 0) {
            // Uses the path as given, without a PATH search, and returns only on failure; the
            // error number then goes to the parent.
            execv(program.c_str(), argv.data());
            const int error = errno;
            ssize_t ignored = write(errorPipe[1], &error, sizeof(error));
            (void)ignored;
            // _exit skips the exit handlers and the output buffers copied from the parent, which
            // would otherwise run or be written twice.
            _exit(127);
        }
        if (grandChild < 0) {
            const int error = errno;
            ssize_t ignored = write(errorPipe[1], &error, sizeof(error));
            (void)ignored;
        }
        _exit(0);
    }
    // The parent must give up its own write end before reading, or the read would never see end of
    // file.
    close(errorPipe[1]);
    int status = 0;
    // Collects the intermediate child so it does not stay a zombie, retrying when a signal
    // interrupts the wait.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int childError = 0;
    ssize_t got = 0;
    do {
        got = read(errorPipe[0], &childError, sizeof(childError));
    } while (got < 0 && errno == EINTR);
    close(errorPipe[0]);
    // The pipe closes on a successful exec, so reading nothing means the program runs.
    return got == 0;
}

CProcessControl::~CProcessControl() = default;

bool CProcessControl::StartDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    return StartDetachedProcess(program, arguments);
}

int CProcessControl::EndProcessesNamed(const std::string& name)
{
    return TerminateProcessesNamed(name);
}

CProcessControl& ProcessControl()
{
    CProcessControl* control = g_pControl.load();
    return control != nullptr ? *control : g_systemControl;
}

// Only the pointer is stored, so the object must live while it is installed; nullptr brings the
// system control back.
void SetProcessControl(CProcessControl* control)
{
    g_pControl.store(control);
}

long CurrentThreadId()
{
    // The kernel's thread number, the same one that names the folder WaitForThreadEnd watches.
    return static_cast<long>(::syscall(SYS_gettid));
}

bool WaitForThreadEnd(long nThreadId, int nTimeoutMs)
{
    // The folder of a thread goes once the system has ended it, after its last exit step.
    const std::string folder = "/proc/self/task/" + std::to_string(nThreadId);
    struct stat info;
    // Looks about once per millisecond. A timeout of 3 means up to four looks with three sleeps
    // between them, and 0 means a single look. Sleeps are counted, not measured, so the real wait
    // can be somewhat longer.
    for (int nWaitedMs = 0; ::stat(folder.c_str(), &info) == 0; ++nWaitedMs) {
        if (nWaitedMs >= nTimeoutMs) {
            return false;
        }
        ::usleep(1000);
    }
    return true;
}

} // namespace PlatformSystem
