#include "PlatformSystem.h"

#include <climits>
#include <cstdlib>

namespace PlatformSystem
{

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
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::string UsersRoot()
{
    return "/home/";
}

} // namespace PlatformSystem
