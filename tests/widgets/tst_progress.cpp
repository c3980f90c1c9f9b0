// The widget kit's progress bars and animations.
#include <QApplication>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "BRProgressBarGif.h"
#include "BRStyleProgressBar.h"
#include "GlobalData.h"
#include "WaitUntil.h"

namespace
{
// The ULL factor makes products such as 128 * kGiB 64 bits wide. In 32-bit arithmetic they would
// overflow.
constexpr quint64 kGiB = 1024ULL * 1024 * 1024;

// Reaches the bar's inner widgets and timers by object name. Renaming one in the widget makes
// findChild return null here, and the bar must outlive this struct.
struct Parts
{
    explicit Parts(BRProgressBarGif& bar)
        : pGif(bar.findChild<QLabel*>("label_gif")), pTime(bar.findChild<QLabel*>("label_time")),
          pBar(bar.findChild<QProgressBar*>("progressBar")), pPercent(bar.findChild<QLabel*>("label")),
          pCountdown(bar.findChild<QTimer*>("countdownTimer")),
          pMinute(bar.findChild<QTimer*>("minuteTimer")), pOwner(&bar)
    {
    }

    bool GifMode() const
    {
        // isVisibleTo tells whether a child would be visible if the bar were shown, so the modes
        // can be read without opening a window.
        return pGif->isVisibleTo(pOwner) && pTime->isVisibleTo(pOwner) && !pBar->isVisibleTo(pOwner) &&
               !pPercent->isVisibleTo(pOwner);
    }
    // This is not the plain opposite of GifMode(): after SetResatrtGif just the gif is visible and
    // both return false.
    bool BarMode() const
    {
        return !pGif->isVisibleTo(pOwner) && !pTime->isVisibleTo(pOwner) && pBar->isVisibleTo(pOwner) &&
               pPercent->isVisibleTo(pOwner);
    }

    QLabel* pGif;
    QLabel* pTime;
    QProgressBar* pBar;
    QLabel* pPercent;
    QTimer* pCountdown;
    QTimer* pMinute;
    QWidget* pOwner;
};

QString Estimate(int minutes)
{
    return QString("About %1 Minute(s)").arg(minutes);
}

// The widgets that get a paint event while it is installed.
class PaintLog : public QObject
{
public:
    // A filter on the application object sees the events of every widget, children included, so
    // painting anywhere in the window is recorded.
    PaintLog() { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint) {
            painted.insert(pObject);
        }
        // Returning false passes the event on, so widgets paint as usual while they are being
        // logged.
        return false;
    }
    QSet<QObject*> painted;
};

