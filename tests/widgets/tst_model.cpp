// The widget kit's module base and its page stack.
#include <QStackedWidget>
#include <QStringList>
#include <QTest>

#include "BRModel.h"
#include "CCustomWidget.h"

namespace
{
// A page that writes its hook calls into a shared log and notes whether it was the stack's
// current page when its show hook ran.
class ProbePage : public CCustomWidget
{
public:
    // The page keeps the address of the module's stack pointer, not its value, and reads it only
    // when the show hook runs. The log and the stack pointer must therefore stay in place for as
    // long as hooks can run.
    ProbePage(int nNumber, QStringList* pLog, QStackedWidget** ppStack)
        : m_nNumber(nNumber), m_pLog(pLog), m_ppStack(ppStack)
    {
    }

    void InitShowEventData() override
    {
        m_pLog->append(QString("show%1").arg(m_nNumber));
        m_bCurrentWhenShown = (*m_ppStack)->currentWidget() == this;
    }
    void InitHideEventData() override { m_pLog->append(QString("hide%1").arg(m_nNumber)); }

    bool m_bCurrentWhenShown = false;

private:
    int m_nNumber;
    QStringList* m_pLog;
    QStackedWidget** m_ppStack;
};

// A module whose pages 0 to nPages - 1 all write into one log, so the order of entries shows the
// order of hooks across pages.
class Module : public BRModel
{
public:
    explicit Module(int nPages)
    {
        for (int i = 0; i < nPages; ++i)
            AddWidget(i, new ProbePage(i, &m_strLLog, &m_pStackedWidget));
    }
    // The cast holds only for an index whose page is a ProbePage. Pages that a test adds itself
    // must not be fetched through it.
    ProbePage* Page(int n) const { return static_cast<ProbePage*>(m_pStackedWidget->widget(n)); }

    QStringList m_strLLog;
};
} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void addWidget_placesPageOrRefuses_data()
    {
        QTest::addColumn<int>("nIndex");
        QTest::addColumn<bool>("bNullPage");
        QTest::addColumn<int>("nReturned");
        QTest::addColumn<int>("nCount");

        // Three pages exist beforehand. A refusal returns the unchanged count, 3, which is also
        // the index an appended page gets, so the returned number alone can't tell the two apart
        // and nCount is compared as well.
        QTest::newRow("negative index") << -1 << false << 3 << 3;
        QTest::newRow("null page") << 3 << true << 3 << 3;
        QTest::newRow("past the end appends") << 10 << false << 3 << 4;
        QTest::newRow("at the count appends") << 3 << false << 3 << 4;
        QTest::newRow("inside inserts") << 1 << false << 1 << 4;
    }

    void addWidget_placesPageOrRefuses()
    {
        QFETCH(int, nIndex);
        QFETCH(bool, bNullPage);
        QFETCH(int, nReturned);
        QFETCH(int, nCount);

        Module module(3);
        QWidget* pFirst = module.Page(0);
        CCustomWidget* pPage = bNullPage ? nullptr : new CCustomWidget;
        QCOMPARE(module.AddWidget(nIndex, pPage), nReturned);
        QCOMPARE(module.m_pStackedWidget->count(), nCount);
        // A count above 3 means the page went in and must sit at the returned index. Otherwise
        // indexOf gives -1, for the null page too.
        QCOMPARE(module.m_pStackedWidget->indexOf(pPage), nCount > 3 ? nReturned : -1);
        QCOMPARE(module.m_pStackedWidget->currentWidget(), pFirst);
        QVERIFY(module.m_strLLog.isEmpty());
        // A refused page got no parent, so the test still owns it. An added page is deleted along
        // with the stack.
        if (pPage && !module.m_pStackedWidget->isAncestorOf(pPage))
            delete pPage;
    }

    void addWidget_firstPageBecomesCurrentWithoutHook()
    {
        Module module(1);
        // QStackedWidget makes the first widget added to it current by itself, without SwitchPage,
        // which is why the log stays empty.
        QCOMPARE(module.m_pStackedWidget->currentIndex(), 0);
        QVERIFY(module.m_strLLog.isEmpty());
    }

    void switchPage_onEmptyModule_doesNothing()
    {
        BRModel module;
        module.SwitchPage(0);
        module.SwitchPage(3);
        QCOMPARE(module.m_pStackedWidget->count(), 0);
        QCOMPARE(module.m_pStackedWidget->currentIndex(), -1);
    }

    void switchPage_toCurrentPage_callsNoHook()
    {
        Module module(3);
        // Page 0 is current since construction, so even this first call is a switch to the current
        // page.
        module.SwitchPage(0);
        module.SwitchPage(0);
        QVERIFY(module.m_strLLog.isEmpty());
        module.SwitchPage(2);
        module.m_strLLog.clear();
        module.SwitchPage(2);
        QVERIFY(module.m_strLLog.isEmpty());
    }

    void switchPage_hidesLeftPageBeforeShowingNewCurrentPage()
    {
        Module module(6);
        module.SwitchPage(2);
        // Going from page 0 to page 2 runs hooks of its own. They are dropped so that the log
        // holds just the move from 2 to 5.
        module.m_strLLog.clear();

        module.SwitchPage(5);

        QCOMPARE(module.m_strLLog, QStringList({"hide2", "show5"}));
        // The show hook has to run after the stack has changed over, because the page compares
        // itself with currentWidget() inside the hook.
        QVERIFY(module.Page(5)->m_bCurrentWhenShown);
        QCOMPARE(module.m_pStackedWidget->currentIndex(), 5);
    }

    void switchPage_outOfRange_keepsPageAndRunsItsHooks_data()
    {
        QTest::addColumn<int>("nIndex");
        QTest::newRow("below 0") << -1;
        QTest::newRow("at the count") << 3;
        QTest::newRow("far beyond") << 99;
    }

    void switchPage_outOfRange_keepsPageAndRunsItsHooks()
    {
        QFETCH(int, nIndex);
        Module module(3);
        module.SwitchPage(1);
        module.m_strLLog.clear();

        module.SwitchPage(nIndex);

        QCOMPARE(module.m_pStackedWidget->currentIndex(), 1);
        // An index outside the range is not ignored like the index of the current page: page 1
        // stays, yet its hide hook and then its show hook run.
        QCOMPARE(module.m_strLLog, QStringList({"hide1", "show1"}));
    }

    void switchPage_pagesThatAreNotKitPages_areSwitchedWithoutHooks()
    {
        Module module(1);
        QWidget* pPlain = new QWidget;
        module.AddWidget(1, pPlain);
        module.SwitchPage(1);
        module.SwitchPage(0);
        // hide0 comes from leaving for the plain widget and show0 from coming back. The plain
        // widget adds nothing in either direction.
        QCOMPARE(module.m_strLLog, QStringList({"hide0", "show0"}));
    }
};

QTEST_MAIN(TestModel)
#include "tst_model.moc"
