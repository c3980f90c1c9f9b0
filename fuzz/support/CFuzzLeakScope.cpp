/*
 * Scans the raw bytes once for bracket depth and, past the limit, turns leak checking off for the
 * constructing thread until the destructor turns it on again. The scope must therefore end on the
 * thread that made it.
 */
#include "CFuzzLeakScope.h"

#include <algorithm>

#include <sanitizer/lsan_interface.h>

namespace
{

// Leaves well over half of the 255 recorded frames to the parser's recursion and the allocator.
constexpr size_t kDeepestChecked = 64;

} // namespace

CFuzzLeakScope::CFuzzLeakScope(const uint8_t* data, size_t size)
    : m_bLeakChecked(NestingOf(data, size) <= kDeepestChecked)
{
    if (!m_bLeakChecked)
        __lsan_disable();
}

CFuzzLeakScope::~CFuzzLeakScope()
{
    if (!m_bLeakChecked)
        __lsan_enable();
}

bool CFuzzLeakScope::IsLeakChecked() const
{
    return m_bLeakChecked;
}

size_t CFuzzLeakScope::NestingOf(const uint8_t* data, size_t size)
{
    size_t nDepth = 0;
    size_t nDeepest = 0;
    bool bInString = false;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = data[i];
        if (bInString) {
            // The escaped byte is skipped, so an escaped quote does not end the string.
            if (byte == '\\')
                ++i;
            else if (byte == '"')
                bInString = false;
        } else if (byte == '"') {
            bInString = true;
        } else if (byte == '[' || byte == '{') {
            nDeepest = std::max(nDeepest, ++nDepth);
        } else if ((byte == ']' || byte == '}') && nDepth > 0) {
            // A stray closer at depth 0 never gets here, which keeps the unsigned depth from
            // wrapping: []]{[ gives 2.
            --nDepth;
        }
    }
    return nDeepest;
}
