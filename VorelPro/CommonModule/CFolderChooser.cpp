/*
 * Sends a folder request to the system dialog, or to a replacement function when one is set.
 */
#include "CFolderChooser.h"

#include <QFileDialog>

namespace
{

CFolderChooser::Chooser& TestChooser()
{
    // Built on first use, so it is ready whenever it is called; it starts empty, which means the
    // real dialog.
    static CFolderChooser::Chooser chooser;
    return chooser;
}

} // namespace

QString CFolderChooser::GetExistingDirectory(QWidget* parent, const QString& caption,
                                             const QString& startFolder)
{
    if (TestChooser()) {
        return TestChooser()(parent, caption, startFolder);
    }
    return QFileDialog::getExistingDirectory(parent, caption, startFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void CFolderChooser::SetChooserForTests(Chooser chooser)
{
    TestChooser() = std::move(chooser);
}
