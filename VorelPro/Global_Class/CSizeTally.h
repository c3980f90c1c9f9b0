#pragma once

#include <QtGlobal>

// A running total of device sizes that goes up and down as entries join and leave it, such as
// the size of a selection. It is kept exactly, however far it climbs, so taking an entry out
// always gives back the total without it; read, it stops at the type's maximum as CSizeSum's
// sums do. Any thread, one owner.
class CSizeTally
{
public:
    void Add(quint64 nSize);
    // nSize must have been added before.
    void Remove(quint64 nSize);
    void Clear() { m_nTotal = 0; }
    quint64 Value() const;

private:
    unsigned __int128 m_nTotal = 0;
};
