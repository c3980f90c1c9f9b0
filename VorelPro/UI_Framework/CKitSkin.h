#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The kit's one door to the skin: fonts and colours by the skin's numbers and the skin image
// folder. Lives on the GUI thread.
class CKitSkin
{
public:
    static QFont Font(int nStyle);
    static QColor Color(int nStyle);
    // The skin image folder, ending with "/".
    static QString ImageFolder();
    // The skin image folder followed by name, with nothing added between them.
    static QString Image(const QString& name);
};
