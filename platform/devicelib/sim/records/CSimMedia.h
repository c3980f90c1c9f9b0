#pragma once

#include <QString>

class CSimProfile;

// The files the device's records point to ("file" and "thumbnail" entries, relative to the
// device's media folder). Missing ones are made: pictures are drawn, other media get bytes of
// their recorded size (capped), so every path handed out names a real file.
class CSimMedia
{
public:
    static void EnsureFiles(const CSimProfile& profile, const QString& strMediaPath);
    // The entry's file inside the media folder; empty, with a warning naming the entry, for an
    // absolute entry, one leading out of the folder (also through a link) and anything that is
    // not a regular file. An entry whose file is not there yet resolves when its folders lie
    // inside.
    static QString Resolve(const QString& strMediaPath, const QString& strFile);
};
