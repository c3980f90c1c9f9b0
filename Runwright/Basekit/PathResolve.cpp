/*
 * Compares two paths as text after realpath has removed links and dot components from both, so
 * both must exist.
 */
#include "PathResolve.h"

#include <climits>
#include <cstdlib>

namespace PathResolve
{

bool IsSameOrInside(const std::string& path, const std::string& folder)
{
    char resolvedPath[PATH_MAX];
    char resolvedFolder[PATH_MAX];
    if (!realpath(path.c_str(), resolvedPath) || !realpath(folder.c_str(), resolvedFolder))
        return false;
    const std::string inner = resolvedPath;
    std::string outer = resolvedFolder;
    if (inner == outer)
        return true;
    // The closing slash keeps "/a/bc" from passing as inside "/a/b"; the root already ends in one.
    if (outer.back() != '/')
        outer += '/';
    return inner.compare(0, outer.size(), outer) == 0;
}

} // namespace PathResolve
