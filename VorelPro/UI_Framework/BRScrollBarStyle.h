#pragma once

#include <QString>

// The kit's scroll-bar style sheets: transparent 10-pixel bars with rounded handles. Plain
// texts, usable from any thread.
class BRScrollBarStyle
{
public:
    static QString Light();
    static QString LightHorizontalTable();
    static QString Grey();
    static QString ScrollArea();
};
