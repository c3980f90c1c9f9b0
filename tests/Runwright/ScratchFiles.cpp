/*
 * Passes bytes through QFile without text mode, so line ends stay as given, and closes each file
 * when its QFile goes.
 */
#include "ScratchFiles.h"

#include <QFile>

std::string S(const QString& text)
{
    return text.toStdString();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
