#pragma once

#include <string>
#include <vector>

// Reading of the system's process table (/proc), shared by the process helpers. Any thread.
namespace ProcessTable
{

// Appends the ids of the running processes whose short name (at most 15 bytes, as the kernel keeps
// it) is exactly name; false when the table cannot be read.
bool FindByName(const std::string& name, std::vector<int>& ids);

} // namespace ProcessTable
