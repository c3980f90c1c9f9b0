/*
 * Lets the user pick a folder, checks it and stores it in the skin object's backup path, which
 * StartFolder reads back the next time.
 */
#include "CBackupFolderPrompt.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "CFolderChooser.h"
#include "CSkin.h"

namespace
{

void ShowNoPermission(QWidget* page)
{
    BRMessageBox box(CBackupFolderPrompt::tr("There is no write permission for this folder, please change to "
                                             "another one."),
                     QString(), eMsgBoxYes, page);
    box.setButtonText(CBackupFolderPrompt::tr("OK"), CBackupFolderPrompt::tr("Cancel"),
                      CBackupFolderPrompt::tr("OK"), CBackupFolderPrompt::tr("Cancel"));
    box.exec();
}

} // namespace

QString CBackupFolderPrompt::StartFolder()
{
    // An empty or vanished path counts as not writable too, and so gives the program folder.
    const QString stored = BRUIFramework::BRApplicationInfo::GetSkinObject()->GetBackupPath();
    return QFileInfo(stored).isWritable() ? stored : QCoreApplication::applicationDirPath();
}

bool CBackupFolderPrompt::Ask(QWidget* page)
{
    const QString chosen = CFolderChooser::GetExistingDirectory(page, tr("Open Directory"), StartFolder());
    if (chosen.isEmpty()) {
        return false;
    }
    CSkin* skin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    // The write check comes first, so SetBackupPath is not called for a read-only folder. Choosing
    // "D:/Photos" stores "D:/Photos/".
    if (!QFileInfo(chosen).isWritable() || !skin->SetBackupPath(chosen + "/")) {
        ShowNoPermission(page);
        return false;
    }
    return true;
}
