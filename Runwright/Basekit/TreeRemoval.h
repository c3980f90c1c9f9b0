#pragma once

#include <string>

#include "DirEntries.h"

// Removal of a folder tree or a single entry without following symbolic links. Any thread; the
// caller's thread does the file-system work.
namespace TreeRemoval
{

// The path a removal works on: every backslash turned into "/", every run of separators merged and
// every trailing separator dropped ("/" stays "/"). Pure text.
std::string NormalisedPath(std::string path);

// Whether a removal of normalisedPath must not happen: the root folder, a last component "." or
// "..", or a path that resolves to the root folder (same device and inode). Only reads the status.
bool IsRefused(const std::string& normalisedPath);

// Normalises path and, unless it is refused, removes the entry there: a file or link is unlinked,
// a folder emptied depth first and removed. Entries that cannot be removed are skipped. An entry's
// type is taken from its directory entry and its status read only when that type is unknown. True
// when nothing exists at the path afterwards.
bool Remove(std::string path, DirEntries::EntryTypes types = DirEntries::EntryTypes::AsReported);

} // namespace TreeRemoval
