/*
 * Runs the message boxes modally and checks which buttons, texts and icons they show, which answer
 * they give and where they stand, then tests the title bar, the shadow painting and the window
 * translucency. Because exec() blocks, a test first queues its reactions in a ModalAnswerer, which
 * acts on the open box and records what it saw for the checks afterwards. Buttons are bits: yes 1,
 * no 2, ok 4 and cancel 8, and the same numbers serve as answers. The shadow tests render a probe
 * widget into an image under a forced translucency setting, which is global and must be set back
 * to -1.
 */
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "BRMessageBox.h"
#include "BRStyleMsgBox2Label.h"
#include "BRStyleShadow.h"
#include "BRStyleWidgetTitle.h"
#include "CWindowTranslucency.h"
#include "KitTestSkin.h"
#include "ModalAnswerer.h"
#include "OpenedUrlRecorder.h"

namespace
{
// Returns only once the box is closed, so the reaction must be queued in a ModalAnswerer
// beforehand.
int ExecAndAnswer(BRMessageBox& box)
{
    box.exec();
    return box.GetClickedBtn();
}

// Paints nothing but the shadow, so each pixel that RenderShadowProbe returns comes from
// BRStyleShadow.
class ShadowProbe : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override { BRStyleShadow::Paint(this); }
};
} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void buttonMask_showsExactlyItsButtons_data()
    {
        QTest::addColumn<int>("nMask");
        QTest::addColumn<int>("nShown");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("yes") << 1 << 1;
        QTest::newRow("no") << 2 << 2;
        QTest::newRow("yes no") << 3 << 3;
        QTest::newRow("ok") << 4 << 4;
        QTest::newRow("cancel") << 8 << 8;
        // Masks add up: ok 4 plus cancel 8 gives 12.
        QTest::newRow("ok cancel") << 12 << 12;
        QTest::newRow("all") << 15 << 15;
        // 0x30 sets two bits above the four buttons; only the ok bit may have an effect.
        QTest::newRow("other bits ignored") << (0x30 | 4) << 4;
    }

    void buttonMask_showsExactlyItsButtons()
    {
        QFETCH(int, nMask);
        QFETCH(int, nShown);
        ModalAnswerer answerer;
        // Escape merely ends exec(); this test is about the buttons recorded while the box was
        // open.
        answerer.PressEscape();
        BRMessageBox box("text", "title", nMask, nullptr);
        box.exec();
        QCOMPARE(answerer.Boxes().size(), 1);
        QCOMPARE(answerer.Boxes().first().nButtons, nShown);
    }

    void buttonMask_allFour_standLeftToRightYesOkNoCancel()
    {
        ModalAnswerer answerer;
        QList<int> obLX;
        answerer.Run([&obLX](QWidget* box) {
            // Mapping to the box gives all four positions the same origin, whatever parent each
            // button has.
            for (const char* name : {"pushButton_yes", "pushButton_ok", "pushButton_no", "pushButton_cancel"})
                obLX.append(box->findChild<QWidget*>(name)->mapTo(box, QPoint()).x());
            // The callback has to close the box itself, otherwise exec() would not return.
            ModalAnswerer::Escape(box);
        });
        BRMessageBox box("text", "title", 15, nullptr);
        box.exec();
        // Guards the indexing below; a failed check leaves the test before the list is read.
        QCOMPARE(obLX.size(), 4);
        QVERIFY(obLX[0] < obLX[1] && obLX[1] < obLX[2] && obLX[2] < obLX[3]);
    }

    void clickedButton_isTheAnswer_data()
    {
        QTest::addColumn<int>("nMask");
        QTest::addColumn<int>("nClicked");
        QTest::newRow("yes of yes-no") << 3 << 1;
        QTest::newRow("no of yes-no") << 3 << 2;
        QTest::newRow("ok of ok-cancel") << 12 << 4;
        QTest::newRow("cancel of ok-cancel") << 12 << 8;
        QTest::newRow("ok alone") << 4 << 4;
        QTest::newRow("cancel of all") << 15 << 8;
    }

    void clickedButton_isTheAnswer()
    {
        QFETCH(int, nMask);
        QFETCH(int, nClicked);
        ModalAnswerer answerer;
        answerer.ClickButton(nClicked);
        BRMessageBox box("text", QString(), nMask, nullptr);
        // Before the first showing the answer is 0, the same value as for a box closed without a
        // button.
        QCOMPARE(box.GetClickedBtn(), 0);
        QCOMPARE(ExecAndAnswer(box), nClicked);
        QCOMPARE(answerer.FailedAnswers(), 0);
    }

    void closingWithoutButton_answersZero_data()
    {
        QTest::addColumn<bool>("bTitleBar");
        QTest::newRow("escape") << false;
        QTest::newRow("title bar close") << true;
    }

    void closingWithoutButton_answersZero()
    {
        QFETCH(bool, bTitleBar);
        ModalAnswerer answerer;
        // The same box is shown twice, since the point is that exec() starts again with no answer.
        BRMessageBox box("text", "title", 15, nullptr);
        // A first showing answered Yes must not leak into the second one.
        answerer.ClickButton(1);
        QCOMPARE(ExecAndAnswer(box), 1);
        bTitleBar ? answerer.CloseByTitleBar() : answerer.PressEscape();
        QCOMPARE(ExecAndAnswer(box), 0);
        QCOMPARE(answerer.FailedAnswers(), 0);
        QCOMPARE(answerer.UnexpectedBoxes(), 0);
    }

    void returnKey_neverConfirms()
    {
        ModalAnswerer answerer;
        bool bOpenAfterReturn = false;
        answerer.Run([&bOpenAfterReturn](QWidget* box) {
            // The key goes to the widget that has the focus, where a focused button would receive
            // it, or to the box if none has.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter);
            // Recorded before Escape, because the box is hidden by the time exec() returns.
            bOpenAfterReturn = box->isVisible();
            ModalAnswerer::Escape(box);
        });
        BRMessageBox box("text", "title", 3, nullptr);
        QCOMPARE(ExecAndAnswer(box), 0);
        QVERIFY(bOpenAfterReturn);
    }

    void textsAndCaptions_areShownAsSet()
    {
        KitTestSkin skin;
        ModalAnswerer answerer;
        // One Escape for each of the three boxes shown below.
        answerer.PressEscape();
        answerer.PressEscape();
        answerer.PressEscape();

        BRMessageBox question("Erase <b>now</b>?", "Erase", 12, nullptr);
        // The captions come in the order yes, no, ok, cancel. Mask 12 shows only the last two, so
        // just those appear in the recorded map.
        question.setButtonText("Yes", "No", "OK", "Cancel");
        question.exec();
        BRMessageBox untitled("first", QString(), 2, nullptr);
        untitled.changeText("second");
        untitled.exec();
        // A title of one space is kept as it is, while the null title of the box before is
        // replaced by the default one.
        BRMessageBox blank("text", " ", 3, nullptr);
        blank.setButtonText("OK", "Cancel", "OK", "Cancel");
        blank.exec();

        const QList<ModalAnswerer::Box> boxes = answerer.Boxes();
        QCOMPARE(boxes.size(), 3);
        // The text is recorded with its tags, just as it was passed in.
        QCOMPARE(boxes[0].strText, QString("Erase <b>now</b>?"));
        QCOMPARE(boxes[0].strTitle, QString("Erase"));
        QCOMPARE(boxes[0].mapCaptions, (QMap<int, QString>{{4, "OK"}, {8, "Cancel"}}));
        QCOMPARE(boxes[1].strText, QString("second"));
        QCOMPARE(boxes[1].strTitle, QString("Brintor Vorel Pro"));
        QCOMPARE(boxes[1].mapCaptions, (QMap<int, QString>{{2, "NO"}}));
        QCOMPARE(boxes[2].strTitle, QString(" "));
        QCOMPARE(boxes[2].mapCaptions, (QMap<int, QString>{{1, "OK"}, {2, "Cancel"}}));
        QCOMPARE(boxes[0].strIcon, skin.Folder() + "/tip_mark.png");
    }

    void setIcon_withOrWithoutLeadingSlash_namesTheSameFile()
    {
        KitTestSkin skin({"tip_warning.png"});
        ModalAnswerer answerer;
        answerer.PressEscape();
        answerer.PressEscape();
        for (const QString& name : {QString("tip_warning.png"), QString("/tip_warning.png")}) {
            BRMessageBox box("text", "title", 4, nullptr);
            box.setIcon(name);
            box.exec();
        }
        const QList<ModalAnswerer::Box> boxes = answerer.Boxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].strIcon, skin.Folder() + "tip_warning.png");
        // The canonical path removes a doubled slash, so both spellings can be compared as one
        // file.
        QCOMPARE(QFileInfo(boxes[1].strIcon).canonicalFilePath(),
                 QFileInfo(boxes[0].strIcon).canonicalFilePath());
        // canonicalFilePath() is empty for a file that does not exist, and two empty paths would
        // be equal. This check rules that out.
        QVERIFY(QFileInfo::exists(boxes[1].strIcon));
    }

    void richTextLinks_openOnlyWebAddresses()
    {
        // Takes the place of the desktop's handler for these schemes, so that nothing is really
        // opened and each attempt can be counted.
        OpenedUrlRecorder recorder({"http", "https", "file", "ftp"});
        BRStyleMsgBox2Label box(nullptr);
        box.SlotLink("file:///etc/passwd");
        box.SlotLink("ftp://example.org/x");
        box.SlotLink("javascript:alert(1)");
        box.SlotLink("https://example.org/help");
        QCOMPARE(recorder.Urls(), QList<QUrl>({QUrl("https://example.org/help")}));

        BRMessageBox message("<a href=\"file:///etc\">x</a>", "t", 4, nullptr);
        QLabel* pLabel = message.findChild<QLabel*>("label");
        // With openExternalLinks on, QLabel would open a link by itself and the filter behind
        // linkActivated would be bypassed.
        QVERIFY(!pLabel->openExternalLinks());
        emit pLabel->linkActivated("file:///etc");
        emit pLabel->linkActivated("http://example.org/");
        // One address from the notice box above and one from here; the file link added nothing.
        QCOMPARE(recorder.Urls().size(), 2);
        QCOMPARE(recorder.Urls().last(), QUrl("http://example.org/"));
    }

    void noticeBox_showsTitleBodyAndFoot_andOkCloses()
    {
        ModalAnswerer answerer;
        answerer.ClickButton(4);
        BRStyleMsgBox2Label box(nullptr);
        box.SetTitle("Trust");
        box.SetLabelTitle("Unlock your device");
        box.SetLabelFootText(QString());
        box.exec();
        QCOMPARE(answerer.FailedAnswers(), 0);
        QCOMPARE(answerer.Boxes().size(), 1);
        const ModalAnswerer::Box seen = answerer.Boxes().first();
        QCOMPARE(seen.strTitle, QString("Trust"));
        QCOMPARE(seen.strText, QString("Unlock your device"));
        // The foot label keeps its place even without text. The box is closed by now, so
        // visibility is asked relative to it.
        QVERIFY(box.findChild<QLabel*>("labelFoot")->isVisibleTo(&box));
        QVERIFY(!box.isVisible());
    }

    void show_nearTheDesktopEdges_keepsTheBoxOnTheDesktop_data()
    {
        QTest::addColumn<QPoint>("parentPos");
        QTest::addColumn<bool>("bRightBottom");
        // The position in this row is not read; with bRightBottom set, the test works it out from
        // the desktop size.
        QTest::newRow("right and bottom") << QPoint(-1, -1) << true;
        QTest::newRow("left and top") << QPoint(-400, -300) << false;
    }

    void show_nearTheDesktopEdges_keepsTheBoxOnTheDesktop()
    {
        QFETCH(QPoint, parentPos);
        QFETCH(bool, bRightBottom);
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        QWidget parent;
        parent.resize(200, 100);
        // The parent is 200 x 100, so it sticks out 50 pixels on the right and 20 at the bottom.
        parent.move(bRightBottom ? QPoint(desktop.width() - 150, desktop.height() - 80) : parentPos);
        parent.show();
        BRMessageBox box("text", "title", 4, &parent);
        box.show();
        // The expected gaps are 10 pixels on the right and 40 at the bottom. A 300 x 150 box on an
        // 800 x 600 desktop would stand at (490, 410).
        const QPoint expected =
            bRightBottom ? QPoint(desktop.width() - box.width() - 10, desktop.height() - box.height() - 40)
                         : QPoint(10, 10);
        // The box is moved by a timer after it was shown, so its position is polled.
        QTRY_COMPARE(box.pos(), expected);
    }

    void delayedMove_isDroppedWithItsBox()
    {
        QWidget parent;
        parent.resize(600, 400);
        parent.show();
        QPointer<BRMessageBox> pBox = new BRMessageBox("text", "title", 4, &parent);
        pBox->show();
        delete pBox;
        // The move was due 100 ms after showing; it must not reach the deleted box.
        QTest::qWait(150);
        QVERIFY(pBox.isNull());
    }

    void titleBar_withoutWindow_closesNothing()
    {
        QWidget window;
        // Being a child of the window is not enough for the close button to work; the title bar
        // acts on the window handed to setEnabledMouseDrag.
        BRStyleWidgetTitle* pTitle = new BRStyleWidgetTitle(&window);
        window.show();
        QTest::mouseClick(pTitle->findChild<QWidget*>("pushButton_close"), Qt::LeftButton);
        QVERIFY(window.isVisible());
        pTitle->setEnabledMouseDrag(&window, QPoint(5, 5), true);
        QTest::mouseClick(pTitle->findChild<QWidget*>("pushButton_close"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    void shadow_paintsWhiteBodyAndLeavesOuterFrame()
    {
        // 1 forces translucency on, 0 forces it off and -1 returns to detection. The reset comes
        // before the checks, because a failing one would leave the setting behind.
        CWindowTranslucency::SetForcedForTests(1);
        const QImage image = RenderShadowProbe();
        CWindowTranslucency::SetForcedForTests(-1);

        // The three points show that the white body reaches at least from x = 10 to x = 89.
        QCOMPARE(image.pixelColor(50, 30), QColor(Qt::white));
        QCOMPARE(image.pixelColor(10, 30), QColor(Qt::white));
        QCOMPARE(image.pixelColor(89, 50), QColor(Qt::white));
        // At most the antialiased fringe of the faintest ring reaches the outermost frame.
        for (const QPoint& pt : {QPoint(0, 30), QPoint(99, 30), QPoint(50, 0), QPoint(50, 59)})
            QVERIFY2(qAlpha(image.pixel(pt)) < 11, qPrintable(QString::number(qAlpha(image.pixel(pt)))));
        // The rings fade outward.
        QVERIFY(qAlpha(image.pixel(4, 30)) > qAlpha(image.pixel(2, 30)));
        QVERIFY(qAlpha(image.pixel(2, 30)) > 0);
    }

    // Without a compositor a translucent margin shows black, so nothing may stay transparent.
    void shadow_withoutTranslucency_paintsEveryPixelOpaque()
    {
        CWindowTranslucency::SetForcedForTests(0);
        const QImage image = RenderShadowProbe();
        CWindowTranslucency::SetForcedForTests(-1);

        // Checks every pixel and names the first one that is not opaque.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(qAlpha(image.pixel(x, y)) == 255, qPrintable(QString("%1,%2").arg(x).arg(y)));
        QCOMPARE(image.pixelColor(50, 30), QColor(Qt::white));
        // The margin keeps a light shadow tone over white, darker inward, never black.
        const QColor outer = image.pixelColor(0, 30);
        const QColor inner = image.pixelColor(4, 30);
        QVERIFY(outer.lightness() > 200);
        QVERIFY(inner.lightness() < outer.lightness());
        // More blue than red: the shadow has a bluish tone and is not a neutral grey.
        QVERIFY(inner.blue() > inner.red());
    }

    void translucency_isUnavailableOnTheOffscreenPlatform()
    {
        CWindowTranslucency::SetForcedForTests(-1);
        QVERIFY(!CWindowTranslucency::IsAvailable());
        QWidget widget;
        // Apply reports whether it made the widget translucent, and the attribute must agree with
        // that result.
        QVERIFY(!CWindowTranslucency::Apply(&widget));
        QVERIFY(!widget.testAttribute(Qt::WA_TranslucentBackground));
        CWindowTranslucency::SetForcedForTests(1);
        QVERIFY(CWindowTranslucency::Apply(&widget));
        QVERIFY(widget.testAttribute(Qt::WA_TranslucentBackground));
        CWindowTranslucency::SetForcedForTests(-1);
    }

private:
    // Renders without showing the probe, so no window system takes part and only the forced
    // setting decides the result.
    static QImage RenderShadowProbe()
    {
        ShadowProbe probe;
        // Comes after the caller forced the setting and before painting, as a real window would do
        // it.
        CWindowTranslucency::Apply(&probe);
        probe.resize(100, 60);
        QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
        // Starts from fully clear pixels, so an alpha above 0 proves that something was painted
        // there.
        image.fill(Qt::transparent);
        // Passing only DrawChildren leaves out DrawWindowBackground, whose fill would otherwise
        // cover the clear pixels.
        probe.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
