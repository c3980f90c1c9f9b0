#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Asks for the folder of the one-key photo exports, backups and compressions: the chooser
// opens on the stored folder (the program folder when that is not writable); a folder that is
// not writable, or that the backup-folder setting refuses, gets the no-permission message. GUI
// thread.
class CBackupFolderPrompt : public QObject
{
    Q_OBJECT

public:
    // True once an accepted folder is stored with "/" appended; false when cancelled or refused,
    // leaving the stored folder as it was.
    static bool Ask(QWidget* page);
    // Where the chooser opens.
    static QString StartFolder();
};
