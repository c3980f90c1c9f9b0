// The widget kit's buttons and links.
#include <QDialog>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "BRCustomNOButton.h"
#include "BRStyleButton.h"
#include "BRStyleWidget.h"
#include "KitTestSkin.h"

namespace
{
// Delivered synchronously, past the event queue, so the widget has reacted by the time this
// returns and the caller can check its state on the next line.
void SendEvent(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

// pos is in the widget's own coordinates and may lie outside it. buttons is what is still held
// after the event: a press passes the pressed button, a release leaves the default of none.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, const QPoint& pos,
               Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The colour the widget paints at its centre, over a transparent background.
QColor CentreColour(QWidget* widget)
{
    // The image starts fully transparent and the render flags leave out the window background, so
    // the sampled pixel holds only what the widget itself drew. A 24 x 24 widget is sampled at
    // (12, 12).
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.pixelColor(widget->width() / 2, widget->height() / 2);
}

// The order fixes the colours: KitTestSkin gives these five the hues 0, 37, 74, 111 and 148, so
// one pixel is enough to tell which file was painted.
const QStringList kStateImages = {"n.png", "h.png", "p.png", "s.png", "d.png"};
} // namespace

// Qt Test runs the private slots; one ending in _data fills a table, and the slot of the same name
// without the ending then runs once for each row of it.
class TestButtons : public QObject
{
    Q_OBJECT

private slots:
    // The numbers are button states: 0 normal, 1 hovered, 3 selected, 4 disabled. Only the normal
    // button may change on enter; the other two must show the same number before and after
    // leaving.
    void customButton_hoverAndLeave_keepSelectedAndDisabledLooks_data()
    {
        QTest::addColumn<int>("nSetState");
        QTest::addColumn<bool>("bDisabled");
        QTest::addColumn<int>("nAfterEnter");
        QTest::addColumn<int>("nAfterLeave");
        QTest::newRow("normal hovers") << 0 << false << 1 << 0;
        QTest::newRow("selected stays selected") << 3 << false << 3 << 3;
        QTest::newRow("disabled stays disabled") << 0 << true << 4 << 4;
    }

    void customButton_hoverAndLeave_keepSelectedAndDisabledLooks()
    {
        QFETCH(int, nSetState);
        QFETCH(bool, bDisabled);
        QFETCH(int, nAfterEnter);
        QFETCH(int, nAfterLeave);
        BRCustomNOButton button;
        button.SetBtnState(static_cast<BRCustomNOButton::BUTTON_STATE>(nSetState));
        // Disabled after the state is set, so the third row has a normal button underneath and
        // still has to draw state 4 through both events.
        if (bDisabled)
            button.SetCustomButtonEnable(false);
        // The drawn state is read between the two events, because leaving takes a normal button
        // back to 0 and would hide a missed hover.
        SendEvent(&button, QEvent::Enter);
        QCOMPARE(button.GetDrawnState(), nAfterEnter);
        SendEvent(&button, QEvent::Leave);
        QCOMPARE(button.GetDrawnState(), nAfterLeave);
    }

    // The button is selected before it is disabled, so the test shows that enabling does not bring
    // the selection back: the drawn state goes from 4 to 0, and the set state ends at 0, not 3.
    void customButton_enable_resetsBothStatesToNormal()
    {
        BRCustomNOButton button;
        button.SetBtnState(BRCustomNOButton::eBtnSelected);
        button.SetCustomButtonEnable(false);
        QCOMPARE(button.GetDrawnState(), 4);
        QVERIFY(!button.isEnabled());
        button.SetCustomButtonEnable(true);
        QCOMPARE(button.GetDrawnState(), 0);
        QCOMPARE(button.GetBtnState(), 0);
        QVERIFY(button.isEnabled());
    }

