#pragma once

#include <QList>

#include "ChatRecords.h"

// The Viber, LINE and Kik chats of the store as the chat records the other-app page draws (the
// WhatsApp chats are loaded in that form). Plain functions, any thread.
class COtherAppChats
{
public:
    static QList<OTHER_APP> FromViber(const QList<VIBER_SMS>& chats);
    static QList<OTHER_APP> FromLine(const QList<LINE_SMS>& chats);
    static QList<OTHER_APP> FromKik(const QList<KIK_SMS>& chats);
};
