#include "NetworkTask.h"

#include <curl/curl.h>

CNetworkTask::CNetworkTask()
{
    // libcurl counts these requests; only the first does the work, and it is never released
    // because transfers may run until the process ends.
    curl_global_init(CURL_GLOBAL_ALL);
}

CNetworkTask::~CNetworkTask() = default;

int CNetworkTask::InitCurlMultiSelect(void* multi)
{
    long nTimeout = -1;
    return curl_multi_timeout(static_cast<CURLM*>(multi), &nTimeout);
}
