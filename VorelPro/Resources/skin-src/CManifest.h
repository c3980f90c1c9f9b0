#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// One picture of the skin as a manifest line names it.
struct SkinItem
{
    QString strName;
    QSize size;
    QString strKind;
    QColor color;
    QString strText;
    QString strOrigin; // "file:line", for messages
    QString strLine;   // the line as written, to compare duplicates
};

// The skin manifests: every line of every file, in the order the files are added. Used on the
// generator's one thread.
class CManifest
{
public:
    // Parses one line; false with strError set for a malformed line. Blank and comment lines
    // give true with an empty name.
    static bool ParseLine(const QString& strLine, SkinItem& item, QString& strError);

    // Adds the file's pictures; a name seen before keeps its first definition, and a differing
    // later one is reported in notes. Returns false when the file cannot be read or has errors.
    bool AddFile(const QString& strPath, QStringList& errors, QStringList& notes);

    const QVector<SkinItem>& Items() const;

private:
    QVector<SkinItem> m_items;
};
