#pragma once

#include <QString>
#include <QtGlobal>

#if defined(BRNOTICEHUB_LIBRARY)
#define BRNOTICEHUB_EXPORT Q_DECL_EXPORT
#else
#define BRNOTICEHUB_EXPORT Q_DECL_IMPORT
#endif

// The message centre's folders and files, derived from its work folder or from the program
// folder. Called on the GUI thread: baseDir has no lock, so InitWorkPath must not race a getter.
class BRNOTICEHUB_EXPORT PathConfig
{
public:
    PathConfig();

    static void InitWorkPath(const QString& dir);
    static QString GetDownloadPath();
    static QString GetUrlConfigPath();
    static QString GetVersionConfigPath();
    static QString GetLanguageConfigPath();
    static QString GetSkinPath();

    // The work folder; null until the first InitWorkPath, then always ending in "/".
    static QString baseDir;
};
