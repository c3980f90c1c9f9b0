#pragma once

class ICalendarSource;
class ICallLogSource;
class IBookmarkSource;
class IContactSource;
class IKikSource;
class ILineSource;
class INoteSource;
class IPhotoSource;
class ISafariCacheSource;
class ISafariCookieSource;
class ISafariHistorySource;
class ISmsSource;
class IViberSource;
class IVoiceMemoSource;
class IWechatSource;
class IWhatsAppSource;

// One source per kind of private data. The order of the getters is binding; each fills its out
// pointer as brdriver.h says, null only when the device offers no such source (a kind without
// records still has one).
//
// What every source (and IWechat, one WeChat account) follows, beyond brdriver.h:
// - CreateLoadTask makes the job that reads the kind's records from the device; its reserved
//   argument, where it has one, is null. The job takes no callback and sends no notification:
//   its Run() returns once the records are read (it may wait while the device is locked).
// - GetCount and GetItem, of a source, an account or a chat, answer from the records as the
//   kind's last load or erase left them, none before the first. GetItem gives null for an index
//   outside 0 .. GetCount() - 1. Either may be called at any time; a load or erase can change the
//   list between two calls.
// - A load or erase job of the kind rewrites the kind's records in place: their members, the
//   vectors they hold, what their own calls answer (ISmsMessage, ISmsThread) and the vector
//   GetAttachments hands out. Read them while no such job of the kind runs.
// - While the device stays attached, a record keeps its object across loads and no other record
//   takes it, so its address serves as its key. GetAttachments hands out the source's own vector,
//   the same on every call; never change it. Its attachments are records like any other.
// - Each Erase call makes one job. The keys handed to it are checked, when the job runs,
//   against the records the device then holds; a key naming none of them is skipped, never read
//   through. Before it changes anything the job asks with 18 at 0 %: a stop answer ends it there,
//   with nothing changed and nothing more sent. It ends with 14 when done, or with 2 (or another
//   failure code) and nothing changed; a device may send further 18s before its 14.
// - EraseDeleted erases the records the device keeps as deleted (of chats: the deleted messages,
//   and chats left without messages); EraseSelected the given records (chats whole);
//   EraseSelectedDeleted the deleted ones among the given, all of them when none is given (of
//   chats: the deleted messages of the given chats, and chats left without messages);
//   EraseAttachments the given attachments.
class IPrivateDataManager
{
public:
    virtual int GetSmsSource(ISmsSource** out) = 0;                     // 0
    virtual int GetContactSource(IContactSource** out) = 0;             // 1
    virtual int GetCallLogSource(ICallLogSource** out) = 0;             // 2
    virtual int GetNoteSource(INoteSource** out) = 0;                   // 3
    virtual int ReservedSlot4() { return 0; }                           // 4
    virtual int ReservedSlot5() { return 0; }                           // 5
    virtual int GetPhotoSource(IPhotoSource** out) = 0;                 // 6
    virtual int GetLineSource(ILineSource** out) = 0;                   // 7
    virtual int GetCalendarSource(ICalendarSource** out) = 0;           // 8
    virtual int GetBookmarkSource(IBookmarkSource** out) = 0;           // 9
    virtual int GetWhatsAppSource(IWhatsAppSource** out) = 0;           // 10
    virtual int GetVoiceMemoSource(IVoiceMemoSource** out) = 0;         // 11
    virtual int GetSafariHistorySource(ISafariHistorySource** out) = 0; // 12
    virtual int ReservedSlot13() { return 0; }                          // 13
    virtual int GetWechatSource(IWechatSource** out) = 0;               // 14
    virtual int GetKikSource(IKikSource** out) = 0;                     // 15
    virtual int GetSafariCookieSource(ISafariCookieSource** out) = 0;   // 16
    virtual int GetSafariCacheSource(ISafariCacheSource** out) = 0;     // 17
    virtual int ReservedSlot18() { return 0; }                          // 18
    virtual int GetViberSource(IViberSource** out) = 0;                 // 19

protected:
    ~IPrivateDataManager() = default;
};
