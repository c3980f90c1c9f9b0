#pragma once

// WeChat accounts with their chats and messages, and the attachment groups per account.
// Chats, messages and app-message parts are shared heap objects: a copy of an account (a view's
// list, a download in flight) keeps them alive after the next load replaces the store's list.

#include <QList>
#include <QEnableSharedFromThis>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include "IWechatSource.h"

#include "OneKeyRecords.h"

// One part of an app message.
struct WeChatSMSXml
{
    QString strTitle; // the bubble joins the parts' titles with "\r\n"
    qint32 nType = 0;
    QString strText1;
    QString strReserved1;
    QString strReserved2;
    QString strReserved3;
    QString strText2;
    QString strText3;
};

// One message; every message the loader makes is a WeChatSMSInfo. A download in flight holds it
// weakly (sharedFromThis), so a message freed by the next load is never written to.
struct WeChatSMSBase : QEnableSharedFromThis<WeChatSMSBase>
{
    virtual ~WeChatSMSBase() = default;

    quint64 nID = 0;
    quint32 nDirection = 0; // 0 sent by the owner, 1 received
    quint32 nMsgType = 0;
    quint32 nIndex = 0; // position in the device chat; names the emoji file
    bool bIsDeleted = false;
    bool bIsChecked = true;
    quint64 nDate = 0;
    QString strDate; // "MM/dd/yyyy hh:mm:ss"
    QString strExtra1;
    QString strReserved1;
    quint64 nReserved1 = 0;
    QString strExtra2;
    QString strExtra3;
    QString strEmojiPath;
    QString strEmojiUrl;
    QString strFileName; // video or document messages
};

struct WeChatSMSInfo : WeChatSMSBase
{
    QString strContent;
    QString strMediaPath;
    QString strMediaExtra;
    QVector<QSharedPointer<WeChatSMSXml>> vXmlItems;
};

using WeChatSMSPtr = QSharedPointer<WeChatSMSBase>;

// One chat of an account; held weakly by an avatar download in flight, like a message.
struct WeChatSession : QEnableSharedFromThis<WeChatSession>
{
    quint64 nAccountID = 0;
    quint64 nID = 0;
    QString strChatID;
    quint32 nChatFlag = 0;
    bool bIsChecked = true;
    QString strDisplayName;
    QString strUserName; // shown when the display name is empty; names the avatar file
    QString strExtraText;
    QString strHeadImgUrl;
    QString strHeadImgPath;
    QVector<WeChatSMSPtr> vWeChatMsgs; // device order
};

using WeChatSessionPtr = QSharedPointer<WeChatSession>;

struct WeChatAccount
{
    quint64 nID = 0; // the device account; groups the chats chosen for erase
    QVector<WeChatSessionPtr> vWeChatSessions;
};

// The attachment messages of one account, carried as device handles for their erase.
struct WeChatAttachmentAccount
{
    quint64 nID = 0; // the same key as WeChatAccount::nID
    qint32 nIndex = 0;
    QList<IWechat*> obLAttachments;
};

// The scan result's view of one account's attachments.
struct WeChatAccountAttachment
{
    quint64 nID = 0; // the account key
    quint64 nValue = 0;
    QList<PHOTO_INFO> obLPhotos;
};
