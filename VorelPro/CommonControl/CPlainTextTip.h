#pragma once

#include <QString>

// Tool tips are shown as rich text when they look like it; device texts must show as they are.
class CPlainTextTip
{
public:
    // The text unchanged when the tool tip would show it as it is, else escaped rich text that
    // shows exactly this text.
    static QString Of(const QString& text);
};
