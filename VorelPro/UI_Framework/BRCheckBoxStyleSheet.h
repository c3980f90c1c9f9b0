#pragma once

#include <QString>

// Builds the indicator style sheet of the skinned QCheckBox variants from six skin image files
// (unchecked, unchecked hover, checked, checked hover, indeterminate, indeterminate hover).
// GUI thread, like the skin folder it reads.
class BRCheckBoxStyleSheet
{
public:
    static QString Build(const QString& firstRule, const QString (&files)[6], int nIndicatorSize);
};
