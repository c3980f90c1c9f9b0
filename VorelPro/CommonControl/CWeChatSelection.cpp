#include "CWeChatSelection.h"

#include "IWechatSource.h"

#include "CDeviceRecordGate.h"
#include "WeChatRecords.h"

void CWeChatSelection::Write(WeChatSMSBase& message, bool checked)
{
    message.bIsChecked = checked;
    // The id is the library's own message object, there while its device's records are held.
    const CDeviceRecordGate::Reader reader;
    if (message.nID != 0 && reader)
        reinterpret_cast<CWechatMessage*>(static_cast<quintptr>(message.nID))->nSelected = checked ? 1 : 0;
}
