#include "CWeChatSelection.h"

#include "IWechatSource.h"

#include "WeChatRecords.h"

void CWeChatSelection::Write(WeChatSMSBase& message, bool checked)
{
    message.bIsChecked = checked;
    // The id is the library's own message object, kept alive for the whole run.
    if (message.nID != 0)
        reinterpret_cast<CWechatMessage*>(static_cast<quintptr>(message.nID))->nSelected = checked ? 1 : 0;
}
