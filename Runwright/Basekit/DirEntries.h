#pragma once

#include <string>
#include <vector>

#include <dirent.h>

// Reading of an open folder's entries, shared by the tree removal and the tree copy. Any thread.
namespace DirEntries
{

// Where an entry's type comes from: the directory entry as the file system reports it, or nothing,
// so every entry reads as DT_UNKNOWN the way some file systems report them.
enum class EntryTypes
{
    AsReported,
    Unknown
};

struct ST_DIR_ENTRY
{
    std::string strName;
    unsigned char nType; // a DT_ value
};

// Every entry of dir except "." and "..", in the order the system gives them.
std::vector<ST_DIR_ENTRY> Read(DIR* dir, EntryTypes types = EntryTypes::AsReported);

} // namespace DirEntries
