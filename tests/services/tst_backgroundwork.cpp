// The background pool's release of large values: the caller's variable is empty at once, and
// the value goes on a thread of the pool, never on the caller's.

#include <atomic>
#include <memory>

#include <QThread>
#include <QtTest>

#include "CBackgroundWork.h"

namespace
{
// A value that says on which thread it went; copies and moves say nothing, only the last holder.
class CWitness
{
public:
    explicit CWitness(std::atomic<int>* pOnCaller = nullptr, QThread* pCaller = nullptr)
        : m_pOnCaller(pOnCaller), m_pCaller(pCaller)
    {
    }
    CWitness(CWitness&& other) noexcept : m_pOnCaller(other.m_pOnCaller), m_pCaller(other.m_pCaller)
    {
        other.m_pOnCaller = nullptr;
    }
    CWitness& operator=(CWitness&& other) noexcept
    {
        std::swap(m_pOnCaller, other.m_pOnCaller);
        std::swap(m_pCaller, other.m_pCaller);
        return *this;
    }
    ~CWitness()
    {
        if (m_pOnCaller && QThread::currentThread() == m_pCaller) {
            ++*m_pOnCaller;
        }
    }
    bool Holds() const { return m_pOnCaller != nullptr; }

private:
    std::atomic<int>* m_pOnCaller;
    QThread* m_pCaller;
};
} // namespace

class TestBackgroundWork : public QObject
{
    Q_OBJECT

private slots:
    void release_emptiesTheVariableAndFreesOnThePool();
};

void TestBackgroundWork::release_emptiesTheVariableAndFreesOnThePool()
{
    // Whichever thread finishes first, the caller: a pool thread woken by the hand-over may well
    // run before the caller has returned, most of all on a busy machine.
    // Each hand-over finds the pool idle, so a thread of it wakes for it.
    constexpr int kReleases = 3000;
    std::atomic<int> onCaller{0};
    for (int i = 0; i < kReleases; ++i) {
        CWitness value(&onCaller, QThread::currentThread());
        CBackgroundWork::Release(value);
        QVERIFY(!value.Holds());
        CBackgroundWork::WaitForAll();
    }
    QCOMPARE(onCaller.load(), 0);
}

QTEST_GUILESS_MAIN(TestBackgroundWork)
#include "tst_backgroundwork.moc"
