#pragma once

// Safari history, cookies, cache groups and bookmarks as the loaders fill them.
// Plain values: copied freely between the worker and the GUI thread.

#include <QList>
#include <QString>

// One history entry, erased by nID.
struct STSafariHistoryData
{
    quint64 nID = 0;
    QString strTitle;
    QString strURL;
    bool bIsChecked = true;
    bool bIsDeleted = false;
};

// One cookie, erased by nID; its shown name is the three parts joined.
struct STSafariCookieData
{
    quint64 nID = 0;
    quint32 nSize = 0;
    QString strNamePart1;
    QString strNamePart2;
    QString strNamePart3;
    QString strCreated; // "yyyy-MM-dd hh:mm:ss"
    QString strExpired; // "yyyy-MM-dd hh:mm:ss"
    quint32 nDate = 0;  // creation, whole seconds; the sort key
    bool bIsChecked = true;
};

// One cached item of a site.
struct STCacheData
{
    quint32 nSize = 0;
    QString strName;
};

// The cache of one site, erased by nID.
struct STSafariCacheSession
{
    quint64 nID = 0;
    quint32 nInfo1 = 0;
    quint32 nInfo2 = 0;
    bool bIsChecked = true;
    quint32 nSize = 0;
    QString strName;
    QList<STCacheData> obLCacheData;
};

// One bookmark; bookmarks are erased as a whole kind.
struct BOOKMARK
{
    QString strTitle;
    QString strURL;
    bool bIsDeleted = false;
    bool bIsChecked = true;
};
