#pragma once

#include <QString>

// Builds the indicator style sheet of the skinned QCheckBox variants from six skin image files
// (unchecked, unchecked hover, checked, checked hover, indeterminate, indeterminate hover).
// GUI thread, like the skin folder it reads.
class BRCheckBoxStyleSheet
{
public:
    static QString Build(const QString& firstRule, const QString (&files)[6], int nIndicatorSize);
    // The rule that keeps the program's own indicator picture (the "image" its style sheet gives
    // every check box and radio button) from being drawn over a skinned indicator's pictures;
    // strButtonClass is "QCheckBox" or "QRadioButton". Build's sheets hold it.
    static QString NoProgramPicture(const QString& strButtonClass);
};
