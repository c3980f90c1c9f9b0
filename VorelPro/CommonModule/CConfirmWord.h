#pragma once

#include <QString>

// The word the user types to confirm an erase: the English "delete" in every language, so no
// input method is needed, or the word of the interface's language. Case and outer blanks do not
// count. GUI thread.
class CConfirmWord
{
public:
    // strTranslated: the translation of "delete" in the confirming page's context.
    static bool Accepts(const QString& strTyped, const QString& strTranslated);

    static constexpr const char* kEnglish = "delete";
};
