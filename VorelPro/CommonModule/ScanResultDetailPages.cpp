/*
 * Forwards each call to the matching page class: the New functions pass their arguments to a
 * constructor, and the LoadStartData overloads are picked by the pointer's static type.
 */
#include "ScanResultDetailPages.h"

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

// The account number chooses the constructor: -1 takes the one without an account, while 0 or 2 is
// passed on as given, with no check against the list's size.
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
