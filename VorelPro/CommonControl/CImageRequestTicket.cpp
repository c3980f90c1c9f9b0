/*
 * Counts up by two from 1: 3, 5, 7 and on.
 */
#include "CImageRequestTicket.h"

#include <QtGlobal>

void* CImageRequestTicket::Next()
{
    static quintptr s_nLast = 1;
    s_nLast += 2;
    return reinterpret_cast<void*>(s_nLast);
}
