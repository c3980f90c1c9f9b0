#pragma once

#include <atomic>

// The device library frees a departed device's records once its removal report has returned.
// Everything that reads or writes those records (the loaders on the controller worker, the
// screens on the GUI thread) does so inside a Reader of this gate, and the removal report of the
// device whose records the application holds closes the gate and waits for the readers inside
// to leave before it returns. A loader opens the gate for the device it reads. Any thread.
class CDeviceRecordGate
{
public:
    // Inside the gate while it lives, when the gate was open; test it before touching records.
    class Reader
    {
    public:
        Reader();
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        explicit operator bool() const { return m_bInside; }

    private:
        bool m_bInside = false;
    };

    // The application reads this device's records from now on (a handle of the library's).
    static void Hold(const void* pDevice);
    // The device left: when its records are the ones held, no reader enters from now on, and
    // this returns once those inside have left.
    static void CloseFor(const void* pDevice);
    // Whether the gate is closing or closed: a reader's long loop stops at its next record.
    static bool IsClosing() { return s_bClosing.load(std::memory_order_relaxed); }

private:
    static std::atomic<bool> s_bClosing;
};