// Writes into the one shared CGlobalData, so the values outlast the calling test until they are
// set again.
void SetDevice(quint64 nTotal, quint64 nFree)
{
    CGlobalData* pData = CGlobalData::GetInstance();
    // Both capacities change under one lock, so code that takes the same mutex can't see a new
    // total with an old free value.
    QMutexLocker lock(&pData->m_mtxDeviceDetail);
    pData->m_stDeviceDetail.nTotalCapacity = nTotal;
    pData->m_stDeviceDetail.nFreeCapacity = nFree;
}
} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void fresh_showsStillGifWithSixtyMinutesAndNoTimer()
    {
        BRProgressBarGif bar;
        Parts parts(bar);
        QVERIFY(parts.GifMode());
        QCOMPARE(parts.pTime->text(), Estimate(60));
        QVERIFY(!parts.pCountdown->isActive());
        QVERIFY(!parts.pMinute->isActive());
    }

    void countdown_lowersEstimateEachMinuteAndStopsAtOne()
    {
        BRProgressBarGif bar;
        Parts parts(bar);
        bar.setTaskExecuteGif("/no/such.gif");
        QCOMPARE(parts.pTime->text(), Estimate(5));
        QVERIFY(parts.pCountdown->isActive());
        QCOMPARE(parts.pCountdown->interval(), 60000);

        QStringList shown;
        for (int i = 0; i < 6; ++i) {
            // The slot is called directly in place of waiting a minute for each tick. From 5 the
            // six calls show 4, 3, 2, 1, 1, 1, so the estimate never falls below 1 here.
            bar.SlotTimeoutdone();
            shown.append(parts.pTime->text());
        }
        QCOMPARE(shown,
                 QStringList({Estimate(4), Estimate(3), Estimate(2), Estimate(1), Estimate(1), Estimate(1)}));
        QVERIFY(!parts.pCountdown->isActive());
    }

    void resetTimer_zero_stopsCountdownAtNextTick()
    {
        BRProgressBarGif bar;
        Parts parts(bar);
        bar.setTaskExecuteGif("/no/such.gif");
        // A reset to 0 is the case in which the text does reach 0: the next tick neither goes
        // negative nor lifts it to 1, and it ends the countdown.
        bar.ResetTimer(0);
        bar.SlotTimeoutdone();
        QCOMPARE(parts.pTime->text(), Estimate(0));
        QVERIFY(!parts.pCountdown->isActive());
    }

    void setGif_estimatesFromUsedSpace_data()
    {
        QTest::addColumn<quint64>("nTotal");
        QTest::addColumn<quint64>("nFree");
        QTest::addColumn<int>("nMinutes");
        // The expected minutes are the whole GiB in use plus 2: 1.5 GiB counts as 1 and gives 3,
        // half a GiB counts as 0 and gives 2, and 64 GiB gives 66.
        QTest::newRow("1.5 GiB used") << 4 * kGiB << 4 * kGiB - 3 * kGiB / 2 << 3;
        QTest::newRow("under 1 GiB used") << 4 * kGiB << 4 * kGiB - kGiB / 2 << 2;
        QTest::newRow("64 GiB used") << 128 * kGiB << 64 * kGiB << 66;
        QTest::newRow("details not read") << 0ULL << ~0ULL << 2;
        // Subtracting 9 GiB from 1 GiB in unsigned arithmetic would wrap round to a huge used
        // size. The row expects 2 minutes, the same as for nothing used.
        QTest::newRow("free above total") << kGiB << 9 * kGiB << 2;
    }

    void setGif_estimatesFromUsedSpace()
    {
        QFETCH(quint64, nTotal);
        QFETCH(quint64, nFree);
        QFETCH(int, nMinutes);
        // The capacities must be in place before setGif, since the estimate is compared right
        // after that call.
        SetDevice(nTotal, nFree);
        BRProgressBarGif bar;
        bar.setGif("/no/such.gif");
        QCOMPARE(Parts(bar).pTime->text(), Estimate(nMinutes));
        // Puts back the values of the "details not read" row, so that later tests don't start from
        // this row's device.
        SetDevice(0, ~0ULL);
    }

    void setGif_whileCountingDown_keepsTheTimersPhase()
    {
        BRProgressBarGif bar;
        Parts parts(bar);
        bar.setTaskExecuteGif("/no/such.gif");
        // QTimer gets a new id each time it is started, so an unchanged id shows that the
        // countdown ran on and the minute under way was not begun afresh.
        const int nTimerId = parts.pCountdown->timerId();
        bar.setGif("/no/other.gif");
        QCOMPARE(parts.pCountdown->timerId(), nTimerId);
    }

    void setProgressBarTime_showsPercentHundredAsNinetyNine_data()
    {
        QTest::addColumn<int>("nValue");
        QTest::addColumn<QString>("strShown");
        QTest::addColumn<int>("nBar");
        QTest::newRow("0") << 0 << "0%" << 0;
        QTest::newRow("42") << 42 << "42%" << 42;
        QTest::newRow("100") << 100 << "99%" << 99;
        // The label takes any number it is given, while the bar keeps its value for one beyond its
        // range. Hence 101% beside the earlier 30.
        QTest::newRow("101 leaves the bar") << 101 << "101%" << 30;
    }

    void setProgressBarTime_showsPercentHundredAsNinetyNine()
    {
        QFETCH(int, nValue);
        QFETCH(QString, strShown);
        QFETCH(int, nBar);
        BRProgressBarGif bar;
        Parts parts(bar);
        // Starting from 30 separates a bar that was left alone from one that was reset to 0.
        bar.setProgressBarTime(30);
        bar.setProgressBarTime(nValue);
        QCOMPARE(parts.pPercent->text(), strShown);
        QCOMPARE(parts.pBar->value(), nBar);
    }

    // A new value is painted with the window's next paint, not at once: painting at once also
    // paints everything else of the window waiting for a paint, on every value.
    void setProgressBarTime_paintsInTheNextPaint()
    {
        BRProgressBarGif bar;
        Parts parts(bar);
        bar.resize(400, bar.sizeHint().height());
        // The first value switches to bar mode before the window opens, so that the progress bar
        // is visible and gets painted with it.
        bar.setProgressBarTime(10);
        {
            // The window's first paint has to be over before the second log starts. Otherwise a
            // paint left over from showing the window could pass for the paint of the new value.
            PaintLog shown;
            bar.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bar));
            QTRY_VERIFY_WITH_TIMEOUT(shown.painted.contains(parts.pBar), kWaitUntilMs);
        }

        PaintLog log;
        bar.setProgressBarTime(60);
        // No events are processed between the two calls, so an entry here could only come from
        // painting inside setProgressBarTime. The value itself is already 60, and the paint
        // follows once the event loop runs.
        QVERIFY2(log.painted.isEmpty(), "nothing is painted inside the call");
        QCOMPARE(parts.pBar->value(), 60);
        QTRY_VERIFY_WITH_TIMEOUT(log.painted.contains(parts.pBar), kWaitUntilMs);
    }

    void modes_switchBetweenGifAndBar()
    {
        BRProgressBarGif bar;
        Parts parts(bar);

        bar.setGif("/no/such.gif");
        QVERIFY(parts.GifMode());
        QVERIFY(parts.pCountdown->isActive());

        bar.setProgressBarTime(10);
        QVERIFY(parts.BarMode());
        // Showing a percentage ends the countdown that setGif started, so no later tick of it
        // changes the hidden estimate.
        QVERIFY(!parts.pCountdown->isActive());

        bar.setTotalTime(10);
        // GifMode() is not used here, because it would also demand that the bar and the percent
        // label are hidden.
        QVERIFY(parts.pGif->isVisibleTo(&bar) && parts.pTime->isVisibleTo(&bar));
        QCOMPARE(parts.pTime->text(), Estimate(10));
        QVERIFY(parts.pMinute->isActive());
        QVERIFY(parts.pCountdown->isActive());
        // setTotalTime starts both timers, and a countdown tick works on the new total: 10 becomes
        // 9.
        bar.SlotTimeoutdone();
        QCOMPARE(parts.pTime->text(), Estimate(9));

        bar.SetResatrtGif("/no/such.gif");
        QVERIFY(parts.pGif->isVisibleTo(&bar));
        QVERIFY(!parts.pTime->isVisibleTo(&bar));
        QVERIFY(!parts.pBar->isVisibleTo(&bar));
        QVERIFY(!parts.pPercent->isVisibleTo(&bar));
    }

    void minuteTimer_stopsItselfBelowTwo()
    {
        BRProgressBarGif bar;
        Parts parts(bar);
        bar.setTotalTime(10);
        // Eight ticks take the total from 10 down to 2, where the timer still runs. The ninth
        // brings it to 1, below two, and the timer stops.
        for (int i = 0; i < 8; ++i)
            bar.slotProcessTimer();
        QVERIFY(parts.pMinute->isActive());
        bar.slotProcessTimer();
        QVERIFY(!parts.pMinute->isActive());
    }

    void styleProgressBar_showsAtMostNinetyNine()
    {
        BRStyleProgressBar bar;
        // The returned 0 is not the stored value: 150 is capped at 99, which GetLargeFilesValue()
        // reports. The 42 that follows shows that the cap doesn't stick.
        QCOMPARE(bar.SetValue(150), 0);
        QCOMPARE(bar.GetLargeFilesValue(), 99u);
        bar.SetValue(42);
        QCOMPARE(bar.GetLargeFilesValue(), 42u);
    }

    void simulatedProgress_slowsNearTheEndAndStallsAtNinetyNine()
    {
        // The caller holds the state: AdvanceSimulatedProgress changes both variables through
        // references, so the same pair has to be passed on every tick.
        int nTicks = 1;
        unsigned int nValue = 0;
        QMap<unsigned int, int> firstTick;
        for (int tick = 1; tick <= 400; ++tick) {
            BRStyleProgressBar::AdvanceSimulatedProgress(nTicks, nValue);
            // Only the first tick at which a value appears is kept, since later ticks may repeat
            // it while progress slows.
            if (!firstTick.contains(nValue))
                firstTick.insert(nValue, tick);
        }
        // Progress gains one per tick up to 75, then needs 43 ticks for the next 15 (75 to 118)
        // and 83 for the last 9 (118 to 201). A value that was skipped would read as tick 0 and
        // fail.
        QCOMPARE(firstTick.value(75), 75);
        QCOMPARE(firstTick.value(90), 118);
        QCOMPARE(firstTick.value(99), 201);
        // About 200 further ticks after tick 201 leave the value at 99, so the simulation alone
        // never shows completion.
        QCOMPARE(nValue, 99u);
    }
};

// QTEST_MAIN creates the application object before the tests run. Widgets need it, and PaintLog
// installs itself on it. The moc include below is needed because the Q_OBJECT class is declared in
// a .cpp file.
QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
