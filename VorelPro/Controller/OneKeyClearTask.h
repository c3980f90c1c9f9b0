#pragma once

#include <memory>

#include "ControllerTypes.h"
#include "Task.h"

class CCtrlOneKeyClearCallback;
struct AppResultInfo;
struct CScanAppInfo;

// One one-key clear job on the first device: cleaning a junk kind or the temporary files,
// exporting or backing up and deleting the selected large files or photos, compressing the
// listed photos, or removing one app. Built on the GUI thread, which hands the device the
// selected records; the records leave the store as the device reports them removed.
class COneKeyClearTask : public CTask
{
public:
    // Takes the app record (apps only; null otherwise) and keeps it until the job has run.
    COneKeyClearTask(CLEAR_TASK_CALLBACK fn, int clearFlag, CScanAppInfo* app);
    ~COneKeyClearTask() override;

    // The record the device removes an app by, made from a store record.
    static CScanAppInfo* UninstallRecordOf(const AppResultInfo& app);

    // A clear posted before a cancel never starts; its receiver hears that it stopped.
    void ReportDropped() override;

private:
    std::unique_ptr<CScanAppInfo> m_pApp;
    CCtrlOneKeyClearCallback* m_pJobCallback = nullptr; // owned by the base, when there is a job
};
