#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The fuzz process's own scratch folder, made under $TMPDIR at first use and removed when the
// process exits normally. Readers that only take a path get their input written here. Used on
// libFuzzer's one thread.
class CFuzzScratch
{
public:
    static const std::string& Folder();
    // Folder()/relativePath.
    static std::string PathOf(const std::string& relativePath);
    // Replaces the file with the bytes, making missing folders; false when it cannot be written.
    static bool WriteFile(const std::string& path, const uint8_t* data, size_t size);
    // Removes Folder()/relativePath with everything below it.
    static void Remove(const std::string& relativePath);
    // Points HOME and the data and configuration folders into the scratch folder, so settings and
    // data the readers look for are the target's own.
    static void UseAsHome();
};
