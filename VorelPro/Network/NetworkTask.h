#pragma once

#include <QObject>

// One unit of work for CNetworkThread. Built on the GUI thread, then handed to the download
// thread, which runs and deletes it.
class CNetworkTask : public QObject
{
    Q_OBJECT

public:
    CNetworkTask();
    ~CNetworkTask() override;

    virtual void DoTask() = 0;

    // Asks a libcurl multi handle for its time-out; returns libcurl's result code.
    static int InitCurlMultiSelect(void* multi);
};
