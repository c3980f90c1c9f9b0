// The widget kit's tab bar.
#include <QLayout>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "BRCustomNOButton.h"
#include "BRTabControlWidget.h"

namespace
{
// Tabs are numbered from 0 in the order they are added. The picture names merely fill the
// arguments, as the tests compare state numbers and not pixels.
void AddFunctionTabs(BRTabControlWidget& bar, int nTabs)
{
    bar.SetCustomButtonGeometry(120, 80);
    for (int i = 0; i < nTabs; ++i)
        bar.AddFunctionTabButton(QString("Tab %1").arg(i), "n.png", "h.png", "p.png", "s.png", "d.png");
}

// Sends a press and a release to the button itself. Tests that use it show the bar first. The
// index must be valid, since GetTabBtnPointer returns null for one out of range.
void ClickTab(BRTabControlWidget& bar, int n)
{
    QTest::mouseClick(bar.GetTabBtnPointer(n), Qt::LeftButton);
}

// Gives one number per tab in tab order, so a single comparison covers the whole bar. In the tests
// below 0 is an unselected tab, 3 a selected one and 4 a disabled one.
QList<int> DrawnStates(const BRTabControlWidget& bar)
{
    QList<int> states;
    for (int i = 0; i < bar.GetTabControlBtnNum(); ++i)
        states.append(bar.GetTabBtnPointer(i)->GetDrawnState());
    return states;
}
} // namespace

class TestTabBar : public QObject
{
    Q_OBJECT

private slots:
    void click_makesTabCurrentAndAnnouncesItOnce()
    {
        BRTabControlWidget bar(nullptr, eTabHorizontal);
        AddFunctionTabs(bar, 5);
        bar.SetDefaultDownBtn(0);
        bar.show();
        QSignalSpy switches(&bar, &BRTabControlWidget::signalTabButtonSwitch);

        ClickTab(bar, 2);
        // The tab is already current at the second click, so no further signal may follow: the
        // count stays at 1.
        ClickTab(bar, 2);

        QCOMPARE(switches.count(), 1);
        QCOMPARE(switches.first().first().toInt(), 2);
        QCOMPARE(bar.GetCurrentTabButton(), 2);
        // The pressed look of the second click lasts until the pointer leaves.
        QEvent leave(QEvent::Leave);
        // sendEvent delivers the event before it returns, so tab 2 is back from its pressed look
        // to 3 when the states are read.
        QCoreApplication::sendEvent(bar.GetTabBtnPointer(2), &leave);
        QCOMPARE(DrawnStates(bar), QList<int>({0, 0, 3, 0, 0}));
    }

    void setCurrentTabButton_movesSelectionSilently()
    {
        BRTabControlWidget bar(nullptr);
        AddFunctionTabs(bar, 5);
        bar.SetDefaultDownBtn(0);
        QSignalSpy switches(&bar, &BRTabControlWidget::signalTabButtonSwitch);

        bar.SetCurrentTabButton(3);
        bar.SetCurrentTabButton(3);

        // Unlike a click, a switch made by code emits nothing, so a caller that relies on the
        // signal has to act itself.
        QCOMPARE(switches.count(), 0);
        QCOMPARE(bar.GetCurrentTabButton(), 3);
        QCOMPARE(DrawnStates(bar), QList<int>({0, 0, 0, 3, 0}));
    }

    void disabledTab_ignoresClicks()
    {
        BRTabControlWidget bar(nullptr);
        AddFunctionTabs(bar, 5);
        bar.SetDefaultDownBtn(0);
        bar.show();
        // The current tab is disabled too. It is then drawn as 4 like the others, but
        // GetCurrentTabButton() still returns 0.
        for (int i = 0; i < 5; ++i)
            bar.SetEnableStatus(i, false);
        QSignalSpy switches(&bar, &BRTabControlWidget::signalTabButtonSwitch);

        ClickTab(bar, 1);
        QCOMPARE(switches.count(), 0);
        QCOMPARE(bar.GetCurrentTabButton(), 0);
        QCOMPARE(DrawnStates(bar), QList<int>({4, 4, 4, 4, 4}));

        bar.SetEnableStatus(1, true);
        ClickTab(bar, 1);
        QCOMPARE(switches.count(), 1);
        // A single click on a tab that was not current ends in state 3 without a leave event. The
        // pressed look stays only after a click on the tab that is already current.
        QCOMPARE(bar.GetTabBtnPointer(1)->GetDrawnState(), 3);
    }

