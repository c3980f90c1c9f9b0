#pragma once

#include <sys/resource.h>

// While it lives no file of the process can grow past a few bytes: every save fails, also for
// root, as on a full disk. Pipes (the test's output) are not files and are not held back. One at
// a time, on the thread that runs the test.
class FileSizeLimit
{
public:
    FileSizeLimit();
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_saved;
    void (*m_oldHandler)(int);
};
