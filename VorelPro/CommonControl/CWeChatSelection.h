#pragma once

struct WeChatSMSBase;

// A WeChat message's selection for erase: its own flag and the selection field of the device
// library's message record behind its id, which the erase reads. GUI thread only.
class CWeChatSelection
{
public:
    // The record is written only for a non-zero id.
    static void Write(WeChatSMSBase& message, bool checked);
};
