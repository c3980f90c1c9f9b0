/*
 * Joins six indicator rules, each filled with its skin image, with a rule against the program's
 * own picture and a closing size rule.
 */
#include "BRCheckBoxStyleSheet.h"

#include "CKitSkin.h"

QString BRCheckBoxStyleSheet::Build(const QString& firstRule, const QString (&files)[6], int nIndicatorSize)
{
    // rules[i] takes files[i], so both arrays must keep the same order; firstRule needs a %1 for
    // the unchecked image.
    const QString rules[6] = {
        firstRule,
        "QCheckBox::indicator:unchecked:hover {border-image: url(%1);}",
        "QCheckBox::indicator:checked {border-image: url(%1);}",
        "QCheckBox::indicator:checked:hover {border-image: url(%1);}",
        "QCheckBox::indicator:indeterminate {border-image: url(%1);}",
        "QCheckBox::indicator:indeterminate:hover {border-image: url(%1);}",
    };
    QString sheet;
    for (int i = 0; i < 6; ++i)
        sheet += rules[i].arg(CKitSkin::Image(files[i]));
    // Before the size rule, which stays the last one: some owners cut it off or insert before it.
    sheet += NoProgramPicture("QCheckBox");
    // One arg() call fills both %1 marks: 12 gives a width and a height of 12px.
    sheet += QString("QCheckBox::indicator{width: %1px; height: %1px;}").arg(nIndicatorSize);
    return sheet;
}

QString BRCheckBoxStyleSheet::NoProgramPicture(const QString& strButtonClass)
{
    return strButtonClass + "::indicator{image: none;}";
}
