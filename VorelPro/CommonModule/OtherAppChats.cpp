/*
 * Converts the chats of three messengers into one common record type. ConvertChats walks the chats
 * in order, makes each head with ChatHead and appends every message through the converter it is
 * given, so the public methods differ only in that converter. The source lists stay unchanged and
 * no state is shared.
 */
#include "OtherAppChats.h"

#include <QCoreApplication>

namespace
{
// Takes the display name, then the plain name, then the translated "unknown", so a chat always has
// a heading to show.
template <class Chat> OTHER_APP ChatHead(const Chat& chat)
{
    OTHER_APP app;
    app.nID = chat.nID;
    app.bIsChecked = chat.bIsChecked;
    // The scan result has always translated this text in its own context.
    app.strName = !chat.strDisplayName.isEmpty() ? chat.strDisplayName
                  : !chat.strName.isEmpty()      ? chat.strName
                                                 : QCoreApplication::translate("BRScanResultView", "unknown");
    return app;
}

OTHER_APP_INFO ViberMessage(const VIBER_SMS_INFO& m)
{
    OTHER_APP_INFO info;
    info.strDate = m.strDate;
    // Every direction other than exactly "received" counts as sent, an empty one included.
    info.bIsSend = m.strDirection != "received";
    info.strText = m.strText;
    info.bIsDeleted = m.bIsDeleted;
    return info;
}

OTHER_APP_INFO LineMessage(const LINE_SMS_INFO& m)
{
    OTHER_APP_INFO info;
    info.strDate = m.strDate;
    info.strText = m.strText;
    info.nMsgType = m.nMsgType;
    info.strMediaPath = m.strFilePath;
    // LINE records mark a sent message with 0, whereas Kik records use 2; the numbers aren't
    // interchangeable.
    info.bIsSend = m.nDirection == 0;
    info.bIsDeleted = m.bIsDeleted;
    return info;
}

OTHER_APP_INFO KikMessage(const KIK_SMS_INFO& m)
{
    OTHER_APP_INFO info;
    info.strDate = m.strDate;
    info.strText = m.strText;
    info.bIsSend = m.nDirection == 2;
    info.bIsDeleted = m.bIsDeleted;
    // An attachment id of 0 means there is none, and the attachment texts then stay as they were
    // made.
    info.bHasAttachment = m.stAttachment.nID != 0;
    if (info.bHasAttachment) {
        // The chat page shows the attachment's picture file from the third text, as for every
        // other messenger; the fourth keeps the copy the scan result has always made.
        info.stAttachment.strText3 = m.stAttachment.strText1;
        info.stAttachment.strText4 = m.stAttachment.strText1;
    }
    return info;
}

template <class Chat, class Convert> QList<OTHER_APP> ConvertChats(const QList<Chat>& chats, Convert convert)
{
    QList<OTHER_APP> apps;
    for (const Chat& chat : chats) {
        OTHER_APP app = ChatHead(chat);
        for (const auto& message : chat.vMessages) {
            app.vMessages.append(convert(message));
        }
        apps.append(app);
    }
    return apps;
}
} // namespace

QList<OTHER_APP> COtherAppChats::FromViber(const QList<VIBER_SMS>& chats)
{
    return ConvertChats(chats, ViberMessage);
}

QList<OTHER_APP> COtherAppChats::FromLine(const QList<LINE_SMS>& chats)
{
    return ConvertChats(chats, LineMessage);
}

QList<OTHER_APP> COtherAppChats::FromKik(const QList<KIK_SMS>& chats)
{
    return ConvertChats(chats, KikMessage);
}
