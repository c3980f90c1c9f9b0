#pragma once

#include <cstddef>
#include <vector>

// Memory about to be written for the first time, its pages mapped ahead: the system maps them
// as the first writes would and leaves their contents as they are. Mapped side by side, they no
// longer cost the one thread that writes them next a fault at each page. Any thread.
class CSimFreshPages
{
public:
    struct Range
    {
        char* pBegin = nullptr;
        size_t nBytes = 0;
    };

    // The ranges cut into pieces of at most nBytesEach, in order.
    static std::vector<Range> Pieces(const std::vector<Range>& ranges, size_t nBytesEach);
    // Maps the pages the range lies on for writing; where the system cannot, the first writes
    // map them as before.
    static void Map(const Range& range);
};
