// Work shared out among helper threads: every item runs exactly once, on no more threads than
// asked for, whatever the counts of items and threads.

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <QtTest>

#include "CSimSideBySide.h"

// Checks CSimSideBySide::RunShared by counting: the callback raises an atomic counter for its item
// and notes the thread it ran on, and the asserts read both once the call has returned. The rows
// cover no items at all, a single thread, and fewer and more items than threads.
class TestSideBySide : public QObject
{
    Q_OBJECT

private slots:
    void runShared_runsEachItemOnce_data();
    void runShared_runsEachItemOnce();
};

void TestSideBySide::runShared_runsEachItemOnce_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("items");
    QTest::newRow("no items") << 4 << 0;
    QTest::newRow("one thread") << 1 << 50;
    QTest::newRow("fewer items than threads") << 8 << 3;
    QTest::newRow("many items to each thread") << 4 << 1000;
}

void TestSideBySide::runShared_runsEachItemOnce()
{
    QFETCH(int, threads);
    QFETCH(int, items);
    const std::unique_ptr<std::atomic<int>[]> runs(new std::atomic<int>[size_t(items)]());
    std::mutex mutex;
    std::set<std::thread::id> ran;
    std::atomic<bool> outside{false};
    CSimSideBySide::RunShared(threads, items, [&](int item) {
        // An index outside the range is flagged, not counted, because counting it would write past
        // the array; the assert follows on the test's own thread.
        if (item < 0 || item >= items) {
            outside = true;
            return;
        }
        ++runs[size_t(item)];
        const std::lock_guard<std::mutex> lock(mutex);
        ran.insert(std::this_thread::get_id());
    });
    QVERIFY(!outside);
    for (int item = 0; item < items; ++item)
        QCOMPARE(runs[size_t(item)].load(), 1);
    QVERIFY(int(ran.size()) <= std::min(threads, items));
}

QTEST_GUILESS_MAIN(TestSideBySide)
#include "tst_sidebyside.moc"
