#pragma once

#include <string>
#include <vector>

// Answers the questions the programs would ask macOS, in their Linux form. Plain C++ so the
// command-line programs can use it too; safe to call from any thread.
namespace PlatformSystem
{

// The running program's file, symbolic links resolved; empty when it cannot be read.
std::string ExecutablePath();

// The folder holding the running program, without a trailing "/"; empty when unknown.
std::string ExecutableFolder();

// The folder holding every user's home folder, with a trailing "/".
std::string UsersRoot();

// The user's Preferences folder with a trailing "/": $XDG_CONFIG_HOME when set, else ~/.config.
// The same folder Qt names GenericConfigLocation; it need not exist yet.
std::string PreferencesFolder();

// The current user's private runtime folder, without a trailing "/", for files that name something
// the user holds on this machine: $XDG_RUNTIME_DIR when it is an absolute folder of this user that
// only the user can reach, else "/tmp/vorel-runtime-<uid>", made with mode 0700 when missing and
// used only when it is a real folder of this user that only the user can reach. Empty when
// neither will do. TMPDIR plays no part.
std::string UserRuntimeFolder();
// The same decision on given values, for tests; `fallbackRoot` stands for "/tmp".
std::string UserRuntimeFolder(const char* runtimeDir, const std::string& fallbackRoot);
// The folder the decision falls back to under `fallbackRoot`: "<fallbackRoot>/vorel-runtime-<uid>".
std::string UserRuntimeFallback(const std::string& fallbackRoot);

// Sends SIGTERM to every process of the current user whose program name is exactly `name`
// (never to this process). No shell is involved, so the name is only ever compared.
// Returns how many processes were signalled.
int TerminateProcessesNamed(const std::string& name);

// Starts `program` with `arguments` in a session of its own, without a shell, and does not
// wait for it. Returns false when the program could not be started.
bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& arguments);

// The calling thread's id as the system numbers it.
long CurrentThreadId();

// Waits at most nTimeoutMs until the thread nThreadId of this process has ended; true once it
// has. A detached thread (every QThread) still runs its exit after its wait() returned.
bool WaitForThreadEnd(long nThreadId, int nTimeoutMs);

// The one way the programs start and end other processes, so tests can record those requests
// instead of acting on them. The defaults do the real work above. Used from any thread.
class CProcessControl
{
public:
    virtual ~CProcessControl();

    virtual bool StartDetached(const std::string& program, const std::vector<std::string>& arguments);
    virtual int EndProcessesNamed(const std::string& name);
};

// The control in use: the one given to SetProcessControl, else the real one.
CProcessControl& ProcessControl();

// Replaces the control (not owned; it must outlive its use); nullptr restores the real one.
void SetProcessControl(CProcessControl* control);

} // namespace PlatformSystem
