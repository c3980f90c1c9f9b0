#pragma once

#include <algorithm>

#include <QList>
#include <QMap>
#include <QString>

#include "Controller.h"
#include "ControllerTypes.h"
#include "ModelIndex.h"

class BRScanResultView;
struct CScanResultKind;

// The per-kind erase posting of the erase-deleted-files and erase-private-data confirmation
// page: in the module's posting order of the kinds' table (CScanResultKind), each kind whose
// category box on the scan result is ticked posts one erase task of the module's type (0 deleted
// records for module 2, 1 existing records for module 3) with the chosen records, and is written
// into the erase kind map (true: posted, false: chosen but nothing to post). WeChat chats and
// attachments read no box and are keyed by their account. The posts below are the ones the
// table's rows name. GUI thread.
class SelectiveErasePosting
{
public:
    using View = BRScanResultView;
    using IdList = CController::IdList;
    using IdPost = void (CController::*)(ERASE_TYPE, const IdList&);
    using WholePost = void (CController::*)();

    // For Ids: in module 2 the kind erases its deleted records whole and is posted without ids.
    static constexpr bool kNoIdsWhenDeleted = false;

    // Posts every kind of the module; the map is emptied first.
    static void PostAll(View* pView, ModelIndex eModule, QMap<QString, bool>& kinds);

    // The chosen records of the list the kind's rows show.
    template <IdPost pPost, auto listOf, bool bIdsWhenDeleted = true>
    static bool Ids(View& view, bool bDeleted)
    {
        return PostIds(pPost, ChosenIds(*listOf(view), -1), bDeleted, bIdsWhenDeleted);
    }
    // The chosen chats as the scan result shows them, no further than the store's raw chats.
    template <IdPost pPost, auto listOf, auto rawCountOf> static bool ShownIds(View& view, bool bDeleted)
    {
        return PostIds(pPost, ChosenIds(*listOf(view), rawCountOf(view)), bDeleted, true);
    }
    // A kind without a selection of its records: the whole kind once it has any.
    template <WholePost pPost, auto countOf> static bool Whole(View& view, bool)
    {
        return PostWhole(pPost, countOf(view) > 0);
    }
    // The chosen chats and attachments, by account.
    static bool WechatChats(View& view, bool bDeleted);
    static bool WechatAttachments(View& view, bool bDeleted);

private:
    // The ids of the checked records among the first nCount (-1: all).
    template <class Record> static IdList ChosenIds(const QList<Record>& records, int nCount)
    {
        IdList ids;
        const int nEnd = nCount < 0 ? records.size() : std::min(nCount, records.size());
        for (int i = 0; i < nEnd; ++i) {
            if (records.at(i).bIsChecked) {
                ids.push_back(records.at(i).nID);
            }
        }
        return ids;
    }

    static bool PostIds(IdPost pPost, const IdList& ids, bool bDeleted, bool bIdsWhenDeleted);
    static bool PostWhole(WholePost pPost, bool bAny);
    static void PostKind(const CScanResultKind& kind, View& view, bool bDeleted, QMap<QString, bool>& kinds);
};
