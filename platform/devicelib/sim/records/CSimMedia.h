#pragma once

#include <QString>

// The files the device's records point to ("file" and "thumbnail" entries, relative to the
// device's media folder). Missing ones are made when the library first hands their path out:
// pictures are drawn, other media get bytes of their recorded size (capped), so every path
// handed out names a real file. Any thread.
class CSimMedia
{
public:
    // The entry's file inside the media folder; empty, with a warning naming the entry, for an
    // absolute entry, one leading out of the folder (also through a link) and anything that is
    // not a regular file. An entry whose file is not there yet resolves when its folders lie
    // inside.
    static QString Resolve(const QString& strMediaPath, const QString& strFile);
    // Resolve, after making the file when it is missing; nSize is the entry's recorded size.
    static QString Provide(const QString& strMediaPath, const QString& strFile, qint64 nSize);
    // The key names a file the library makes ("file", "thumbnail").
    static bool IsMadeKey(const char* key);
};