    void indexesOutOfRange_doNothing_data()
    {
        QTest::addColumn<int>("nIndex");
        QTest::newRow("negative") << -1;
        // Five tabs have the indexes 0 to 4, so 5 is the first one past the end.
        QTest::newRow("at the count") << 5;
        QTest::newRow("far beyond") << 1000;
    }

    void indexesOutOfRange_doNothing()
    {
        QFETCH(int, nIndex);
        BRTabControlWidget bar(nullptr);
        AddFunctionTabs(bar, 5);
        // Tab 1 is selected rather than tab 0, so that a wrong fallback to the first tab would
        // show up.
        bar.SetDefaultDownBtn(1);
        QSignalSpy switches(&bar, &BRTabControlWidget::signalTabButtonSwitch);

        bar.SetCurrentTabButton(nIndex);
        bar.SetDefaultDownBtn(nIndex);
        bar.SetEnableStatus(nIndex, false);
        bar.slotChangeTabBtn(nIndex);
        bar.DeleteGenreTabButtonByIndex(nIndex);

        QCOMPARE(switches.count(), 0);
        QCOMPARE(bar.GetCurrentTabButton(), 1);
        QCOMPARE(bar.GetTabControlBtnNum(), 5);
        QCOMPARE(DrawnStates(bar), QList<int>({0, 3, 0, 0, 0}));
        QVERIFY(!bar.GetTabBtnPointer(nIndex));
        // The cast turns -1 into the largest unsigned value, so for this getter a negative index
        // is one far beyond the end.
        QVERIFY(!bar.GetCustomButtonByIndex(static_cast<unsigned int>(nIndex)));
    }

    void defaultDownBtn_keepsOldSelection_untilNextClickResetsOnlyCurrent()
    {
        BRTabControlWidget bar(nullptr);
        AddFunctionTabs(bar, 3);
        bar.SetDefaultDownBtn(0);
        bar.SetDefaultDownBtn(2);
        // The second call makes tab 2 current but does not redraw tab 0, so two tabs look
        // selected.
        QCOMPARE(DrawnStates(bar), QList<int>({3, 0, 3}));
        bar.slotChangeTabBtn(1);
        // The switch resets just the tab that was current, tab 2, and selects tab 1. Tab 0 was no
        // longer current and keeps its 3, so SetDefaultDownBtn is no substitute for
        // SetCurrentTabButton when moving a selection.
        QCOMPARE(DrawnStates(bar), QList<int>({3, 3, 0}));
    }

    void deleteGenreTab_renumbersFollowingTabs()
    {
        BRTabControlWidget bar(nullptr);
        bar.SetCustomButtonGeometry(120, 30);
        for (const char* name : {"a", "b", "c", "d"})
            bar.AddGenreTabButton(name, "n.png", "h.png", "p.png", "s.png", "d.png");
        bar.SetDefaultDownBtn(3);
        bar.show();
        QSignalSpy switches(&bar, &BRTabControlWidget::signalTabButtonSwitch);

        bar.DeleteGenreTabButtonByIndex(1);

        QCOMPARE(bar.GetTabControlBtnNum(), 3);
        // The selection stays with "d": it was tab 3, and taking out "b" before it makes it tab 2.
        QCOMPARE(bar.GetCurrentTabButton(), 2);
        QCOMPARE(bar.GetTabBtnPointer(1)->text(), QString("c"));
        ClickTab(bar, 1);
        QCOMPARE(switches.count(), 1);
        // "c" moved from 2 to 1, and the signal must carry the new number. A button that kept its
        // old one would announce 2.
        QCOMPARE(switches.first().first().toInt(), 1);
        QCOMPARE(DrawnStates(bar), QList<int>({0, 3, 0}));
    }

