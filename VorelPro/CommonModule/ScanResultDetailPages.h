#pragma once

#include <QList>
#include <QWidget>

#include "ChatRecords.h"
#include "MessageRecords.h"
#include "PersonalRecords.h"
#include "WeChatRecords.h"

// The conversation pages of the scan result (messages, notes, the messenger chats and WeChat)
// are made and driven only through this file, so they can be replaced in one place. Until they
// exist, each kind is a plain page carrying the signals and slots the scan result connects by
// their text signatures; it keeps the list it is given and writes the selection into it like
// the real page. GUI thread.

// The page of one kind of conversation list: messages or notes.
template <class Record> class CConversationPageStandIn : public QWidget
{
public:
    CConversationPageStandIn(QList<Record>* list, QWidget* parent) : QWidget(parent), m_pList(list) {}
    QList<Record>* List() const { return m_pList; }

private:
    QList<Record>* m_pList;
};

class MessageViewStandIn : public CConversationPageStandIn<SMS_SESSION>
{
    Q_OBJECT

public:
    MessageViewStandIn(int mode, QList<SMS_SESSION>* list, QWidget* parent);
    void LoadStartData();

signals:
    void checkCheckSignal(int state);

public slots:
    void receiveLeftCheckBoxState(bool checked);
};

class NoteStandIn : public CConversationPageStandIn<STNoteSession>
{
    Q_OBJECT

public:
    NoteStandIn(int mode, QList<STNoteSession>* list, QWidget* parent);
    void LoadStartData();

signals:
    void checkCheckSignal(int state);

public slots:
    void receiveLeftCheckBoxState(bool checked);
};

class BrOtherappViewStandIn : public CConversationPageStandIn<OTHER_APP>
{
    Q_OBJECT

public:
    BrOtherappViewStandIn(int kind, int mode, QList<OTHER_APP>* list, QWidget* parent);
    void LoadStartData();
    int Kind() const { return m_nKind; }

signals:
    void checkCheckSignal(int state);

public slots:
    void receiveLeftCheckBoxState(bool checked);

private:
    int m_nKind;
};

class BRWechatViewStandIn : public QWidget
{
    Q_OBJECT

public:
    BRWechatViewStandIn(int mode, QList<WeChatAccount>& accounts, QWidget* parent);
    BRWechatViewStandIn(int mode, QList<WeChatAccount>& accounts, int account, QWidget* parent);
    void LoadStartData();
    int AccountIndex() const { return m_nAccountIndex; }

signals:
    void checkCheckSignal(int state);
    void checkCheckSignal(int state, int account);

public slots:
    void receiveLeftCheckBoxState(bool checked);
    void receiveLeftCheckBoxState(bool checked, int account);

private:
    QList<WeChatAccount>& m_obLAccounts;
    int m_nAccountIndex;
};

using MessageView = MessageViewStandIn;
using Note = NoteStandIn;
using BrOtherappView = BrOtherappViewStandIn;
using BRWechatView = BRWechatViewStandIn;

// Makes and loads the conversation pages for the scan result.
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
