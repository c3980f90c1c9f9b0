// The live records' number table: every number entered finds its own object again, whatever
// the numbers and however often the table grew.

#include <cstdint>
#include <limits>
#include <vector>

#include <QtTest>

#include "CSimRidTable.h"

class TestRidTable : public QObject
{
    Q_OBJECT

private slots:
    void numbers_findTheirOwnObjectAfterGrowing_data();
    void numbers_findTheirOwnObjectAfterGrowing();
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

QTEST_GUILESS_MAIN(TestRidTable)
#include "tst_ridtable.moc"
