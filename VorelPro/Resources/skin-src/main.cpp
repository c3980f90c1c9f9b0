// skingen: draws the skin's pictures listed in the manifests into the skin image folder.
//   skingen --out <folder> [--stamp <file>] <manifest.txt>...

#include <algorithm>
#include <cstdio>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QGuiApplication>
#include <QStringList>

#include "CManifest.h"
#include "CSkinPainter.h"

namespace
{

struct Options
{
    QString strOut;
    QString strStamp;
    QStringList manifests;
};

bool ParseOptions(const QStringList& args, Options& options)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& strArg = args.at(i);
        if ((strArg == "--out" || strArg == "--stamp") && i + 1 < args.size()) {
            (strArg == "--out" ? options.strOut : options.strStamp) = args.at(++i);
        } else {
            options.manifests << strArg;
        }
    }
    return !options.strOut.isEmpty();
}

void Print(const QString& strText)
{
    std::fprintf(stderr, "skingen: %s\n", qPrintable(strText));
}

// Leaves in the folder only the pictures the manifests list, so a name dropped from them can
// never be served by a file an earlier build drew. Links are removed, never followed.
void RemoveUnlisted(const QString& strOut, const QVector<SkinItem>& items, QStringList& errors)
{
    QSet<QString> listed;
    for (const SkinItem& item : items) {
        listed.insert(QDir::cleanPath(item.strName));
    }
    const QDir out(strOut);
    QDirIterator files(strOut, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString strPath = files.next();
        if (!listed.contains(out.relativeFilePath(strPath)) && !QFile::remove(strPath)) {
            errors << QString("cannot remove %1").arg(strPath);
        }
    }
    QStringList folders;
    QDirIterator subfolders(strOut, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
    while (subfolders.hasNext()) {
        folders << subfolders.next();
    }
    // Deepest first; a folder that still holds a picture stays.
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b) { return a.count('/') > b.count('/'); });
    for (const QString& strFolder : folders) {
        out.rmdir(strFolder);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Text needs the font machinery of a GUI application, never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    Options options;
    if (!ParseOptions(app.arguments(), options)) {
        Print("usage: skingen --out <folder> [--stamp <file>] [<manifest.txt>...]");
        return 2;
    }
    options.manifests.sort();
    QDir().mkpath(options.strOut);

    CManifest manifest;
    QStringList errors;
    QStringList notes;
    for (const QString& strPath : options.manifests) {
        manifest.AddFile(strPath, errors, notes);
    }
    for (const SkinItem& item : manifest.Items()) {
        QString strError;
        if (!CSkinPainter::Render(item, options.strOut, strError)) {
            errors << QString("%1: %2").arg(item.strOrigin, strError);
        }
    }
    RemoveUnlisted(options.strOut, manifest.Items(), errors);
    for (const QString& strNote : notes) {
        Print(strNote);
    }
    for (const QString& strError : errors) {
        Print(strError);
    }
    if (!errors.isEmpty()) {
        return 1;
    }
    if (!options.strStamp.isEmpty()) {
        QFile stamp(options.strStamp);
        if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Print(QString("cannot write %1").arg(options.strStamp));
            return 1;
        }
        stamp.write(QByteArray::number(manifest.Items().size()) + " pictures\n");
    }
    return 0;
}
