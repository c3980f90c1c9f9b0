/*
 * Walks the numeric folders of /proc and compares each process's comm line with the wanted name,
 * adding matches to ids without clearing it.
 */
#include "ProcessTable.h"

#include <cstdlib>
#include <fstream>

#include <dirent.h>

namespace ProcessTable
{

bool FindByName(const std::string& name, std::vector<int>& ids)
{
    DIR* proc = opendir("/proc");
    if (!proc)
        return false;
    while (const dirent* entry = readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        // Skips entries that are not process folders, such as "self" or "meminfo".
        if (pid <= 0 || *end != '\0')
            continue;
        std::ifstream comm(std::string("/proc/") + entry->d_name + "/comm");
        std::string shortName;
        // A process that ended since the listing has no readable comm and is passed over.
        if (std::getline(comm, shortName) && shortName == name)
            ids.push_back(static_cast<int>(pid));
    }
    closedir(proc);
    return true;
}

} // namespace ProcessTable
