// The live records' number table: every number entered finds its own object again, whatever
// the numbers and however often the table grew. And the records' cache: the memory it names for
// the records a build is about to make is theirs and no other's.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <QtTest>

#include "CSimRecordCache.h"
#include "CSimRidTable.h"

class TestRidTable : public QObject
{
    Q_OBJECT

private slots:
    void numbers_findTheirOwnObjectAfterGrowing_data();
    void numbers_findTheirOwnObjectAfterGrowing();
    void freshMemory_holdsTheRecordsMadeNextOnly_data();
    void freshMemory_holdsTheRecordsMadeNextOnly();
};

void TestRidTable::numbers_findTheirOwnObjectAfterGrowing_data()
{
    QTest::addColumn<std::vector<int64_t>>("numbers");
    QTest::addColumn<bool>("reserved");
    // Enough numbers for the table to grow from its first 64 cells eight times.
    std::vector<int64_t> counting;
    for (int64_t n = 1; n <= 5000; ++n)
        counting.push_back(n);
    std::vector<int64_t> spaced;
    for (int64_t n = 0; n < 5000; ++n)
        spaced.push_back(n << 32);
    const std::vector<int64_t> edges{0,
                                     -1,
                                     std::numeric_limits<int64_t>::min(),
                                     std::numeric_limits<int64_t>::max(),
                                     1,
                                     int64_t(1) << 53,
                                     -(int64_t(1) << 53),
                                     64,
                                     128};
    QTest::newRow("counting") << counting << false;
    QTest::newRow("counting, room made first") << counting << true;
    QTest::newRow("all in the same low bits") << spaced << false;
    QTest::newRow("zero, signs and the ends") << edges << false;
}

void TestRidTable::numbers_findTheirOwnObjectAfterGrowing()
{
    QFETCH(std::vector<int64_t>, numbers);
    QFETCH(bool, reserved);
    std::vector<int> objects(numbers.size());
    CSimRidTable<int> table;
    if (reserved)
        table.Reserve(numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
        int*& pObject = table[numbers[i]];
        QVERIFY(!pObject);
        pObject = &objects[i];
    }
    QCOMPARE(table.Size(), numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i)
        QCOMPARE(table[numbers[i]], &objects[i]);
    QCOMPARE(table.Size(), numbers.size());
}

void TestRidTable::freshMemory_holdsTheRecordsMadeNextOnly_data()
{
    QTest::addColumn<int>("madeBefore");
    QTest::addColumn<bool>("released");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("named"); // whether any memory is named
    // A hundred records take blocks of 16, 32 and 64 and one more.
    QTest::newRow("a new cache") << 0 << false << 100 << true;
    QTest::newRow("released after records were made") << 40 << true << 100 << true;
    QTest::newRow("records made and live") << 40 << false << 10 << false;
    QTest::newRow("none asked") << 0 << false << 0 << false;
}

void TestRidTable::freshMemory_holdsTheRecordsMadeNextOnly()
{
    QFETCH(int, madeBefore);
    QFETCH(bool, released);
    QFETCH(int, asked);
    QFETCH(bool, named);
    CSimRecordCache<std::string> cache;
    cache.BeginBuild();
    for (int i = 0; i < madeBefore; ++i)
        *cache.Live(i + 1) = "before";
    if (released)
        cache.Release();
    const std::vector<CSimFreshPages::Range> ranges = cache.FreshMemory(size_t(asked));
    QCOMPARE(!ranges.empty(), named);
    if (!named)
        return;
    // The records asked for lie in the memory named, the one made after them does not.
    cache.BeginBuild();
    for (int i = 0; i <= asked; ++i) {
        const char* pRecord = reinterpret_cast<const char*>(cache.Live(1000 + i));
        bool bInside = false;
        for (const CSimFreshPages::Range& range : ranges)
            bInside = bInside || (pRecord >= range.pBegin &&
                                  pRecord + sizeof(std::string) <= range.pBegin + range.nBytes);
        QVERIFY2(bInside == (i < asked), qPrintable(QString::number(i)));
    }
}

QTEST_GUILESS_MAIN(TestRidTable)
#include "tst_ridtable.moc"
