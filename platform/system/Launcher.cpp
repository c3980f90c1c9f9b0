/*
 * Starts and ends programs by handing each request to ProcessControl, after working out the
 * program file when given a bundle. Callers go through Launcher(), which returns the installed
 * launcher or a built-in one.
 */
#include "Launcher.h"

#include <atomic>
#include <vector>

#include "PlatformSystem.h"

namespace PlatformSystem
{

namespace
{

constexpr const char kBundleSuffix[] = ".app";

std::atomic<CLauncher*> g_pLauncher{nullptr};

} // namespace

CLauncher::~CLauncher() = default;

// Trailing slashes are dropped first: "/opt/A.app//" becomes "/opt/A.app" and yields
// "/opt/A.app/Contents/MacOS/A". A folder called just ".app" has no program name and gives an
// empty result. Only the text is examined, not the disk.
std::string CLauncher::BundleProgram(const std::string& bundlePath)
{
    std::string strBundle = bundlePath;
    while (strBundle.size() > 1 && strBundle.back() == '/') {
        strBundle.pop_back();
    }
    const std::string::size_type nSlash = strBundle.find_last_of('/');
    const std::string strName = nSlash == std::string::npos ? strBundle : strBundle.substr(nSlash + 1);
    const std::string::size_type nSuffix = sizeof(kBundleSuffix) - 1;
    if (strName.size() <= nSuffix || strName.compare(strName.size() - nSuffix, nSuffix, kBundleSuffix) != 0) {
        return std::string();
    }
    return strBundle + "/Contents/MacOS/" + strName.substr(0, strName.size() - nSuffix);
}

bool CLauncher::OpenApplication(const std::string& bundlePath)
{
    const std::string strProgram = BundleProgram(bundlePath);
    // A path that is no bundle fails here without starting anything.
    return !strProgram.empty() && ProcessControl().StartDetached(strProgram, std::vector<std::string>());
}

bool CLauncher::RestartProgram(const std::string& programPath)
{
    return !programPath.empty() && ProcessControl().StartDetached(programPath, std::vector<std::string>());
}

int CLauncher::EndProcessesNamed(const std::string& name)
{
    return ProcessControl().EndProcessesNamed(name);
}

CLauncher& Launcher()
{
    static CLauncher s_realLauncher;
    CLauncher* pLauncher = g_pLauncher.load();
    return pLauncher ? *pLauncher : s_realLauncher;
}

void SetLauncher(CLauncher* launcher)
{
    g_pLauncher.store(launcher);
}

} // namespace PlatformSystem
