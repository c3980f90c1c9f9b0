#pragma once

#include <QList>

#include "BRWechatView.h"
#include "BrOtherappView.h"
#include "ChatRecords.h"
#include "MessageRecords.h"
#include "MessageView.h"
#include "Note.h"
#include "PersonalRecords.h"
#include "WeChatRecords.h"

// Makes and loads the conversation pages of the scan result (messages, notes, the messenger
// chats and WeChat), so the scan result names their constructors in one place. GUI thread.
namespace ScanResultDetailPages
{
MessageView* NewMessagePage(int mode, QList<SMS_SESSION>* list, QWidget* parent);
Note* NewNotePage(int mode, QList<STNoteSession>* list, QWidget* parent);
BrOtherappView* NewOtherAppPage(int kind, int mode, QList<OTHER_APP>* list, QWidget* parent);
// account < 0: the page of the first account.
BRWechatView* NewWechatPage(int mode, QList<WeChatAccount>& accounts, int account, QWidget* parent);

void LoadStartData(MessageView* page);
void LoadStartData(Note* page);
void LoadStartData(BrOtherappView* page);
void LoadStartData(BRWechatView* page);
} // namespace ScanResultDetailPages
