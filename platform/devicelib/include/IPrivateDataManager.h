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

// One source per kind of private data. The order of the getters is binding; each fills one
// out pointer (nulled by the caller) and leaves it null when the device has no such data.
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
