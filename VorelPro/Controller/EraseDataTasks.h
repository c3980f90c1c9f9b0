#pragma once

#include <vector>

#include <QtGlobal>

#include "ControllerTypes.h"
#include "Task.h"

typedef std::vector<unsigned long long> ERASE_ID_LIST;

// What one erase asks of the device: the type, the record keys, for WeChat the account, and
// the function the kind's callback reports to.
struct CEraseRequest
{
    int nType = eEraseExistingRecords;
    const ERASE_ID_LIST* pIds = nullptr;
    quint64 nAccount = 0;
    VOID_TASK_CALLBACK pfnCallback = nullptr;
};

// The erase of one private-data kind: its constructor asks the device for the job (on the
// posting, GUI thread); the controller worker runs and deletes it.
class CEraseDataTask : public CTask
{
protected:
    CEraseDataTask(ENEraseKind kind, const CEraseRequest& request);

    static const ERASE_ID_LIST& NoIds();
};

// A kind erased by type and record keys.
template <ENEraseKind Kind> class CIdEraseTask : public CEraseDataTask
{
public:
    CIdEraseTask(ERASE_TYPE type, const ERASE_ID_LIST& ids, VOID_TASK_CALLBACK fn)
        : CEraseDataTask(Kind, {type, &ids, 0, fn})
    {
    }
};

// A WeChat kind: one task per account.
template <ENEraseKind Kind> class CAccountEraseTask : public CEraseDataTask
{
public:
    CAccountEraseTask(ERASE_TYPE type, const quint64 account, const ERASE_ID_LIST& ids, VOID_TASK_CALLBACK fn)
        : CEraseDataTask(Kind, {type, &ids, account, fn})
    {
    }
};

// A kind erased as a whole.
template <ENEraseKind Kind> class CWholeEraseTask : public CEraseDataTask
{
public:
    explicit CWholeEraseTask(VOID_TASK_CALLBACK fn)
        : CEraseDataTask(Kind, {eEraseDeletedRecords, &NoIds(), 0, fn})
    {
    }
};

using CEraseSMSDataTask = CIdEraseTask<eEraseKindSMS>;
using CEraseCallLogDataTask = CIdEraseTask<eEraseKindCallLog>;
using CEraseNoteDataTask = CIdEraseTask<eEraseKindNote>;
using CEraseSMSAttachmentTask = CIdEraseTask<eEraseKindSMSAttachment>;
using CEraseNoteAttachmentTask = CIdEraseTask<eEraseKindNoteAttachment>;
using CEraseSafariHistoryDataTask = CIdEraseTask<eEraseKindSafariHistory>;
using CEraseSafariCookieDataTask = CIdEraseTask<eEraseKindSafariCookie>;
using CEraseSafariCacheDataTask = CIdEraseTask<eEraseKindSafariCache>;
using CErasePhotoAndVideoDataTask = CIdEraseTask<eEraseKindPhotoAndVideo>;
using CEraseWhatsAppDataTask = CIdEraseTask<eEraseKindWhatsApp>;
using CEraseWhatsAppAttachmentDataTask = CIdEraseTask<eEraseKindWhatsAppAttachment>;
using CEraseWeChatDataTask = CAccountEraseTask<eEraseKindWeChat>;
using CEraseWeChatAttachmentDataTask = CAccountEraseTask<eEraseKindWeChatAttachment>;
using CEraseViberDataTask = CIdEraseTask<eEraseKindViber>;
using CEraseLineDataTask = CIdEraseTask<eEraseKindLine>;
using CEraseKikDataTask = CIdEraseTask<eEraseKindKik>;
using CEraseKikAttachmentDataTask = CIdEraseTask<eEraseKindKikAttachment>;
using CEraseContactDataTask = CWholeEraseTask<eEraseKindContact>;
using CEraseCalendarDataTask = CIdEraseTask<eEraseKindCalendar>;
using CEraseBooMarkDataTask = CWholeEraseTask<eEraseKindBookMark>;
using CEraseVoiceMemoDataTask = CWholeEraseTask<eEraseKindVoiceMemo>;
