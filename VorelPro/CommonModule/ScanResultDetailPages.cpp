#include "ScanResultDetailPages.h"

namespace
{

template <class Record> void MarkAll(QList<Record>* list, bool checked)
{
    if (!list) {
        return;
    }
    for (Record& record : *list) {
        record.bIsChecked = checked;
    }
}

} // namespace

MessageViewStandIn::MessageViewStandIn(int, QList<SMS_SESSION>* list, QWidget* parent)
    : CConversationPageStandIn<SMS_SESSION>(list, parent)
{
}

void MessageViewStandIn::LoadStartData() {}

void MessageViewStandIn::receiveLeftCheckBoxState(bool checked)
{
    MarkAll(List(), checked);
}

NoteStandIn::NoteStandIn(int, QList<STNoteSession>* list, QWidget* parent)
    : CConversationPageStandIn<STNoteSession>(list, parent)
{
}

void NoteStandIn::LoadStartData() {}

void NoteStandIn::receiveLeftCheckBoxState(bool checked)
{
    MarkAll(List(), checked);
}

BrOtherappViewStandIn::BrOtherappViewStandIn(int kind, int, QList<OTHER_APP>* list, QWidget* parent)
    : CConversationPageStandIn<OTHER_APP>(list, parent), m_nKind(kind)
{
}

void BrOtherappViewStandIn::LoadStartData() {}

void BrOtherappViewStandIn::receiveLeftCheckBoxState(bool checked)
{
    MarkAll(List(), checked);
}

BRWechatViewStandIn::BRWechatViewStandIn(int mode, QList<WeChatAccount>& accounts, QWidget* parent)
    : BRWechatViewStandIn(mode, accounts, 0, parent)
{
}

BRWechatViewStandIn::BRWechatViewStandIn(int, QList<WeChatAccount>& accounts, int account, QWidget* parent)
    : QWidget(parent), m_obLAccounts(accounts), m_nAccountIndex(account)
{
}

void BRWechatViewStandIn::LoadStartData() {}

void BRWechatViewStandIn::receiveLeftCheckBoxState(bool checked)
{
    if (m_nAccountIndex < 0 || m_nAccountIndex >= m_obLAccounts.size()) {
        return;
    }
    for (const WeChatSessionPtr& session : m_obLAccounts[m_nAccountIndex].vWeChatSessions) {
        session->bIsChecked = checked;
    }
}

void BRWechatViewStandIn::receiveLeftCheckBoxState(bool checked, int account)
{
    if (account == m_nAccountIndex) {
        receiveLeftCheckBoxState(checked);
    }
}

namespace ScanResultDetailPages
{

MessageView* NewMessagePage(int mode, QList<SMS_SESSION>* list, QWidget* parent)
{
    return new MessageView(mode, list, parent);
}

Note* NewNotePage(int mode, QList<STNoteSession>* list, QWidget* parent)
{
    return new Note(mode, list, parent);
}

BrOtherappView* NewOtherAppPage(int kind, int mode, QList<OTHER_APP>* list, QWidget* parent)
{
    return new BrOtherappView(kind, mode, list, parent);
}

BRWechatView* NewWechatPage(int mode, QList<WeChatAccount>& accounts, int account, QWidget* parent)
{
    return account < 0 ? new BRWechatView(mode, accounts, parent)
                       : new BRWechatView(mode, accounts, account, parent);
}

void LoadStartData(MessageView* page)
{
    page->LoadStartData();
}

void LoadStartData(Note* page)
{
    page->LoadStartData();
}

void LoadStartData(BrOtherappView* page)
{
    page->LoadStartData();
}

void LoadStartData(BRWechatView* page)
{
    page->LoadStartData();
}

} // namespace ScanResultDetailPages
