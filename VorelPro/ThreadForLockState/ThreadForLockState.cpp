/*
 * Runs a loop on its own thread that asks the controller for the lock state, waits, then signals
 * the answer, until an answer is 0 or a stop comes. All waits go through Pause(), which shares a
 * mutex, a condition and a stop flag with stopImmediately(), so another thread can cut a wait
 * short. The small public methods use the same wait and flag, but run on the thread that calls
 * them.
 */
#include "ThreadForLockState.h"

#include <chrono>

#include <QDebug>

#include "Controller.h"

namespace
{
constexpr int kPollMs = 2000;
constexpr int kCallMs = 500;
} // namespace

std::atomic<double> ThreadForLockState::s_dTimeScale{1.0};

ThreadForLockState::ThreadForLockState(QObject* parent) : QThread(parent) {}

ThreadForLockState::~ThreadForLockState()
{
    // The stop request has to come before wait(), or a device that stays locked would keep the
    // destructor blocked.
    stopImmediately();
    wait();
}

void ThreadForLockState::SetTimeScale(double scale)
{
    s_dTimeScale = scale;
}

qint64 ThreadForLockState::ClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ThreadForLockState::stopImmediately()
{
    // Pause() holds this mutex from its flag check until it sleeps, so the wake-up cannot fall in
    // between and be lost.
    QMutexLocker locker(&m_mtxWait);
    m_bStop = true;
    m_waitCondition.wakeAll();
}

bool ThreadForLockState::Pause(int milliseconds)
{
    QMutexLocker locker(&m_mtxWait);
    // A scale of 0.01 turns 2000 ms into 20 ms.
    const int waitMs = static_cast<int>(milliseconds * s_dTimeScale);
    if (!m_bStop && waitMs > 0) {
        m_waitCondition.wait(&m_mtxWait, static_cast<unsigned long>(waitMs));
    }
    return !m_bStop;
}

void ThreadForLockState::run()
{
    m_nLockState = -1;
    while (m_nLockState != 0) {
        qDebug() << "before:sonLockState=" << m_nLockState;
        // Taken before the call, so the stamp includes neither the call's duration nor the pause.
        const qint64 nMeasuredAtMs = ClockMs();
        m_nLockState = CController::GetInstance()->TestDevLockState() ? 1 : 0;
        if (!Pause(kPollMs)) {
            return;
        }
        qDebug() << "after:sonLockState=" << m_nLockState;
        emit SignalLockStateMeasured(m_nLockState, nMeasuredAtMs);
        emit SignalLockState(m_nLockState);
    }
}

void ThreadForLockState::ReportCall(const char* name)
{
    emit message(QStringLiteral("%1->%2,thread id:%3")
                     .arg(QLatin1String(name), QStringLiteral("ThreadForLockState"))
                     .arg(reinterpret_cast<quintptr>(QThread::currentThreadId())));
}

void ThreadForLockState::setSomething()
{
    Pause(kCallMs);
    ReportCall("setSomething");
}

void ThreadForLockState::getSomething()
{
    Pause(kCallMs);
    ReportCall("getSomething");
}

void ThreadForLockState::doSomething()
{
    Pause(kCallMs);
    ReportCall("doSomething");
}

void ThreadForLockState::setRunCount(int)
{
    ReportCall("setRunCount");
}
