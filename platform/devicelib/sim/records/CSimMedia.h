#pragma once

#include <mutex>

#include <QHash>
#include <QSet>
#include <QString>

// The files the device's records point to ("file" and "thumbnail" entries, relative to the
// device's media folder). Missing ones are made when the library hands their path out:
// pictures are drawn, other media get bytes of their recorded size (capped), so every path
// handed out names a real file. Any thread.
class CSimMedia
{
public:
    // The entry's file inside the media folder; empty, with a warning naming the entry, for an
    // absolute entry, one leading out of the folder (also through a link) and anything that is
    // not a regular file. An entry whose file is not there yet resolves when its folders lie
    // inside. strEntry tells the entry apart from others naming the same file (its record and
    // key) for the scan's warnings.
    static QString Resolve(const QString& strMediaPath, const QString& strFile, const QString& strEntry);
    // Resolve, after making the file when it is missing; nSize is the entry's recorded size.
    static QString Provide(const QString& strMediaPath, const QString& strFile, qint64 nSize,
                           const QString& strEntry);
    // The key names a file the library makes ("file", "thumbnail").
    static bool IsMadeKey(const char* key);

    // While it lives, the entries its thread resolves in its media folder are looked up from a
    // handle on that folder, opened once it exists, and each folder below it that was found a
    // plain folder is not looked at again: a build of thousands of records then looks only at
    // each record's own file, and an entry found a regular file already (many records may name
    // the same file) is not looked at again either.
    // The refused entries one scan has warned about: a scan may read an entry several times (a
    // kind read again for each account, a photo listed by two one-key components, a file looked
    // up again for its clean), and each refused entry is warned about once in it. Any thread.
    class ScanWarnings
    {
    public:
        // A part of the scan (a kind, a one-key component) begins reading; a part that read in
        // this scan already begins the next scan, which warns anew.
        void BeginScanOf(int nPart);
        // True the first time for the entry and reason in this scan.
        bool IsFirst(const QString& strEntry, const QString& strWhy);

    private:
        std::mutex m_mutex;
        QSet<int> m_setParts;
        QSet<QString> m_setWarned;
    };

    // While it lives, entries refused on its thread are warned about once per scan of `warnings`;
    // without one, every refusal is warned about.
    class WarningScope
    {
    public:
        explicit WarningScope(ScanWarnings& warnings);
        ~WarningScope();
        WarningScope(const WarningScope&) = delete;
        WarningScope& operator=(const WarningScope&) = delete;

    private:
        ScanWarnings* m_pOuter;
    };

    class FolderScope
    {
    public:
        explicit FolderScope(const QString& strMediaPath);
        ~FolderScope();
        FolderScope(const FolderScope&) = delete;
        FolderScope& operator=(const FolderScope&) = delete;

        // The handle on the folder, or -1 when it is not this scope's folder or not there yet.
        static int HandleFor(const QString& strRoot);
        // Whether the folder (relative to the scope's folder) was found a plain folder already,
        // and noting one that was.
        static bool IsKnownFolder(const QString& strRelative);
        static void NoteFolder(const QString& strRelative);
        // The path of an entry of that media folder found a regular file already, or empty.
        static QString KnownFile(const QString& strMediaPath, const QString& strFile);
        static void NoteFile(const QString& strMediaPath, const QString& strFile, const QString& strPath);

    private:
        QString m_strMediaPath; // as given
        QString m_strRoot;      // cleaned
        int m_nHandle = -1;
        QSet<QString> m_setFolders;
        QHash<QString, QString> m_hashFiles; // entry -> its path
        FolderScope* m_pOuter;
    };
};
