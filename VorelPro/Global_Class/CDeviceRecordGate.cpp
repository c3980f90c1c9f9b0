/*
 * One mutex guards the held device handle and the count of readers inside; CloseFor bars new
 * readers, then sleeps until the last one's destructor wakes it.
 */
#include "CDeviceRecordGate.h"

#include <condition_variable>
#include <mutex>

namespace
{
std::mutex s_mutex; // guards what follows
std::condition_variable s_cvLeft;
const void* s_pHeld = nullptr;
int s_nReaders = 0;
} // namespace

std::atomic<bool> CDeviceRecordGate::s_bClosing{false};

CDeviceRecordGate::Reader::Reader()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_pHeld && !s_bClosing.load()) {
        ++s_nReaders;
        m_bInside = true;
    }
}

CDeviceRecordGate::Reader::~Reader()
{
    // A refused reader was never counted, so it must not lower the count.
    if (!m_bInside) {
        return;
    }
    std::lock_guard<std::mutex> lock(s_mutex);
    if (--s_nReaders == 0) {
        s_cvLeft.notify_all();
    }
}

void CDeviceRecordGate::Hold(const void* pDevice)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_pHeld = pDevice;
    s_bClosing = false;
}

void CDeviceRecordGate::CloseFor(const void* pDevice)
{
    std::unique_lock<std::mutex> lock(s_mutex);
    if (!pDevice || pDevice != s_pHeld) {
        return;
    }
    s_bClosing = true;
    // The wait gives up the mutex while it sleeps; without that no reader could leave.
    s_cvLeft.wait(lock, [] { return s_nReaders == 0; });
    // A loader may have opened it for the device meanwhile (the same one, plugged again).
    if (s_pHeld == pDevice && s_bClosing) {
        s_pHeld = nullptr;
    }
}
