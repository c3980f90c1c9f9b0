#pragma once

// Chats of WhatsApp, Viber, LINE and Kik. WhatsApp loads straight into OTHER_APP; the others
// load into their own records and are turned into OTHER_APP for display.
// Plain values: copied freely between the worker and the GUI thread.

#include <QString>
#include <QVector>

// One messenger attachment, embedded in a message and listed as an erasable item.
struct OTHER_APP_ATTACHMENT
{
    quint64 nID = 0; // stays 0 in the copy embedded in a message
    QString strText1;
    quint32 nValue = 0;
    bool bIsChecked = true;
    quint64 nSize = 0;
    QString strText2;
    QString strText3; // the attachment's picture file
    QString strText4;
    QString strText5;
    QString strDate;
};

struct OTHER_APP_GROUP_INFO
{
    QString strText1;
    QString strText2;
    QString strText3;
    QVector<QString> vTexts;
};

// One message of an OTHER_APP chat.
struct OTHER_APP_INFO
{
    QString strDate; // "MM/dd/yyyy HH:mm:ss"
    bool bIsSend = false;
    quint32 nValue = 0;
    quint32 nMsgType = 0;
    QString strText;
    quint32 nDate = 0; // sort key
    QString strMediaPath;
    bool bIsDeleted = false;
    bool bHasAttachment = false;
    OTHER_APP_ATTACHMENT stAttachment;
};

// One chat as every messenger detail view draws it.
struct OTHER_APP
{
    quint64 nID = 0;
    QString strName;
    QString strSubName;
    bool bIsChecked = true;
    bool bFlag = false;
    QVector<OTHER_APP_INFO> vMessages; // newest first
    QVector<OTHER_APP_GROUP_INFO> vGroups;
};

struct VIBER_SMS_INFO
{
    quint32 nValue1 = 0;
    quint32 nValue2 = 0;
    QString strDate; // "MM/dd/yyyy HH:mm:ss"
    QString strText2;
    QString strText3;
    QString strDirection; // "received" for an incoming message
    QString strText4;
    QString strText;
    bool bIsDeleted = false;
    quint32 nValue3 = 0;
    QString strText5;
    quint32 nDate = 0; // sort key
};

struct VIBER_SMS
{
    quint64 nID = 0;
    bool bIsChecked = true;
    QString strName;
    quint64 nValue = 0;
    QString strDisplayName; // preferred to strName when shown
    QString strText2;
    QString strText3;
    QVector<VIBER_SMS_INFO> vMessages; // newest first
};

struct LINE_SMS_INFO
{
    QString strDate;        // "MM/dd/yyyy HH:mm:ss"
    quint32 nDirection = 0; // 0 sent by the owner
    quint32 nValue = 0;
    quint32 nMsgType = 0;
    QString strText;
    QString strFilePath;
    bool bIsDeleted = false;
    QString strText2;
    QString strText3;
    QString strText4;
    quint64 nValue2 = 0;
};

struct LINE_SMS
{
    quint64 nID = 0;
    quint64 nValue1 = 0;
    QString strName;
    quint64 nValue2 = 0;
    bool bIsChecked = true;
    QString strDisplayName; // preferred to strName when shown
    QString strText2;
    QString strText3;
    QString strText4;
    quint64 nValue3 = 0;
    QString strText5;
    QString strText6;
    QVector<LINE_SMS_INFO> vMessages; // device order
};

// One Kik attachment, embedded in a message and listed as an erasable item.
struct KIK_ATTACHMENT
{
    quint64 nID = 0;
    quint32 nValue1 = 0;
    quint32 nValue2 = 0;
    quint32 nValue3 = 0;
    QString strText1;
    QString strText2;
    QString strText3 = QStringLiteral("Camera");
    QString strText4;
    QString strText5;
    bool bIsChecked = true;
};

struct KIK_SMS_INFO
{
    QString strDate; // "MM/dd/yyyy HH:mm:ss"
    quint32 nValue1 = 0;
    quint32 nValue2 = 0;
    quint32 nDirection = 0; // 2 sent by the owner
    QString strText;
    QString strText2;
    bool bIsDeleted = false;
    KIK_ATTACHMENT stAttachment; // present when its nID is not 0
    QString strText3;
    quint64 nValue3 = 0;
    quint32 nDate = 0; // sort key
};

struct KIK_SMS
{
    quint64 nID = 0;
    quint64 nValue1 = 0;
    QString strName;
    quint64 nValue2 = 0;
    bool bIsChecked = true;
    QString strDisplayName; // preferred to strName when shown
    QString strText2;
    QString strText3;
    QString strText4;
    quint64 nValue3 = 0;
    QString strText5;
    QVector<KIK_SMS_INFO> vMessages; // newest first
};
