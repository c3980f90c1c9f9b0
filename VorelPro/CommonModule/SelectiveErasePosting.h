#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include "CStrangeCheckbox.h"
#include "Controller.h"
#include "ControllerTypes.h"
#include "GlobalData.h"
#include "ModelIndex.h"

// The per-kind erase posting of the erase-deleted-files and erase-private-data confirmation
// page: in the module's order, each kind whose category box on the scan result is ticked posts
// one erase task of the module's type (0 deleted records for module 2, 1 existing records for
// module 3) with the chosen records, and is written into the erase kind map (true: posted, false:
// chosen but nothing to post). WeChat chats and attachments are keyed by their account. A
// template over the scan result screen, whose members it reads by name. GUI thread.
template <class ScanResult> class SelectiveErasePosting
{
public:
    using IdList = CController::IdList;
    using AccountIdMap = CController::AccountIdMap;

    // Posts every kind of the module; the map is emptied first.
    static void PostAll(ScanResult* pView, ModelIndex eModule, QMap<QString, bool>& kinds)
    {
        kinds.clear();
        const bool bDeleted = eModule == eEraseDeletedDataModel;
        const char* const* ppOrder = bDeleted ? kDeletedOrder : kExistingOrder;
        for (int i = 0; ppOrder[i]; ++i) {
            PostKind(RowOf(ppOrder[i]), pView, bDeleted, kinds);
        }
    }

private:
    // Posts the kind's task; true when one was posted.
    using Post = bool (*)(ScanResult& view, bool bDeleted);

    struct KindRow
    {
        const char* pKey;
        CStrangeCheckbox* ScanResult::*pBox; // null: the kind reads no box
        Post pPost;
    };

    static ERASE_TYPE TypeOf(bool bDeleted)
    {
        return bDeleted ? eEraseDeletedRecords : eEraseExistingRecords;
    }

    template <class Record> static IdList ChosenIds(const QList<Record>& records, int nCount)
    {
        IdList ids;
        for (int i = 0; i < nCount && i < records.size(); ++i) {
            if (records.at(i).bIsChecked) {
                ids.push_back(records.at(i).nID);
            }
        }
        return ids;
    }

    template <class Record> static IdList ChosenIds(const QList<Record>& records)
    {
        return ChosenIds(records, records.size());
    }

    // Posts the chosen ids; in module 2 the kinds that erase by kind pass no ids.
    static bool PostIds(void (CController::*pPost)(ERASE_TYPE, const IdList&), const IdList& ids,
                        bool bDeleted, bool bIdsWhenDeleted = true)
    {
        if (ids.empty()) {
            return false;
        }
        (CController::GetInstance()->*pPost)(TypeOf(bDeleted), bDeleted && !bIdsWhenDeleted ? IdList() : ids);
        return true;
    }

    static bool PostWhole(void (CController::*pPost)(), bool bAny)
    {
        if (bAny) {
            (CController::GetInstance()->*pPost)();
        }
        return bAny;
    }

    static bool PostAccounts(void (CController::*pPost)(ERASE_TYPE, const AccountIdMap&),
                             const AccountIdMap& map, bool bDeleted)
    {
        if (map.isEmpty()) {
            return false;
        }
        (CController::GetInstance()->*pPost)(TypeOf(bDeleted), map);
        return true;
    }

    static CGlobalData& Store() { return *CGlobalData::GetInstance(); }

    static AccountIdMap ChosenChats()
    {
        AccountIdMap map;
        for (const WeChatAccount& account : Store().m_obLWeChatAccount) {
            IdList ids;
            for (const WeChatSessionPtr& pSession : account.vWeChatSessions) {
                if (pSession && pSession->bIsChecked) {
                    ids.push_back(pSession->nID);
                }
            }
            if (!ids.empty()) {
                map.insert(account.nID, ids);
            }
        }
        return map;
    }

    // The scan result's attachment groups follow the store's attachment accounts in order.
    static AccountIdMap ChosenAttachments(const ScanResult& view)
    {
        AccountIdMap map;
        const QList<WeChatAttachmentAccount>& accounts = Store().m_obLWeChatAttachment;
        for (int i = 0; i < view.m_obLWechatAttachPhoto.size() && i < accounts.size(); ++i) {
            const IdList ids = ChosenIds(view.m_obLWechatAttachPhoto.at(i).obLPhotos);
            if (!ids.empty()) {
                map.insert(accounts.at(i).nID, ids);
            }
        }
        return map;
    }

    static const KindRow* Rows()
    {
        using C = CController;
        static const KindRow rows[] = {
            {"Message", &ScanResult::m_pMsgCheckBox,
             [](ScanResult&, bool d) {
                 return PostIds(&C::PostEraseSMSDataTask, ChosenIds(Store().m_obLSmsSession), d, false);
             }},
            {"Calendar&Reminder", &ScanResult::m_pCalendarCheckBox,
             [](ScanResult&, bool d) {
                 return PostIds(&C::PostEraseCallendarDataTask, ChosenIds(Store().m_obLCalendarInfo), d);
             }},
            {"Call History", &ScanResult::m_pCallHistoryCheckBox,
             [](ScanResult&, bool d) {
                 return PostIds(&C::PostEraseCallLogDataTask, ChosenIds(Store().m_obLCallLogSession), d,
                                false);
             }},
            {"SafariCookie", &ScanResult::m_pSafariCookieCheckBox,
             [](ScanResult&, bool d) {
                 return PostIds(&C::PostEraseSafariCookieDataTask, ChosenIds(Store().m_obLSafariCookie), d);
             }},
            {"SafariCache", &ScanResult::m_pSafariCacheCheckBox,
             [](ScanResult&, bool d) {
                 return PostIds(&C::PostEraseSafariCacheDataTask, ChosenIds(Store().m_obLSafariCache), d);
             }},
            {"SafariHistory", &ScanResult::m_pSafariHistoryCheckBox,
             [](ScanResult&, bool d) {
                 return PostIds(&C::PostEraseSafariHistoryDataTask, ChosenIds(Store().m_obLSafariHistory), d,
                                false);
             }},
            {"Photo&Videos", &ScanResult::m_pPhotoCheckBox,
             [](ScanResult&, bool d) {
                 return PostIds(&C::PostErasePhotoAndVideoDataTask, ChosenIds(Store().m_obLPhotoInfo), d);
             }},
            {"Note", &ScanResult::m_pNotesCheckBox,
             [](ScanResult&, bool d) {
                 return PostIds(&C::PostEraseNoteDataTask, ChosenIds(Store().m_obLNoteSession), d, false);
             }},
            {"MsgAttach", &ScanResult::m_pMsgAttachmentCheckBox,
             [](ScanResult& v, bool d) {
                 return PostIds(&C::PostEraseSMSAttachmentTask, ChosenIds(v.m_obLMsgAttachPhoto), d);
             }},
            {"NoteAttach", &ScanResult::m_pNoteAttachmentCheckBox,
             [](ScanResult& v, bool d) {
                 return PostIds(&C::PostEraseNoteAttachmentTask, ChosenIds(v.m_obLNoteAttachPhoto), d);
             }},
            {"WhatsApp", &ScanResult::m_pWhatsAppCheckBox,
             [](ScanResult&, bool d) {
                 return PostIds(&C::PostEraseWhatsAppDataTask, ChosenIds(Store().m_obLWhatsApp), d);
             }},
            {"WhatsAppAttach", &ScanResult::m_pWhatsAppAttachmentCheckBox,
             [](ScanResult& v, bool d) {
                 return PostIds(&C::PostEraseWhatsAppAttachmentDataTask,
                                ChosenIds(v.m_obLWhatsAppAttachPhoto), d);
             }},
            {"WeChat", nullptr,
             [](ScanResult&, bool d) { return PostAccounts(&C::PostEraseWeChatDataTask, ChosenChats(), d); }},
            {"WeChatAttachment", nullptr,
             [](ScanResult& v, bool d) {
                 return PostAccounts(&C::PostEraseWeChatAttachmentDataTask, ChosenAttachments(v), d);
             }},
            // The chats as the scan result shows them, no further than the store's raw chats.
            {"Viber", &ScanResult::m_pViberCheckBox,
             [](ScanResult& v, bool d) {
                 return PostIds(&C::PostEraseViberDataTask,
                                ChosenIds(v.m_obLViberApp, Store().m_obLViberSms.size()), d);
             }},
            {"LINE", &ScanResult::m_pLineCheckBox,
             [](ScanResult& v, bool d) {
                 return PostIds(&C::PostEraseLineDataTask,
                                ChosenIds(v.m_obLLineApp, Store().m_obLLineSms.size()), d);
             }},
            {"Kik", &ScanResult::m_pKikCheckBox,
             [](ScanResult& v, bool d) {
                 return PostIds(&C::PostEraseKikDataTask,
                                ChosenIds(v.m_obLKikApp, Store().m_obLKikSms.size()), d);
             }},
            {"KikAttachment", &ScanResult::m_pKikAttachmentCheckBox,
             [](ScanResult& v, bool d) {
                 return PostIds(&C::PostEraseKikAttachmentDataTask, ChosenIds(v.m_obLKikAttachPhoto), d);
             }},
            {"Contact", &ScanResult::m_pContactCheckBox,
             [](ScanResult&, bool) {
                 return PostWhole(&C::PostEraseContactDataTask,
                                  !Store().m_addressBook.m_obLContacts.isEmpty());
             }},
            {"Bookmark", &ScanResult::m_pBookmarkCheckBox,
             [](ScanResult&, bool) {
                 return PostWhole(&C::PostEraseBookMarkDataTask, !Store().m_obLBookMark.isEmpty());
             }},
            {"Voice", &ScanResult::m_pVoiceMemoCheckBox,
             [](ScanResult&, bool) {
                 return PostWhole(&C::PostEraseVoiceMemosDataTask, !Store().m_obLVoiceMemo.isEmpty());
             }},
            {nullptr, nullptr, nullptr},
        };
        return rows;
    }

    static const KindRow& RowOf(const char* pKey)
    {
        const KindRow* pRow = Rows();
        while (pRow->pKey && QLatin1String(pRow->pKey) != QLatin1String(pKey)) {
            ++pRow;
        }
        return *pRow;
    }

    static void PostKind(const KindRow& row, ScanResult* pView, bool bDeleted, QMap<QString, bool>& kinds)
    {
        if (!row.pKey || !pView) {
            return;
        }
        if (row.pBox) {
            CStrangeCheckbox* pBox = pView->*row.pBox;
            if (!pBox || !pBox->IsChecked()) {
                return;
            }
        }
        kinds.insert(QString::fromLatin1(row.pKey), row.pPost(*pView, bDeleted));
    }

    // Module 2 posts no WeChat attachments: deleted records have no job for them.
    static constexpr const char* kDeletedOrder[] = {
        "Message",       "Contact",  "Calendar&Reminder", "Call History", "Note",
        "SafariHistory", "Bookmark", "Photo&Videos",      "Voice",        "Viber",
        "LINE",          "Kik",      "WhatsApp",          "WeChat",       nullptr};
    static constexpr const char* kExistingOrder[] = {
        "Message",     "Calendar&Reminder", "Call History", "SafariCookie",
        "SafariCache", "SafariHistory",     "Photo&Videos", "Note",
        "MsgAttach",   "NoteAttach",        "WhatsApp",     "WhatsAppAttach",
        "WeChat",      "WeChatAttachment",  "Viber",        "LINE",
        "Kik",         "KikAttachment",     nullptr};
};
