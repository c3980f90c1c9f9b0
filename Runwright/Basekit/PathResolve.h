#pragma once

#include <string>

// Checks on resolved paths, shared by the copy helpers. Any thread.
namespace PathResolve
{

// Whether path is folder itself or lies below it, after resolving links on both; false when either
// cannot be resolved.
bool IsSameOrInside(const std::string& path, const std::string& folder);

} // namespace PathResolve
