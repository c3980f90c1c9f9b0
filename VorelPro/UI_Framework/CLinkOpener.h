#pragma once

#include <QString>

// Opens links the program shows, refusing everything that is not an http or https address.
// GUI thread.
class CLinkOpener
{
public:
    // Returns whether the link was handed to the desktop.
    static bool Open(const QString& link);
    static bool IsWebLink(const QString& link);
};
