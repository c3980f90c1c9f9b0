#pragma once

#include <QString>

// The interface language as the language dialog stores it: the string "CurrentLanguage" of the
// language property list in the user's Preferences folder. Used on the GUI thread.
class CLanguageSetting
{
public:
    static constexpr const char* kKey = "CurrentLanguage";
    static constexpr const char* kDefaultLanguage = "English";

    static QString FilePath();
    // The stored language; the default when the file, the key or its value is missing.
    static QString Read();
    // Rewrites the file with the language, keeping the other keys. Returns whether it was written.
    static bool Write(const QString& strLanguage);
};
