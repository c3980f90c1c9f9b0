#pragma once

#include <string>

// The programs' settings files (the security-level file "Level", the INI files) are read only when
// they are regular files of a sane size: a FIFO, a device or a folder under such a name would block
// or fail the reader, a huge file would be read whole. What stands there otherwise is left alone and
// the reader keeps its defaults, with one warning per file and process. Plain C++; any thread.
namespace PlatformSystem
{

// The largest settings file that is read; a larger one is taken for damage.
constexpr long long kMaxSettingsFileBytes = 1024 * 1024;

// Called with one line, without a line end, that says why a settings file is not read.
typedef void (*SettingsWarning)(const char* line);

// True when the file is missing (the reader finds nothing in it) or is a regular file, or a link to
// one, of at most kMaxSettingsFileBytes. Otherwise false, and `warn` (when given) is called the
// first time this process meets that file so.
bool MayReadSettingsFile(const std::string& path, SettingsWarning warn);

// The whole content of a settings file that may be read, opened without blocking on what else may
// have been put under its name and checked again once open. False when it is missing, cannot be
// read or may not be read (then warned of as above).
bool ReadSettingsFile(const std::string& path, std::string& content, SettingsWarning warn);

// True when a settings file may be written there: nothing but a regular file (or a link to one)
// stands under the name. Writing never blocks on a FIFO that way.
bool MayWriteSettingsFile(const std::string& path);

} // namespace PlatformSystem
