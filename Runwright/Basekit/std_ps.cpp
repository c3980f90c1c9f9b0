/*
 * Starts, signals and looks up processes through the POSIX calls, ProcessTable and the native
 * layer. Killing by id sends SIGKILL at once, whereas killing by name sends SIGTERM, which a
 * process may handle or ignore.
 */
#include "std_ps.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ProcessTable.h"
#include "std_objc_native.h"

namespace
{

constexpr int kKillAllAttempts = 5;

// Sends SIGTERM to every process of that name; false when the process table cannot be read.
bool TerminateByName(const std::string& name)
{
    std::vector<int> ids;
    if (!ProcessTable::FindByName(name, ids))
        return false;
    // The result of kill is ignored, so a process that ended after the table was read does not
    // stop the loop.
    for (int pid : ids)
        kill(pid, SIGTERM);
    return true;
}

} // namespace

void ps_sleep(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// True means the process was started; its exit status is read but not passed on. The native call
// is told not to wait, so the id is known and stored before any waiting begins.
bool ps_createProcess(std::string commandLine, int* processId, bool wait)
{
    int pid = 0;
    if (STD_OBJC_System(commandLine.c_str(), &pid, false, nullptr) != 0 || pid <= 0)
        return false;
    if (processId)
        *processId = pid;
    if (wait) {
        int status = 0;
        // A signal can interrupt waitpid with EINTR, and then the wait is taken up again; any
        // other error ends it.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    return true;
}

bool ps_killProcess(int processId)
{
    // 0 and negative ids would signal whole process groups.
    if (processId > 0)
        kill(processId, SIGKILL);
    return true;
}

bool ps_killAllProcess(const char* processName)
{
    if (!processName || !*processName)
        return false;
    for (int attempt = 0; attempt < kKillAllAttempts; ++attempt) {
        // Another attempt follows only when the table could not be read, not when a process
        // survives the signal.
        if (TerminateByName(processName))
            break;
    }
    return true;
}

bool ps_ExistProcess(const char* processName)
{
    // The null test must come first, as building a std::string from a null pointer is undefined.
    if (!processName || !*processName)
        return false;
    return STD_OBJC_ProcessExist(processName);
}

bool ps_getAllProcessID(std::vector<int>& ids)
{
    ids.clear();
    return true;
}

bool ps_getProcessNameByID(int, std::string&)
{
    return false;
}
void* ps_loadLibrary(const char*)
{
    return nullptr;
}
void* ps_getProcAddress(void*, const char*)
{
    return nullptr;
}

void* ps_getProcAddress(const char* libraryName, int offset)
{
    char* library = static_cast<char*>(ps_loadLibrary(libraryName));
    return library ? library + offset : nullptr;
}

bool ps_getEnv(std::string, std::string&)
{
    return false;
}
bool ps_addEnv(std::string, std::string)
{
    return false;
}
bool ps_killProcessWhenPathInFolder(std::vector<std::string>&, std::vector<std::string>&)
{
    return false;
}
