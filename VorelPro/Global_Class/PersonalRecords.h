#pragma once

// Notes, calendar events and voice memos as the loaders fill them and the views show them.
// Plain values; note parts are shared so a view's copy of a note outlives the next load.

#include <QList>
#include <QSharedPointer>
#include <QString>

// One part of a note body: a run of text (nType 0) or an attachment (nType 1).
struct STNoteRecord
{
    explicit STNoteRecord(int type) : nType(type) {}
    virtual ~STNoteRecord() = default;

    qint32 nType = 0;
    QString strText; // the text, or the attachment's file path
};

struct STNoteTextRecord : STNoteRecord
{
    STNoteTextRecord() : STNoteRecord(0) {}
};

struct STNoteAttachRecord : STNoteRecord
{
    STNoteAttachRecord() : STNoteRecord(1) {}

    QString strSecondText;
};

using STNoteRecordPtr = QSharedPointer<STNoteRecord>;

// One note, erased by nID.
struct STNoteSession
{
    quint64 nID = 0;
    QString strTitle;
    QString strContent;   // the title when the body is empty
    QString strFirstDate; // "MM/dd/yyyy HH:mm:ss"
    QString strDate;      // "MM/dd/yyyy HH:mm:ss"
    quint32 nDate = 0;    // the second date, the sort key
    bool bIsDeleted = false;
    bool bIsChecked = true;
    QList<STNoteRecordPtr> obLRecords; // in reading order; copies share the parts
};

// One note attachment as an erasable item.
struct STNoteAttachment
{
    quint64 nID = 0;
    QString strFilePath; // or the name when the device gives no path
    QString strDetailText;
    bool bIsChecked = true;
    double dValue = 0.0;
};

// One calendar event, erased by nID.
struct CALENDAR
{
    quint64 nID = 0;
    QString strText1;
    quint32 nValue = 0;
    QString strText2;
    QString strEndTime = QStringLiteral("unknown"); // "MM/dd/yyyy hh:mm"
    QString strLocation;
    QString strStartTime = QStringLiteral("unknown"); // "MM/dd/yyyy hh:mm"
    qint64 nStartTime = 0;                            // first sort key, when positive
    qint64 nEndTime = 0;                              // second sort key, when positive
    QString strText3;
    QString strTitle;
    bool bFlag = false;
    bool bIsDeleted = false;
    bool bIsChecked = true;
};

// One voice memo; memos are erased as a whole kind.
struct VOICEMEMO
{
    QString strName;
    QString strPath;
    quint64 nValue1 = 0;
    quint64 nValue2 = 0;
    bool bIsDeleted = false;
    bool bIsChecked = true;
};
