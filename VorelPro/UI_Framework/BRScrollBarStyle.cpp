/*
 * Builds scroll bar style sheets as plain strings: two colour schemes share one template, one
 * variant adds a rule to it, and the scroll area has a sheet of its own.
 */
#include "BRScrollBarStyle.h"

namespace
{
// extra lands inside the braces of the first rule, so it must be bare declarations, not a rule
// with a selector. Left out, it adds nothing.
QString BarSheet(const QString& handle, const QString& hover, const QString& extra = QString())
{
    return QString("QScrollBar{background: transparent; width: 10px; height: 10px;%3}"
                   "QScrollBar::handle{background: %1; border: 2px solid transparent; border-radius: 5px;}"
                   "QScrollBar::handle:hover{background: %2;}"
                   "QScrollBar::sub-line{background: transparent;}"
                   "QScrollBar::add-line{background: transparent;}"
                   "QScrollBar::add-page, QScrollBar::sub-page{background: transparent;}")
        .arg(handle, hover, extra);
}
} // namespace

QString BRScrollBarStyle::Light()
{
    return BarSheet("lightgray", "gray");
}

// The added rule comes last and names only vertical bars, so horizontal ones keep the plain light
// look.
QString BRScrollBarStyle::LightHorizontalTable()
{
    return Light() + "QScrollBar:vertical{padding-left: 0px; padding-right: 0px; border: 0px;}";
}

QString BRScrollBarStyle::Grey()
{
    return BarSheet("#c6c6c6", "#a3a3a3");
}

// Every selector here is limited to vertical bars, so horizontal ones are not styled. The minimum
// height keeps the handle large enough to grab when the content is long.
QString BRScrollBarStyle::ScrollArea()
{
    return QString("QScrollBar:vertical{background: transparent; width: 10px; min-width: 10px;}"
                   "QScrollBar::handle:vertical{background: lightgray; border: 2px solid transparent;"
                   " border-radius: 5px; min-height: 50px;}"
                   "QScrollBar::handle:vertical:hover{background: gray;}"
                   "QScrollBar::sub-line:vertical{background: transparent;}"
                   "QScrollBar::add-line:vertical{background: transparent; height: 30px; min-height: 30px;}"
                   "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}");
}
