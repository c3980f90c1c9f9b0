/*
 * Sorts what stands under a path into one of four verdicts and lets the reading and writing checks
 * act on that verdict alone. Reading a file judges it twice, first by name and then on the open
 * descriptor, and counts the bytes as they arrive, so a change between the steps is still caught.
 * Refused files are reported through one helper whose set of already reported paths is shared by
 * all threads; a missing file is never reported.
 */
#include "SettingsFile.h"

#include <cerrno>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PlatformSystem
{

namespace
{

enum class Verdict
{
    Missing,
    Readable,
    NotAFile,
    TooLarge
};

Verdict VerdictOn(const struct stat& info)
{
    // The type is tested before the size, because st_size tells a content length only for a
    // regular file.
    if (!S_ISREG(info.st_mode)) {
        return Verdict::NotAFile;
    }
    // The limit itself still passes: 1048576 bytes are readable, 1048577 are too large.
    return info.st_size > kMaxSettingsFileBytes ? Verdict::TooLarge : Verdict::Readable;
}

Verdict VerdictOn(const std::string& path)
{
    // A name that cannot be looked at yields nothing to read, as a missing one.
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? VerdictOn(info) : Verdict::Missing;
}

// Tells of a refused file once per process.
void WarnOnce(const std::string& path, Verdict verdict, SettingsWarning warn)
{
    static std::mutex s_mutex;
    static std::set<std::string> s_told;
    // Leaves before the path is recorded, so a call without a callback does not use up the one
    // warning.
    if (warn == nullptr) {
        return;
    }
    {
        // The lock ends with this block, so the callback runs unlocked and may itself come back
        // here.
        std::lock_guard<std::mutex> lock(s_mutex);
        // Only the path as spelled counts, not the verdict: a folder later replaced by a huge file
        // is not told of again.
        if (!s_told.insert(path).second) {
            return;
        }
    }
    const std::string line =
        verdict == Verdict::TooLarge
            ? "settings file " + path + " is larger than " + std::to_string(kMaxSettingsFileBytes) +
                  " bytes; it is not read and its defaults are used"
            : "settings file " + path + " is not a regular file; it is not read and its defaults are used";
    warn(line.c_str());
}

} // namespace

bool MayReadSettingsFile(const std::string& path, SettingsWarning warn)
{
    const Verdict verdict = VerdictOn(path);
    if (verdict == Verdict::Missing || verdict == Verdict::Readable) {
        return true;
    }
    WarnOnce(path, verdict, warn);
    return false;
}

bool ReadSettingsFile(const std::string& path, std::string& content, SettingsWarning warn)
{
    // Looking before opening matters because merely opening a FIFO or a device can have effects of
    // its own.
    const Verdict named = VerdictOn(path);
    if (named != Verdict::Readable) {
        if (named != Verdict::Missing) {
            WarnOnce(path, named, warn);
        }
        return false;
    }
    // Not blocking on a FIFO swapped in since the look above; the open file is judged again.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info;
    const Verdict opened = fstat(fd, &info) == 0 ? VerdictOn(info) : Verdict::NotAFile;
    if (opened != Verdict::Readable) {
        close(fd);
        WarnOnce(path, opened, warn);
        return false;
    }
    // Gathered apart from the caller's string, which therefore keeps its old value whenever false
    // is returned.
    std::string text;
    char buffer[8192];
    bool bFailed = false;
    while (true) {
        const ssize_t n = read(fd, buffer, sizeof(buffer));
        // A signal arrived before any data did; nothing is lost, so the read is repeated.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            bFailed = n < 0;
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
        // A file that grew past the limit while it was read is refused as well.
        if (static_cast<long long>(text.size()) > kMaxSettingsFileBytes) {
            close(fd);
            WarnOnce(path, Verdict::TooLarge, warn);
            return false;
        }
    }
    close(fd);
    if (bFailed) {
        return false;
    }
    content.swap(text);
    return true;
}

bool MayWriteSettingsFile(const std::string& path)
{
    // An oversized file may be written, so fresh settings can replace it, and a missing one may be
    // created.
    const Verdict verdict = VerdictOn(path);
    return verdict != Verdict::NotAFile;
}

} // namespace PlatformSystem
