#pragma once

#include <QEvent>

// An event of a type chosen by its sender, carrying one number. Kept for senders outside the
// engine; nothing in the program posts it. Lives on whichever thread handles it.
class CCustomEvent : public QEvent
{
public:
    explicit CCustomEvent(int type);

    int m_nValue = 0;
};
