#pragma once

#include <QString>

// Loading of an application style sheet file and of a resource file from the program folder's
// "Skins" folder. GUI thread.
class StyleHelper
{
public:
    // Applies the file's text as the application style sheet (nothing when it does not open),
    // then switches the application to the Fusion style.
    static void loadStyleSheet(const QString& strFile);
    // Registers <program folder>/Skins/<name>; whether that succeeded.
    static bool loadResources(const QString& strName);
};