    void deleteGenreTabByPointer_takesOutThatButtonsItem()
    {
        // Labels and spacers before the tabs shift their layout positions away from the tab numbers.
        BRTabControlWidget bar(nullptr);
        bar.SetCustomButtonGeometry(120, 30);
        bar.AddQLabelControl("Genres");
        bar.AddHorizontalSpacer();
        for (const char* name : {"a", "b", "c"})
            bar.AddGenreTabButton(name, "n.png", "h.png", "p.png", "s.png", "d.png");
        QLayout* pLayout = bar.layout();
        const int nItems = pLayout->count();
        BRCustomNOButton* pNamed = bar.GetTabBtnPointer(1);
        // Makes sure the button is in the layout beforehand, so that the -1 further down is the
        // effect of the removal.
        QVERIFY(pLayout->indexOf(pNamed) >= 0);

        bar.DeleteGenreTabButtonByPointer(pNamed);

        QCOMPARE(pLayout->count(), nItems - 1);
        QCOMPARE(pLayout->indexOf(pNamed), -1);
        // The tab numbers don't move here: 0 and 2 still name "a" and "c", because the bar keeps
        // the removed button in its list, unlike after a deletion by index.
        for (int i : {0, 2})
            QVERIFY(pLayout->indexOf(bar.GetTabBtnPointer(i)) >= 0);
        QVERIFY(pLayout->itemAt(0)->widget() && pLayout->itemAt(0)->widget()->inherits("QLabel"));
        QCOMPARE(bar.GetTabControlBtnNum(), 3); // the button itself stays the bar's

        // A pointer the bar does not hold changes nothing.
        BRCustomNOButton stranger;
        bar.DeleteGenreTabButtonByPointer(&stranger);
        bar.DeleteGenreTabButtonByPointer(nullptr);
        QCOMPARE(pLayout->count(), nItems - 1);
    }

    void genreTab_rightClickSwitchesAndEditorReportsItsButton()
    {
        BRTabControlWidget bar(nullptr);
        bar.SetCustomButtonGeometry(120, 30);
        bar.AddGenreTabButton("a", "n.png", "h.png", "p.png", "s.png", "d.png");
        bar.AddGenreTabButton("b", "n.png", "h.png", "p.png", "s.png", "d.png");
        bar.show();
        QSignalSpy switches(&bar, &BRTabControlWidget::signalTabButtonSwitch);
        QSignalSpy edits(&bar, &BRTabControlWidget::signalTextChange);

        // The right button switches tabs as the left one does, and it must do so exactly once.
        QTest::mouseClick(bar.GetTabBtnPointer(1), Qt::RightButton);
        QCOMPARE(switches.count(), 1);

        BRCustomNOButton* pButton = bar.GetTabBtnPointer(0);
        // The signal is emitted by hand in place of typing into an editor. It comes from tab 0
        // although the click went to tab 1, so the bar has to report the sender and not the tab
        // clicked last.
        emit pButton->signalTextChange("renamed");
        QCOMPARE(edits.count(), 1);
        // Both sides are compared as void*, so what counts is the button's address.
        QCOMPARE(edits.first().at(0).value<void*>(), static_cast<void*>(pButton));
        QCOMPARE(edits.first().at(1).toString(), QString("renamed"));
    }

    void calcScrollAreaSize_growsPastSixteenTabs_data()
    {
        QTest::addColumn<int>("nTabs");
        QTest::addColumn<QSize>("size");
        QTest::newRow("16 tabs") << 16 << QSize(176, 524);
        // From the 17th tab on, the area gets taller, 540 instead of 524, but also narrower, 166
        // instead of 176.
        QTest::newRow("17 tabs") << 17 << QSize(166, 540);
    }

    void calcScrollAreaSize_growsPastSixteenTabs()
    {
        QFETCH(int, nTabs);
        QFETCH(QSize, size);
        BRTabControlWidget bar(nullptr);
        AddFunctionTabs(bar, nTabs);
        bar.CalcScrollAreaSize();
        QCOMPARE(bar.geometry(), QRect(QPoint(0, 0), size));
    }

    void clearAllSubControl_removesTabsLabelsAndSpacer()
    {
        BRTabControlWidget bar(nullptr);
        AddFunctionTabs(bar, 3);
        bar.AddQLabelControl("label");
        bar.AddVerticalSpacer();
        // Taking the spacer out first means that ClearAllSubControl has to cope with a spacer that
        // is already gone.
        bar.RemoveVerticalSpacer();
        bar.ClearAllSubControl();
        QCOMPARE(bar.GetTabControlBtnNum(), 0);
        QCOMPARE(bar.layout()->count(), 0);
        // No event loop runs after the clearing, so the child widgets must be gone at once. With
        // deleteLater() they would still be counted here.
        QCOMPARE(bar.findChildren<QWidget*>().size(), 0);
        // Adding and removing a spacer once more shows that the emptied bar can be used again and
        // holds no pointer to the old spacer.
        bar.AddVerticalSpacer();
        bar.RemoveVerticalSpacer();
    }
};

QTEST_MAIN(TestTabBar)
#include "tst_tabbar.moc"
