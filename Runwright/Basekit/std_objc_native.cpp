#include "std_objc_native.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PathResolve.h"
#include "ProcessTable.h"
#include "std_file.h"
#include "std_path.h"

extern char** environ;

namespace
{

constexpr int kKillAttempts = 3;

// Ends the child started for a program in the background, so it leaves no zombie behind.
void ReapInBackground(pid_t pid)
{
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

int STD_OBJC_System(const char* commandLine, int* processId, bool wait, int* status)
{
    if (!commandLine)
        return -1;
    // Until the child runs the shell it still carries this program's signal handlers; a signal that
    // arrived then would run them in a half-copied process. Signals stay blocked across fork, and the
    // child resets every handler before it lets them in.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    const pid_t pid = fork();
    if (pid == 0) {
        for (int sig = 1; sig < NSIG; ++sig)
            signal(sig, SIG_DFL);
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        execl("/bin/sh", "sh", "-c", commandLine, static_cast<char*>(nullptr));
        _exit(127);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (pid < 0)
        return -2;
    if (processId)
        *processId = pid;
    int waitStatus = 0;
    if (wait) {
        while (waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) {
        }
    }
    if (status)
        *status = waitStatus;
    return 0;
}

bool STD_OBJC_CreateProcess(std::string programPath, std::string argument)
{
    char* argv[] = {programPath.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // A program that cannot be started is simply not started; callers get true either way.
    if (posix_spawn(&pid, programPath.c_str(), nullptr, nullptr, argv, environ) == 0)
        ReapInBackground(pid);
    return true;
}

void STD_OBJC_ExcuteAsyncTask(void (*function)(void*), void* argument)
{
    if (!function)
        return;
    std::thread(function, argument).detach();
}

void STD_OBJC_KillProcessByPid(int processId)
{
    // 0 and negative ids would signal whole process groups.
    if (processId <= 0)
        return;
    std::thread([processId] {
        for (int attempt = 0; attempt < kKillAttempts; ++attempt) {
            if (kill(processId, SIGTERM) == 0 || errno == ESRCH || errno == EPERM)
                return;
        }
    }).detach();
}

std::string STD_OBJC_GetCurrentAppPath()
{
    char buffer[PATH_MAX + 1];
    const ssize_t length = readlink("/proc/self/exe", buffer, PATH_MAX);
    if (length <= 0)
        return std::string();
    return std::string(buffer, static_cast<size_t>(length));
}

bool STD_OBJC_ProcessExist(std::string processName)
{
    std::vector<int> ids;
    return ProcessTable::FindByName(processName, ids) && !ids.empty();
}

std::string GetOSXVersion()
{
    struct utsname names
    {
    };
    if (uname(&names) != 0 || names.release[0] == '\0')
        return std::string();
    std::string version = names.release;
    version += names.sysname[0] != '\0' ? names.sysname : ",";
    return version;
}

bool STD_OBJC_FILE_CopyFile(const char* source, const char* destination)
{
    if (!source || !destination || !STD_PATH_ExistA(source))
        return false;
    // Clearing the destination first would destroy a source that is, lies inside, or holds the
    // destination.
    if (PathResolve::IsSameOrInside(source, destination) || PathResolve::IsSameOrInside(destination, source))
        return false;
    STD_FILE_DeleteDirA(destination);
    return STD_FILE_CopyDirA(source, destination, nullptr) && STD_PATH_ExistA(destination);
}
