/*
 * Collects an open folder's names and types into a vector before returning, so a caller can remove
 * entries while walking the result without disturbing a running readdir. The stream stays open for
 * the caller to close.
 */
#include "DirEntries.h"

#include <cstring>

namespace DirEntries
{

std::vector<ST_DIR_ENTRY> Read(DIR* dir, EntryTypes types)
{
    std::vector<ST_DIR_ENTRY> entries;
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        const unsigned char type =
            types == EntryTypes::AsReported ? entry->d_type : static_cast<unsigned char>(DT_UNKNOWN);
        entries.push_back({entry->d_name, type});
    }
    return entries;
}

} // namespace DirEntries
