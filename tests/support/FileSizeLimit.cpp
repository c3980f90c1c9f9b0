#include "FileSizeLimit.h"

#include <csignal>

FileSizeLimit::FileSizeLimit()
{
    getrlimit(RLIMIT_FSIZE, &m_saved);
    // A write past the limit fails instead of ending the process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = m_saved;
    tiny.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &tiny);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_oldHandler);
}
