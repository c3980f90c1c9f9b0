// The widget kit's check boxes, and the skinned check boxes and radio buttons of the screens.
#include <iterator>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "AppShowWidget.h"
#include "BRCustomCheckBox.h"
#include "BRDrawLabel.h"
#include "BRStyleCheckBoxDH.h"
#include "BRStyleCheckBoxSubImageWidget.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "CPhotoTimeCheckBar.h"
#include "CStrangeCheckbox.h"
#include "CheckBoxDelegate.h"
#include "CommonTools.h"
#include "KitTestSkin.h"
#include "ProgramStyleSheet.h"
#include "SafeLevelSettingDialog.h"
#include "SkinPicture.h"
#include "WeChatContentShow.h"
#include "WeChatRecords.h"

// Test data columns carry their values through the meta type system, so the enum is declared here,
// before AddClickCycleRows uses it as a column type.
Q_DECLARE_METATYPE(Qt::CheckState)

namespace
{
// Records the signals of a check box in the order they arrive.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    // One list takes the events of every connected signal, so a test can compare their order
    // across signals and not just their counts.
    QStringList m_strLEvents;

public slots:
    // The number is the Qt::CheckState value: state0 is unchecked, state1 partly checked and
    // state2 checked.
    void slotState(int state) { m_strLEvents.append(QString("state%1").arg(state)); }
    void slotClicked() { m_strLEvents.append("clicked"); }
    void slotClickedBool(bool checked) { m_strLEvents.append(checked ? "clicked(true)" : "clicked(false)"); }
    // QString::arg writes the bool as 1 or 0, so a box with index 6 that becomes checked is logged
    // as "id1,6".
    void slotClickedId(bool checked, int index)
    {
        m_strLEvents.append(QString("id%1,%2").arg(checked).arg(index));
    }
    void slotTable(int row, int column) { m_strLEvents.append(QString("table%1,%2").arg(row).arg(column)); }
};

// A template, because the style check box and the table cell both offer stateChanged and the two
// clicked overloads under the same names. qOverload picks each clicked signal apart. All objects
// live in one thread, so the slots run inside the emit and the log is complete once the click
// helper returns.
template <typename Box> void Listen(Box* box, SignalLog& log)
{
    QObject::connect(box, &Box::stateChanged, &log, &SignalLog::slotState);
    QObject::connect(box, qOverload<>(&Box::clicked), &log, &SignalLog::slotClicked);
    QObject::connect(box, qOverload<bool>(&Box::clicked), &log, &SignalLog::slotClickedBool);
}

