#pragma once

#include "CCallBack.h"
#include "CtrlCallback.h"

// Forwards the backup job's notifications; the first one after a backup cancel is answered -1
// instead. Done after the first notification that is not progress, or once the backups posted
// before a give-up are abandoned: it then stops the job and forwards nothing more. Made on the
// posting thread, called on the job's thread.
class CCtrlBackupDevDataCallback : public CCtrlCallback, public CCallBack
{
public:
    explicit CCtrlBackupDevDataCallback(NOTIFY_TASK_CALLBACK fn);

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) override;

private:
    NOTIFY_TASK_CALLBACK m_pfnCallback;
    const unsigned int m_nAbandonCount;
};
