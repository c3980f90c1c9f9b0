#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// The commands of simdevctl, acting on the device folder the device library watches: a profile
// in the folder is a plugged device. Lives on the program's only thread.
class CSimDevCtl
{
public:
    CSimDevCtl(QTextStream& out, QTextStream& err, const QString& strProgramDir);

    // Runs one command line (without the program name); the result is the exit code.
    int Run(const QStringList& obLArgs);

private:
    struct Command
    {
        const char* name;
        const char* usage;
        int nMinArgs;
        bool bLocked; // runs while holding the device folder's lock
        int (CSimDevCtl::*handler)(const QStringList&);
    };
    static const Command kCommands[];

    int List(const QStringList& obLArgs);
    int Plug(const QStringList& obLArgs);
    int Unplug(const QStringList& obLArgs);
    int Set(const QStringList& obLArgs);
    int Reset(const QStringList& obLArgs);
    int Folder(const QStringList& obLArgs);
    int Usage();

    QString PluggedPath(const QString& strName) const;
    QString UnpluggedPath(const QString& strName) const;
    QString OriginalPath(const QString& strName) const;
    bool Fail(const QString& strMessage);
    void Describe(const QString& strPath, const char* where);

    QTextStream& m_out;
    QTextStream& m_err;
    QString m_strProgramDir;
};