    // A click needs the release inside the button and either the left button or the right one with
    // the mark set. The mark alone does not help a release outside.
    void customButton_release_reportsUserDataOnceAndRaisesButton_data()
    {
        QTest::addColumn<int>("nButton");
        QTest::addColumn<bool>("bRightClickMark");
        QTest::addColumn<bool>("bInside");
        QTest::addColumn<int>("nClicks");
        QTest::newRow("left inside") << int(Qt::LeftButton) << false << true << 1;
        QTest::newRow("left outside") << int(Qt::LeftButton) << false << false << 0;
        QTest::newRow("right without mark") << int(Qt::RightButton) << false << true << 0;
        QTest::newRow("right with mark") << int(Qt::RightButton) << true << true << 1;
        QTest::newRow("right with mark outside") << int(Qt::RightButton) << true << false << 0;
        // Only the left button, and the right one when marked, ever click.
        for (const Qt::MouseButton other : {Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
            // The button's number goes into the row name to keep the rows apart, as in "button 4
            // without mark" for the middle one. Three buttons, with and without the mark, add six
            // rows to the five above.
            QTest::addRow("button %d without mark", int(other)) << int(other) << false << true << 0;
            QTest::addRow("button %d with mark", int(other)) << int(other) << true << true << 0;
        }
    }

    void customButton_release_reportsUserDataOnceAndRaisesButton()
    {
        QFETCH(int, nButton);
        QFETCH(bool, bRightClickMark);
        QFETCH(bool, bInside);
        QFETCH(int, nClicks);
        QWidget window;
        BRCustomNOButton* pButton = new BRCustomNOButton(&window);
        // The size decides what counts as inside: with 80 x 30 the release at (12, 12) is on the
        // button and the one at (200, 12) is well to the right of it.
        pButton->SetCustomButtonGeometry(80, 30);
        // The signal has to carry this value back, so the slot behind it can tell which button was
        // clicked.
        pButton->SetUserData(7);
        pButton->SetRightClickedMark(bRightClickMark);
        window.show();
        QSignalSpy clicks(pButton, &BRCustomNOButton::signalClickBtn);

        const Qt::MouseButton button = static_cast<Qt::MouseButton>(nButton);
        SendMouse(pButton, QEvent::MouseButtonPress, button, QPoint(10, 10), button);
        SendMouse(pButton, QEvent::MouseButtonRelease, button, bInside ? QPoint(12, 12) : QPoint(200, 12));

        QCOMPARE(clicks.count(), nClicks);
        // The spy's list is empty in the rows that expect no click, and first() must not be called
        // on an empty list.
        if (nClicks)
            QCOMPARE(clicks.first().first().toInt(), 7);
        // Holds for every row: a release that does not click must still leave the button raised.
        QVERIFY(!pButton->isDown());
    }

    void customButton_keysNeverActivateOrReachTheDialog_data()
    {
        QTest::addColumn<int>("nKey");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }

    // A focused default button in a dialog is where stray keys would show: Qt normally clicks such
    // a button on space, return or enter, and an escape that reaches the dialog rejects it.
    void customButton_keysNeverActivateOrReachTheDialog()
    {
        QFETCH(int, nKey);
        QDialog dialog;
        BRCustomNOButton* pButton = new BRCustomNOButton(&dialog);
        pButton->setDefault(true);
        (new QVBoxLayout(&dialog))->addWidget(pButton);
        QSignalSpy clicks(pButton, &QAbstractButton::clicked);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.show();
        pButton->setFocus();

        QTest::keyClick(pButton, static_cast<Qt::Key>(nKey));

        QCOMPARE(clicks.count(), 0);
        // Either signal would mean the key got through to the dialog, so the two counts are
        // checked as one sum.
        QCOMPARE(rejected.count() + accepted.count(), 0);
        QVERIFY(dialog.isVisible());
    }

    // Follows the caption through an edit: the editor opens with the current text, losing focus
    // copies its text to the button and reports it once, and the editor stays on screen until
    // HideLineEdit() is called.
    void customButton_captionEditor_reportsTextOnFocusOut()
    {
        QWidget window;
        BRCustomNOButton* pButton = new BRCustomNOButton(&window);
        pButton->SetCustomButtonGeometry(150, 30);
        pButton->setText("Album");
        window.show();
        QSignalSpy changes(pButton, &BRCustomNOButton::signalTextChange);

        pButton->EnterEditableStatus();
        QLineEdit* pEditor = pButton->findChild<QLineEdit*>();
        // QVERIFY leaves the test when the editor is missing, which keeps the lines below from
        // using a null pointer.
        QVERIFY(pEditor);
        QCOMPARE(pEditor->text(), QString("Album"));
        // The editor leaves the first 30 pixels of the button free, so a 150 pixel button gets an
        // editor 150 - 30 = 120 wide at its full height.
        QCOMPARE(pEditor->geometry(), QRect(30, 0, 120, 30));
        pEditor->setText("Holiday");
        // setText() clears the line edit's modified flag; setting it again makes the text look
        // typed by a user.
        pEditor->setModified(true);
        // Sent by hand, so the result does not depend on the platform giving the window real
        // focus.
        QFocusEvent focusOut(QEvent::FocusOut);
        QCoreApplication::sendEvent(pEditor, &focusOut);

        QCOMPARE(pButton->text(), QString("Holiday"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().first().toString(), QString("Holiday"));
        QVERIFY(pEditor->isVisible());
        pButton->HideLineEdit();
        QVERIFY(!pEditor->isVisible());
    }

    // The last row disables a selected button, which shows that the disabled image wins over the
    // selected one.
    void customButton_paint_drawsTheDrawnStatesImage_data()
    {
        QTest::addColumn<int>("nState");
        QTest::addColumn<bool>("bDisabled");
        QTest::addColumn<QString>("strExpected");
        QTest::newRow("normal") << 0 << false << "n.png";
        QTest::newRow("selected") << 3 << false << "s.png";
        QTest::newRow("disabled") << 3 << true << "d.png";
    }

    void customButton_paint_drawsTheDrawnStatesImage()
    {
        QFETCH(int, nState);
        QFETCH(bool, bDisabled);
        QFETCH(QString, strExpected);
        // Declared before the button, so it is destroyed after it and the images exist for as long
        // as the button does.
        KitTestSkin skin(kStateImages);
        BRCustomNOButton button;
        button.resize(24, 24);
        // Bare file names, to be found in the skin folder that KitTestSkin has just set; the style
        // button further down is given full paths instead.
        button.SetCustomButtonBkFileName("n.png", "h.png", "p.png", "s.png", "d.png");
        button.SetBtnState(static_cast<BRCustomNOButton::BUTTON_STATE>(nState));
        if (bDisabled)
            button.SetCustomButtonEnable(false);
        // Compared as rgba values because ColorOf() builds an HSV colour and the pixel comes back
        // as RGB, and QColor's == treats colours of different specs as unequal.
        QCOMPARE(CentreColour(&button).rgba(), skin.ColorOf(strExpected).rgba());
    }

    void customButton_paint_withoutImageNamePaintsAsPlainButton()
    {
        KitTestSkin skin(kStateImages);
        BRCustomNOButton button;
        button.resize(24, 24);
        // Only the first name is empty. The other four files exist, so falling back to any of them
        // would put its colour at the centre and fail the loop below.
        button.SetCustomButtonBkFileName("", "h.png", "p.png", "s.png", "d.png");
        const QColor colour = CentreColour(&button);
        for (const QString& name : kStateImages)
            QVERIFY(colour.rgba() != skin.ColorOf(name).rgba());
    }

    // Without a disabled image the button keeps the normal one. In the last row icons are set too,
    // and they must not push out the disabled image.
    void styleButton_paint_choosesImageByStateAndDisabledPath_data()
    {
        QTest::addColumn<QString>("strDisabled");
        QTest::addColumn<bool>("bIcons");
        QTest::addColumn<bool>("bHover");
        QTest::addColumn<bool>("bDisabled");
        QTest::addColumn<QString>("strExpected");
        QTest::newRow("normal") << "d.png" << false << false << false << "n.png";
        QTest::newRow("hover") << "d.png" << false << true << false << "h.png";
        QTest::newRow("disabled") << "d.png" << false << false << true << "d.png";
        QTest::newRow("disabled without its image") << "" << false << false << true << "n.png";
        QTest::newRow("icons keep the disabled image") << "d.png" << true << false << true << "d.png";
    }

    void styleButton_paint_choosesImageByStateAndDisabledPath()
    {
        QFETCH(QString, strDisabled);
        QFETCH(bool, bIcons);
        QFETCH(bool, bHover);
        QFETCH(bool, bDisabled);
        QFETCH(QString, strExpected);
        KitTestSkin skin(kStateImages);
        BRStyleButton button;
        button.resize(24, 24);
        // An empty name is passed on as an empty string, since skin.Path("") would give the folder
        // itself, which is not an empty path.
        button.setImages(skin.Path("n.png"), skin.Path("h.png"), skin.Path("p.png"),
                         strDisabled.isEmpty() ? QString() : skin.Path(strDisabled));
        if (bIcons)
            button.setIcons(skin.Path("n.png"), skin.Path("h.png"), skin.Path("p.png"));
        if (bHover)
            SendEvent(&button, QEvent::Enter);
        // Comes after the images, icons and hover, so the disabled look has to hold whatever was
        // set before.
        button.setEnabled(!bDisabled);
        QCOMPARE(CentreColour(&button).rgba(), skin.ColorOf(strExpected).rgba());
    }

    // Plays five press and release pairs, of which only the first may click: the second is
    // released at x = 100, outside the 60 pixel width, and the last three use other buttons.
    void styleButton_clicksOnReleaseWithoutEverGoingDown()
    {
        QWidget window;
        BRStyleButton* pButton = new BRStyleButton(&window);
        pButton->resize(60, 24);
        window.show();
        QSignalSpy clicks(pButton, &QAbstractButton::clicked);
        QSignalSpy pressed(pButton, &QAbstractButton::pressed);
        QSignalSpy enter(pButton, &BRStyleButton::mouseEnter);
        QSignalSpy leave(pButton, &BRStyleButton::mouseLeave);

        SendEvent(pButton, QEvent::Enter);
        SendMouse(pButton, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5), Qt::LeftButton);
        // Checked while the left button is still held, the moment at which an ordinary Qt button
        // would be down.
        QVERIFY(!pButton->isDown());
        SendMouse(pButton, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(6, 6));
        SendMouse(pButton, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5), Qt::LeftButton);
        SendMouse(pButton, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, 6));
        for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton, Qt::BackButton}) {
            SendMouse(pButton, QEvent::MouseButtonPress, other, QPoint(5, 5), other);
            SendMouse(pButton, QEvent::MouseButtonRelease, other, QPoint(6, 6));
        }
        SendEvent(pButton, QEvent::Leave);

        QCOMPARE(clicks.count(), 1);
        // The button is not checkable, so clicked() carries false.
        QCOMPARE(clicks.first().first().toBool(), false);
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
    }

    // With no window frame the numbers are: window at (100, 100), title at (5, 5), press at (20,
    // 10), so the pointer starts at (125, 115). It moves by (40, 25) to (165, 140), and the window
    // must land at (165 - 5 - 20, 140 - 5 - 10) = (140, 125).
    void styleWidget_drag_keepsGrabbedPointUnderPointer()
    {
        QWidget window;
        window.resize(300, 200);
        window.move(100, 100);
        BRStyleWidget* pTitle = new BRStyleWidget(&window);
        pTitle->setGeometry(5, 5, 290, 30);
        window.show();
        // The point is the title's offset within the window, the same (5, 5) as in setGeometry()
        // above; the expected position subtracts it again.
        pTitle->setEnabledMouseDrag(&window, QPoint(5, 5), true);

        const QPoint press(20, 10);
        // Taken before the drag, because the mapping changes as soon as the window moves.
        const QPoint globalPress = pTitle->mapToGlobal(press);
        SendMouse(pTitle, QEvent::MouseButtonPress, Qt::LeftButton, press, Qt::LeftButton);
        const QPoint globalTo = globalPress + QPoint(40, 25);
        // A move has no button of its own; the held left button is given in the buttons argument.
        QMouseEvent move(QEvent::MouseMove, pTitle->mapFromGlobal(globalTo), globalTo, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pTitle, &move);
        SendMouse(pTitle, QEvent::MouseButtonRelease, Qt::LeftButton, press);

        QCOMPARE(window.pos(), globalTo - QPoint(5, 5) - press);
    }

    void styleWidget_withoutWindow_acceptsAndIgnoresMoves()
    {
        BRStyleWidget widget;
        widget.resize(100, 30);
        widget.setEnabledMouseDrag(nullptr, QPoint(5, 5), true);
        SendMouse(&widget, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(3, 3), Qt::LeftButton);
        QMouseEvent move(QEvent::MouseMove, QPoint(50, 20), QPoint(500, 500), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        // Events start out accepted, so the flag is cleared first; otherwise the check below would
        // pass even if the widget did nothing.
        move.ignore();
        QCoreApplication::sendEvent(&widget, &move);
        QVERIFY(move.isAccepted());
        // Called with a null window as well; the test passes by returning from it.
        widget.slotClosePWidget();
    }
};

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
