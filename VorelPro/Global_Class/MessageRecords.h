#pragma once

// Message, call and contact records as the loaders fill them and the views show them.
// Plain values: copied freely between the worker and the GUI thread.

#include <QList>
#include <QString>

// One attachment drawn inside a message bubble.
struct STSmsMessageAttachmentInfo
{
    QString strAttachText;
    QString strFilePath;
};

// One text message of a conversation.
struct SMS_MESSAGE
{
    QString strText;
    bool bIsSend = false;
    QString strDate; // "MM/dd/yyyy HH:mm:ss"
    bool bIsDeleted = false;
    quint64 nDate = 0; // seconds since 2001-01-01, the sort key
    QList<STSmsMessageAttachmentInfo> obLAttachments;
};

// One conversation, erased by nID.
struct SMS_SESSION
{
    quint64 nID = 0;
    QString strNumbers;             // comma separated
    QString strNames;               // one name (or the number) per number, comma separated
    QList<SMS_MESSAGE> obLMessages; // newest first
    bool bIsChecked = true;
};

// One message attachment as an erasable item.
struct STSmsAccessoryInfo
{
    quint64 nID = 0;
    QString strFilePath;
    QString strDetailText;
    QString strDate; // "yyyy-MM-dd"
    quint64 nDate = 0;
    bool bIsChecked = true;
};

// One call of the call history.
struct CALL_LOG_SESSION
{
    quint64 nID = 0;
    QString strNumber;
    QString strName; // matched contact name, else the number
    QString strDate; // "MM/dd/yyyy HH:mm:ss"
    quint32 nDate = 0;
    QString strDuration = QStringLiteral("0S");
    quint32 nCallType = 0; // 0 in, 1/9 out, 17 FaceTime out, 64 FaceTime missed, 65 missed
    bool bIsDeleted = false;
    bool bIsChecked = true;
};

// One contact; contacts are erased as a whole kind, so it has no key.
struct CONTACT_INFO
{
    QString strName;
    QList<QString> obLNumbers; // without no-break spaces, blanks and dashes
    bool bIsDeleted = false;
    QString strCompany;
};
