#pragma once

#include <functional>

#include <QString>

class QWidget;

// The one place the screens ask the user for a folder: the system's folder dialog, replaceable
// by tests so they can answer it. GUI thread.
class CFolderChooser
{
public:
    using Chooser =
        std::function<QString(QWidget* parent, const QString& caption, const QString& startFolder)>;

    // A directories-only dialog that does not resolve symbolic links; empty when cancelled.
    static QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& startFolder);
    // Tests only: answers in place of the dialog; an empty function brings the dialog back.
    static void SetChooserForTests(Chooser chooser);
};
