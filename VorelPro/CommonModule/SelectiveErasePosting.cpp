/*
 * Turns the selection held by the scan result view and the global store into erase tasks on the
 * controller. PostAll walks the module's rows and hands each one to PostKind, which runs the row's
 * own post function. The functions here gather ids and finish in PostIds, PostWhole or
 * PostAccounts, and the boolean they return travels back into the kinds map.
 */
#include "SelectiveErasePosting.h"

#include "BRScanResultView.h"
#include "CScanResultKind.h"
#include "CStrangeCheckbox.h"
#include "GlobalData.h"

namespace
{

using AccountIdMap = CController::AccountIdMap;

CGlobalData& Store()
{
    return *CGlobalData::GetInstance();
}

ERASE_TYPE TypeOf(bool bDeleted)
{
    return bDeleted ? eEraseDeletedRecords : eEraseExistingRecords;
}

bool PostAccounts(void (CController::*pPost)(ERASE_TYPE, const AccountIdMap&), const AccountIdMap& map,
                  bool bDeleted)
{
    if (map.isEmpty()) {
        return false;
    }
    (CController::GetInstance()->*pPost)(TypeOf(bDeleted), map);
    return true;
}

} // namespace

void SelectiveErasePosting::PostAll(View* pView, ModelIndex eModule, QMap<QString, bool>& kinds)
{
    // Cleared before the view is tested, so a null view yields an empty map and not the entries of
    // an earlier run.
    kinds.clear();
    if (!pView) {
        return;
    }
    const bool bDeleted = eModule == eEraseDeletedDataModel;
    for (const CScanResultKind* pKind : CScanResultKind::ErasesOf(eModule)) {
        PostKind(*pKind, *pView, bDeleted, kinds);
    }
}

void SelectiveErasePosting::PostKind(const CScanResultKind& kind, View& view, bool bDeleted,
                                     QMap<QString, bool>& kinds)
{
    // A null or unticked box leaves the kind out of the map altogether, while a kind that reads no
    // box gets an entry even when it posts nothing.
    if (kind.erase.bByBox) {
        CStrangeCheckbox* pBox = view.*kind.box.pBox;
        if (!pBox || !pBox->IsChecked()) {
            return;
        }
    }
    kinds.insert(QString::fromLatin1(kind.erase.pKey), kind.erase.post(view, bDeleted));
}

bool SelectiveErasePosting::PostIds(IdPost pPost, const IdList& ids, bool bDeleted, bool bIdsWhenDeleted)
{
    // Tested before the ids are dropped: with bIdsWhenDeleted false, three checked deleted records
    // post an empty list, but no checked record posts nothing.
    if (ids.empty()) {
        return false;
    }
    (CController::GetInstance()->*pPost)(TypeOf(bDeleted), bDeleted && !bIdsWhenDeleted ? IdList() : ids);
    return true;
}

bool SelectiveErasePosting::PostWhole(WholePost pPost, bool bAny)
{
    if (bAny) {
        (CController::GetInstance()->*pPost)();
    }
    return bAny;
}

bool SelectiveErasePosting::WechatChats(View&, bool bDeleted)
{
    AccountIdMap map;
    for (const WeChatAccount& account : Store().m_obLWeChatAccount) {
        IdList ids;
        for (const WeChatSessionPtr& pSession : account.vWeChatSessions) {
            if (pSession && pSession->bIsChecked) {
                ids.push_back(pSession->nID);
            }
        }
        // Accounts without a checked chat stay out, so an empty map means that nothing was chosen.
        if (!ids.empty()) {
            map.insert(account.nID, ids);
        }
    }
    return PostAccounts(&CController::PostEraseWeChatDataTask, map, bDeleted);
}

// The scan result's attachment groups follow the store's attachment accounts in order.
bool SelectiveErasePosting::WechatAttachments(View& view, bool bDeleted)
{
    AccountIdMap map;
    const QList<WeChatAttachmentAccount>& accounts = Store().m_obLWeChatAttachment;
    // One index pairs both lists, so the loop ends with the shorter: of 3 groups against 2
    // accounts, the third is passed over.
    for (int i = 0; i < view.m_obLWechatAttachPhoto.size() && i < accounts.size(); ++i) {
        const IdList ids = ChosenIds(view.m_obLWechatAttachPhoto.at(i).obLPhotos, -1);
        if (!ids.empty()) {
            map.insert(accounts.at(i).nID, ids);
        }
    }
    return PostAccounts(&CController::PostEraseWeChatAttachmentDataTask, map, bDeleted);
}