// Sends the event straight to the widget and returns after it was handled. The position is in the
// widget's own coordinates; the global one is derived from it.
void Press(QWidget* widget, const QPoint& pos)
{
    QMouseEvent event(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Ends what Press began. The point may lie outside the widget, since the event goes to the widget
// given and not to whatever is under the pointer.
void Release(QWidget* widget, const QPoint& pos)
{
    // The last button argument is the state after the event: the left button caused it, but none
    // is held any more, unlike in Press.
    QMouseEvent event(QEvent::MouseButtonRelease, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Press and release differ by one pixel, so the click has to survive a small movement inside the
// box.
void UserClick(QWidget* widget)
{
    Press(widget, QPoint(3, 3));
    Release(widget, QPoint(4, 4));
}

// Shared by the style check box and the category box. A click on a partly checked box leads to
// checked, and no click leads back to partly checked.
void AddClickCycleRows()
{
    QTest::addColumn<Qt::CheckState>("before");
    QTest::addColumn<Qt::CheckState>("after");
    QTest::newRow("checked becomes unchecked") << Qt::Checked << Qt::Unchecked;
    QTest::newRow("unchecked becomes checked") << Qt::Unchecked << Qt::Checked;
    QTest::newRow("partly checked becomes checked") << Qt::PartiallyChecked << Qt::Checked;
}

// The text slotClickedBool logs for a click that ends in this state. The click rows end only in
// checked or unchecked, so two texts are enough.
QString ClickedText(Qt::CheckState after)
{
    return after == Qt::Checked ? "clicked(true)" : "clicked(false)";
}

// A skinned check box or radio button of the screens: the widget that holds it, made while the
// skin image folder is the built skin's, and its indicator as drawn once it is (or, for a radio
// button, is not) the one checked.
struct SkinnedIndicator
{
    // Becomes the first part of the test row's name, as in "kit check box, checked".
    const char* pName;
    // Hands ownership to the caller; DrawnSkinned puts the result in a unique_ptr. A plain
    // function pointer, so only lambdas without captures fit.
    QWidget* (*make)();
    // Called while the made widget is shown and exposed. A null image means that there was nothing
    // to draw.
    QImage (*drawn)(QWidget* pMade, bool bChecked);
};

// A button that was not found gives a null image instead of a crash; the test then fails on its
// check that the image is not null.
QImage CheckedAndDrawn(QAbstractButton* pButton, bool bChecked)
{
    if (!pButton) {
        return QImage();
    }
    pButton->setChecked(bChecked);
    return DrawnIndicator(pButton);
}

// The object name is a template argument, so each instance is an ordinary function that fits
// SkinnedIndicator::drawn, which has no room for a captured name.
template <const char* pName> QImage NamedBoxDrawn(QWidget* pMade, bool bChecked)
{
    return CheckedAndDrawn(pMade->findChild<QAbstractButton*>(pName), bChecked);
}

// Named arrays with static storage, because a string literal cannot be a template argument of
// NamedBoxDrawn.
constexpr char kCheckBox[] = "checkBox";
constexpr char kDayBox[] = "checkBox_currentDatePhoto";

QWidget* NewDayBar()
{
    QString strDate = "2024-05-01";
    return new CPhotoTimeCheckBar(1, strDate);
}

QWidget* NewWechatMessage()
{
    WeChatSMSPtr pMessage(new WeChatSMSBase);
    pMessage->nDirection = 1;
    return new WeChatContentShow(pMessage, nullptr, "chat", nullptr);
}

// The radio buttons of a group: the other one is checked for "not checked".
QImage LevelDrawn(QWidget* pMade, bool bChecked)
{
    auto* pShown = pMade->findChild<QRadioButton*>("radioButton_1");
    // The checked button of an exclusive group ignores setChecked(false), so "not checked" is
    // reached by checking radioButton_0. The image returned here is dropped; the one that counts
    // is taken from radioButton_1 below.
    CheckedAndDrawn(pMade->findChild<QRadioButton*>(bChecked ? "radioButton_1" : "radioButton_0"), true);
    return DrawnIndicator(pShown);
}

// The photo list's first column, drawn by its delegate.
QWidget* NewPhotoTable()
{
    // The model and the delegate get the view as parent, so deleting the view frees them too.
    auto* pView = new QTableView;
    auto* pModel = new QStandardItemModel(1, 2, pView);
    pView->setModel(pModel);
    pView->setItemDelegate(new CheckBoxDelegate(pView));
    // Fixed cell sizes give the same check box rectangle, and so the same image size, in both
    // renderings that are compared.
    pView->setColumnWidth(0, 80);
    pView->setRowHeight(0, 50);
    return pView;
}

QImage PhotoCellDrawn(QWidget* pMade, bool bChecked)
{
    // The cast holds because the table pairs this function with NewPhotoTable, which returns a
    // QTableView.
    auto* pView = static_cast<QTableView*>(pMade);
    const QModelIndex cell = pView->model()->index(0, 0);
    // The state is stored under Qt::UserRole and not under Qt::CheckStateRole, the role Qt's own
    // check boxes in item views use.
    pView->model()->setData(cell, bChecked ? Qt::Checked : Qt::Unchecked, Qt::UserRole);
    // The delegate keeps what it drew by state, not by style sheet.
    QPixmapCache::clear();
    // Grabs only the check box part of the cell. The fixed format matters because images of
    // different formats do not compare equal.
    return pView->viewport()
        ->grab(CheckBoxDelegate::CheckBoxRect(pView->visualRect(cell)))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The sheet with the picture of each of its indicator rules replaced by a clear one of the same
// size, saved in the folder given.
QString WithClearIndicatorPictures(QString strSheet, const QString& strFolder)
{
    // Captures the path between the brackets of url(). For "QCheckBox::indicator:checked { image:
    // url(a.png)" that is "a.png". The part before the brace may hold any states, but image must
    // be the first property of the rule; border-image does not match.
    static const QRegularExpression kIndicatorPicture(
        R"((?:QCheckBox|QRadioButton)::indicator[^{]*\{\s*image:\s*url\(([^)]+)\))");
    QMap<QString, QString> clear;
    for (QRegularExpressionMatchIterator it = kIndicatorPicture.globalMatch(strSheet); it.hasNext();) {
        const QString strPicture = it.next().captured(1);
        // Several rules can name the same picture. One clear copy is enough, since the replacement
        // below changes each place where the path stands.
        if (clear.contains(strPicture)) {
            continue;
        }
        // The same size keeps the indicator's layout, so only the visible pixels differ between
        // the two sheets.
        QImage picture(QImage(strPicture).size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        // The count of entries so far numbers the files: clear0.png, clear1.png and so on.
        const QString strClear = QString("%1/clear%2.png").arg(strFolder).arg(clear.size());
        // A picture that cannot be read has an empty size, and saving an empty image fails. Its
        // path then stays in the sheet unchanged.
        if (picture.save(strClear)) {
            clear.insert(strPicture, strClear);
        }
    }
    // Works on the plain text of the sheet, so a path is replaced wherever it occurs, also outside
    // the rule in which it was found.
    for (auto it = clear.cbegin(); it != clear.cend(); ++it) {
        strSheet.replace(it.key(), it.value());
    }
    return strSheet;
}

// The box made with the built skin's pictures and shown, its indicator as drawn.
QImage DrawnSkinned(const SkinnedIndicator& kind, bool bChecked)
{
    // The skin image folder is shared by the whole program. It is switched only while the widget
    // is constructed and put back before the widget is shown.
    const QString strPreviousSkin = CommonTools::GetGSkinImagePath();
    CommonTools::SetGSkinImagePath(VOREL_SKIN_IMAGE_DIR);
    std::unique_ptr<QWidget> pMade(kind.make());
    CommonTools::SetGSkinImagePath(strPreviousSkin);
    pMade->show();
    // If the window is not exposed in time, the null image makes the calling test fail. The widget
    // is deleted on return; the image is a value and outlives it.
    return QTest::qWaitForWindowExposed(pMade.get()) ? kind.drawn(pMade.get(), bChecked) : QImage();
}

// The test rows refer to these entries by index, so a new entry gets its checked and its unchecked
// row without further changes.
const SkinnedIndicator kSkinnedIndicators[] = {
    {"kit check box", []() -> QWidget* { return new BRCustomCheckBox; },
     [](QWidget* pMade, bool bChecked) {
         // Here the made widget is itself the button, so there is no child to look up by name.
         return CheckedAndDrawn(static_cast<QAbstractButton*>(pMade), bChecked);
     }},
    {"category box", []() -> QWidget* { return new CStrangeCheckbox; }, NamedBoxDrawn<kCheckBox>},
    {"photo day bar", NewDayBar, NamedBoxDrawn<kDayBox>},
    {"fragment app tile", []() -> QWidget* { return new AppShowWidget(QString(), "App", false, 1, 1); },
     NamedBoxDrawn<kCheckBox>},
    {"WeChat message", NewWechatMessage, NamedBoxDrawn<kCheckBox>},
    {"security level", []() -> QWidget* { return new SafeLevelSettingDialog; }, LevelDrawn},
    {"photo list cell", NewPhotoTable, PhotoCellDrawn},
};
} // namespace

// Each slot is a test; one ending in _data fills the rows for the slot of the same name without
// the suffix. Most tests attach a SignalLog or a QSignalSpy after the set-up, act on the widget
// and compare state and signals. The last test covers the whole table of skinned indicators.
class TestCheckBoxes : public QObject
{
    Q_OBJECT

private slots:
    void styleCheckBox_userClick_togglesAndSignalsInOrder_data() { AddClickCycleRows(); }

    void styleCheckBox_userClick_togglesAndSignalsInOrder()
    {
        QFETCH(Qt::CheckState, before);
        QFETCH(Qt::CheckState, after);
        BRStyleCheckBoxDH box;
        // Set before the log listens, so the stateChanged of the set-up does not appear among the
        // click's events.
        box.setCheckState(before);
        box.show();
        SignalLog log;
        Listen(&box, log);

        // The inner button takes the mouse events, so the click goes there and not to the box
        // around it.
        UserClick(box.GetCheckBoxButton());

        QCOMPARE(box.checkState(), after);
        // For the partly checked row the list is state2, clicked, clicked(true): the new state is
        // announced before either clicked signal.
        QCOMPARE(log.m_strLEvents,
                 QStringList({QString("state%1").arg(after), "clicked", ClickedText(after)}));
    }

    void styleCheckBox_stateByCode_emitsStateChangedOnly()
    {
        BRStyleCheckBoxDH box;
        SignalLog log;
        Listen(&box, log);
        box.setCheckState(Qt::PartiallyChecked);
        // Setting the same state again is signalled again, while a plain QCheckBox would stay
        // silent. Hence "state1" stands twice in the expected list.
        box.setCheckState(Qt::PartiallyChecked);
        box.setChecked(true);
        box.setChecked(false);
        QCOMPARE(log.m_strLEvents, QStringList({"state1", "state1", "state2", "state0"}));
        QCOMPARE(box.checkState(), Qt::Unchecked);
    }

    void styleCheckBox_releaseOutside_cancelsTheClick()
    {
        BRStyleCheckBoxDH box;
        box.show();
        SignalLog log;
        Listen(&box, log);
        Press(box.GetCheckBoxButton(), QPoint(3, 3));
        // The release is delivered to the pressed button, but x = 40 lies outside it. Neither the
        // state nor the log may change.
        Release(box.GetCheckBoxButton(), QPoint(40, 3));
        QVERIFY(log.m_strLEvents.isEmpty());
        QCOMPARE(box.checkState(), Qt::Unchecked);
    }

    void styleCheckBox_withIndex_reportsClickedIdInsteadOfClickedBool()
    {
        BRStyleCheckBoxDH box;
        // With the index switched on, clickedId takes the place of clicked(bool). The plain
        // clicked signal still comes, before clickedId.
        box.setIndex(6, true);
        box.show();
        SignalLog log;
        Listen(&box, log);
        connect(&box, &BRStyleCheckBox::clickedId, &log, &SignalLog::slotClickedId);
        UserClick(box.GetCheckBoxButton());
        QCOMPARE(log.m_strLEvents, QStringList({"state2", "clicked", "id1,6"}));
    }

    void styleCheckBoxDH_readsItsImagesOnFirstPaintOnly()
    {
        // The skin has to exist before the box is painted, and it gives each state picture a
        // colour that can be looked up with ColorOf.
        KitTestSkin skin({"checkState1_r.png", "checkState3_r.png", "checkState5_r.png", "checkState4_r.png",
                          "checkState6_r.png", "checkState2_r.png"});
        BRStyleCheckBoxDH box;
        box.setCheckState(Qt::Checked);
        // Neither construction nor setting a state may read the pictures; both checks stand before
        // anything has caused a paint.
        QVERIFY(!box.ImagesLoaded());
        QVERIFY(box.GetCheckBoxButton()->HasNullImages());

        // Painting into the pixmap happens inside grab(), so the pictures are read now without
        // showing the box.
        const QImage image = box.grab().toImage();

        QVERIFY(box.ImagesLoaded());
        QVERIFY(!box.GetCheckBoxButton()->HasNullImages());
        // A point 6 pixels into the button, in the coordinates of the grabbed image. Its colour
        // shows which of the six pictures was painted for the checked state.
        const QPoint boxCentre = box.GetCheckBoxButton()->geometry().topLeft() + QPoint(6, 6);
        QCOMPARE(image.pixelColor(boxCentre).rgb(), skin.ColorOf("checkState5_r.png").rgb());
    }

    void styleCheckBox_iconAndText_showOnlyWhenGiven()
    {
        BRStyleCheckBoxDH box;
        QLabel* pText = box.findChild<QLabel*>("labelText");
        BRDrawLabel* pIcon = box.findChild<BRDrawLabel*>("labelIcon");
        // The box is not shown in this test, so isVisible() would be false for both labels in any
        // case. isVisibleTo() tells whether they would show together with the box.
        QVERIFY(!pText->isVisibleTo(&box));
        QVERIFY(!pIcon->isVisibleTo(&box));
        box.SetText("photo.jpg");
        // Plain text keeps a file name that looks like markup from being rendered as such.
        QCOMPARE(pText->textFormat(), Qt::PlainText);
        box.SetIcon(QPixmap(4, 4));
        QVERIFY(pText->isVisibleTo(&box));
        // The pixmap overload does not make the icon label visible; the overload that takes a path
        // does, and a null path hides it again.
        QVERIFY(!pIcon->isVisibleTo(&box));
        box.SetIcon("/some/icon.png");
        QVERIFY(pIcon->isVisibleTo(&box));
        box.SetIcon(QString());
        QVERIFY(!pIcon->isVisibleTo(&box));
    }

    void strangeCheckbox_pictureClick_togglesLikeTheUser_data() { AddClickCycleRows(); }

    void strangeCheckbox_pictureClick_togglesLikeTheUser()
    {
        QFETCH(Qt::CheckState, before);
        QFETCH(Qt::CheckState, after);
        CStrangeCheckbox box;
        box.setCheckState(before);
        box.show();
        QSignalSpy clicks(&box, &CStrangeCheckbox::clicked);

        // Clicks the category box itself, outside its inner QCheckBox, where the widget has to
        // toggle the state on its own.
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));

        QCOMPARE(box.checkState(), after);
        QCOMPARE(clicks.count(), 1);
        // The signal carries the state after the click, so the partly checked row expects true.
        QCOMPARE(clicks.first().first().toBool(), after == Qt::Checked);
    }

    void strangeCheckbox_disabled_ignoresPictureClicks()
    {
        CStrangeCheckbox box;
        box.setCheckState(Qt::PartiallyChecked);
        box.setDisabled(true);
        box.show();
        QSignalSpy clicks(&box, &CStrangeCheckbox::clicked);
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(box.checkState(), Qt::PartiallyChecked);
        // setDisabled(true) stops the clicks, yet isEnabled() still answers true, so code must not
        // rely on isEnabled() to learn whether the box reacts.
        QVERIFY(box.isEnabled());
        // Partly checked counts as checked here.
        QVERIFY(box.IsChecked());
    }

    void strangeCheckbox_innerBoxClick_passesTheToolkitState()
    {
        CStrangeCheckbox box;
        box.show();
        QSignalSpy clicks(&box, &CStrangeCheckbox::clicked);
        box.setCheckState(Qt::Checked);
        // Only a click emits clicked; a state set by code does not.
        QCOMPARE(clicks.count(), 0);
        QCheckBox* pInner = box.findChild<QCheckBox*>("checkBox");
        QTest::mouseClick(pInner, Qt::LeftButton, Qt::NoModifier, pInner->rect().center());
        QCOMPARE(clicks.count(), 1);
        // The inner box was checked, so the toolkit toggles it to unchecked and the outer signal
        // passes on false.
        QCOMPARE(clicks.first().first().toBool(), false);
        QCOMPARE(pInner->focusPolicy(), Qt::NoFocus);
        QCOMPARE(box.width(), 30);
    }

    // The category tree sets a row's picture on every refresh: the same one is kept as it is,
    // another path or a resized box shows the new picture.
    void strangeCheckbox_pictureFollowsItsPathAndSize()
    {
        const QString strData = QStringLiteral(VOREL_SKIN_IMAGE_DIR) + "erase_scan_message.png";
        const QString strNoData = QStringLiteral(VOREL_SKIN_IMAGE_DIR) + "erase_scan_message_no_data.png";
        CStrangeCheckbox box;
        QLabel* pLabel = box.findChild<QLabel*>("label");
        QVERIFY(pLabel);
        // Compares pixels with the file scaled to the label's present size, so a picture left over
        // from an earlier size fails too.
        const auto shows = [pLabel](const QString& strPath) {
            const QPixmap shown = pLabel->pixmap(Qt::ReturnByValue);
            return shown.size() == pLabel->size() &&
                   shown.toImage() == QPixmap(strPath).scaled(pLabel->size()).toImage();
        };
        // If both files looked alike, the checks below would pass with the wrong picture showing.
        QVERIFY(QPixmap(strData).toImage() != QPixmap(strNoData).toImage());

        box.SetBackgroundImage(strData);
        QVERIFY(shows(strData));
        // A pixmap's cache key changes when it is replaced or altered, so an equal key proves that
        // the label kept the very same pixmap.
        const qint64 nShown = pLabel->pixmap(Qt::ReturnByValue).cacheKey();
        box.SetBackgroundImage(strData);
        QCOMPARE(pLabel->pixmap(Qt::ReturnByValue).cacheKey(), nShown);
        box.SetBackgroundImage(strNoData);
        QVERIFY(shows(strNoData));
        // The path stays the same and only the size differs, so a comparison by path alone would
        // wrongly keep the old picture.
        pLabel->resize(20, 20);
        box.SetBackgroundImage(strNoData);
        QVERIFY(shows(strNoData));
        box.SetBackgroundImage(strData);
        QVERIFY(shows(strData));
    }

    void customCheckBox_styleSheetNamesTheSkinImages()
    {
        KitTestSkin skin;
        BRCustomCheckBox box;
        // Read right after construction, so the constructor has already put the skin folder into
        // the sheet.
        const QString sheet = box.styleSheet();
        QVERIFY(sheet.startsWith("QCheckBox::indicator:unchecked { border-image: url(" + skin.Folder() +
                                 "checkState1.png);}"));
        QVERIFY(sheet.contains("QCheckBox::indicator:checked {border-image: url(" + skin.Folder() +
                               "checkState2.png);}"));
        QVERIFY(sheet.endsWith("QCheckBox::indicator{width: 12px; height: 12px;}"));
    }

    void tableCell_userClick_reportsRowAndColumn_data()
    {
        QTest::addColumn<bool>("bNumbered");
        QTest::addColumn<QString>("strTable");
        QTest::newRow("numbered") << true << "table4,1";
        // A cell that was not given a number reports row 0 and column 0, the same as the real
        // first cell.
        QTest::newRow("never numbered") << false << "table0,0";
    }

    void tableCell_userClick_reportsRowAndColumn()
    {
        QFETCH(bool, bNumbered);
        QFETCH(QString, strTable);
        BRStyleTabelWidgetCheckBox cell;
        if (bNumbered)
            cell.SetUserNumber(4, 1);
        cell.show();
        SignalLog log;
        Listen(&cell, log);
        connect(&cell, &BRStyleTabelWidgetCheckBox::clickedTable, &log, &SignalLog::slotTable);

        UserClick(cell.GetCheckBox()->GetCheckBoxButton());

        // The cell's own signal arrives between the state change and the two clicked signals. A
        // slot on clickedTable therefore already sees the new state, but runs before slots on
        // clicked.
        QCOMPARE(log.m_strLEvents, QStringList({"state2", strTable, "clicked", "clicked(true)"}));
        QCOMPARE(cell.checkState(), Qt::Checked);
        cell.setChecked(false);
        QCOMPARE(cell.checkState(), Qt::Unchecked);
    }

    void tableCell_hiddenBox_givesNoClick()
    {
        BRStyleTabelWidgetCheckBox cell;
        cell.SetHideCheckBox();
        cell.show();
        QSignalSpy table(&cell, &BRStyleTabelWidgetCheckBox::clickedTable);
        QTest::mouseClick(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(8, 22));
        QCOMPARE(table.count(), 0);
    }

    void tableCell_loadPix_takesOnlyItsOwnFirstResult()
    {
        KitTestSkin skin;
        skin.AddImage("avatar.png", QSize(100, 60));
        skin.AddImage("other.png", QSize(30, 30));
        BRStyleTabelWidgetCheckBox cell;
        BRStyleTabelWidgetCheckBox neighbour;
        BRDrawLabel* pIcon = cell.GetCheckBox()->findChild<BRDrawLabel*>("labelIcon");

        // The third argument names the cell a result is meant for. A result for the neighbour must
        // leave this cell without a picture and still waiting.
        cell.LoadPix(true, skin.Path("avatar.png"), &neighbour);
        QVERIFY(!cell.AvatarTaken());
        QVERIFY(pIcon->GetPixmap().isNull());

        // The 100 x 60 source is accepted and ends up as a 160 x 160 picture.
        cell.LoadPix(true, skin.Path("avatar.png"), &cell);
        QVERIFY(cell.AvatarTaken());
        QCOMPARE(pIcon->GetPixmap().size(), QSize(160, 160));

        cell.LoadPix(true, skin.Path("other.png"), &cell);
        QCOMPARE(pIcon->GetPixmap().size(), QSize(160, 160));

        // A failed load also counts as the cell's result: the avatar is marked as taken and the
        // icon stays empty.
        neighbour.LoadPix(false, skin.Path("missing.png"), &neighbour);
        QVERIFY(neighbour.AvatarTaken());
        QVERIFY(neighbour.GetCheckBox()->findChild<BRDrawLabel*>("labelIcon")->GetPixmap().isNull());
    }

    void pixmapToRound_cutsCircleUpTo198AndRoundedSquareAbove()
    {
        QPixmap small(100, 60);
        small.fill(Qt::red);
        const QImage round = BRStyleTabelWidgetCheckBox::PixmapToRound(small).toImage();
        QCOMPARE(round.size(), QSize(160, 160));
        QCOMPARE(qAlpha(round.pixel(80, 80)), 255);
        // The circle's centre is (80, 80) with radius 80. The corner point is about 110 pixels
        // away and must be clear, while (80, 1) below is 79 away and opaque.
        QCOMPARE(qAlpha(round.pixel(2, 2)), 0);
        QCOMPARE(qAlpha(round.pixel(80, 1)), 255);

        QPixmap large(300, 300);
        large.fill(Qt::red);
        const QImage square = BRStyleTabelWidgetCheckBox::PixmapToRound(large).toImage();
        QCOMPARE(square.size(), QSize(600, 600));
        // With a corner radius of 99 the arc's centre is at (99, 99), about 139 pixels from this
        // point, so it lies outside the rounded corner.
        QCOMPARE(qAlpha(square.pixel(1, 1)), 0);
        // Beyond the corner radius of 99 the edge is straight and opaque.
        QCOMPARE(qAlpha(square.pixel(300, 1)), 255);
        QCOMPARE(qAlpha(square.pixel(1, 300)), 255);

        QPixmap none;
        QVERIFY(BRStyleTabelWidgetCheckBox::PixmapToRound(none).isNull());
    }

    void skinnedIndicators_showNoProgramPictureOverTheirOwn_data()
    {
        // The row holds an index instead of the entry itself, so no meta type is needed for
        // SkinnedIndicator.
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("checked");
        for (int i = 0; i < int(std::size(kSkinnedIndicators)); ++i) {
            QTest::addRow("%s, checked", kSkinnedIndicators[i].pName) << i << true;
            QTest::addRow("%s, not checked", kSkinnedIndicators[i].pName) << i << false;
        }
    }

    void skinnedIndicators_showNoProgramPictureOverTheirOwn()
    {
        QFETCH(int, box);
        QFETCH(bool, checked);
        const SkinnedIndicator& kind = kSkinnedIndicators[box];
        // Made under the program's style sheet, and under the same sheet whose indicator pictures
        // are clear: the box draws the same, its own picture alone.
        QTemporaryDir clearFolder;
        QVERIFY(clearFolder.isValid());
        const QString strProgram = ProgramStyleSheet(VOREL_SKIN_DIR);
        const QString strClear = WithClearIndicatorPictures(strProgram, clearFolder.path());
        // With two equal sheets the comparison below would pass without showing anything, so at
        // least one picture must have been replaced.
        QVERIFY(strClear != strProgram);
        // The style sheet belongs to the application and would affect later tests. It is put back
        // before the checks, because a failing check leaves the function at once.
        const QString strPreviousSheet = qApp->styleSheet();
        qApp->setStyleSheet(strClear);
        const QImage own = DrawnSkinned(kind, checked);
        qApp->setStyleSheet(strProgram);
        const QImage shown = DrawnSkinned(kind, checked);
        qApp->setStyleSheet(strPreviousSheet);
        // Two null images compare equal, so a missing button or an unexposed window has to be
        // caught first.
        QVERIFY(!own.isNull());
        QCOMPARE(shown.size(), own.size());
        QVERIFY(shown == own);
    }
};

// SignalLog and TestCheckBoxes declare Q_OBJECT in a source file, so their generated meta object
// code has to be included at its end.
QTEST_MAIN(TestCheckBoxes)
#include "tst_checkboxes.moc"
