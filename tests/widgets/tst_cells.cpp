// The widget kit's cells, delegates and composite controls.
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "BRCustomWidget.h"
#include "BRDrawLabel.h"
#include "BRLabel.h"
#include "BRMessageListShowWidget.h"
#include "BRStyleComboBox.h"
#include "BRStyleLink.h"
#include "BRStyleScrollArea.h"
#include "CKitSkin.h"
#include "CheckBoxDelegate.h"
#include "JStyleTableWidget.h"
#include "KitTestSkin.h"
#include "NoFocusDelegate.h"

namespace
{
// The shortest run of 'x' that measures at least nWidth pixels in the font.
QString TextOfWidth(const QFont& font, int nWidth)
{
    const QFontMetrics metrics(font);
    QString text;
    // Stops at the first run that reaches nWidth, so taking one x away gives the longest run still
    // below it. A width of zero gives an empty text.
    while (metrics.horizontalAdvance(text) < nWidth)
        text += 'x';
    return text;
}

// name must be the object name of a QLabel inside the cell, because the result of findChild() is
// used without a null check.
QString Shown(BRMessageListShowWidget& cell, const char* name)
{
    return cell.findChild<QLabel*>(name)->text();
}

// Returns a row that nobody owns yet; the tests append it to a model's list. The thumbnail path is
// made up from the name, so a test that paints has to replace it.
BRCustomModelItem* Row(bool bChecked, const QString& name)
{
    BRCustomModelItem* pRow = new BRCustomModelItem;
    pRow->createModelItem(bChecked, "/thumb/" + name, name, "MP4", "1.00MB", 3, true);
    return pRow;
}
} // namespace

// Each slot builds its own widgets and models. What they share is process-wide: the skin image
// path and the pixmap cache.
class TestCells : public QObject
{
    Q_OBJECT

private slots:
    // The width that starts the shortening differs from the width shortened to. Content is cut
    // from 210 pixels on, down to at most 180, and a title from 160 down to at most 150, so a
    // content 200 pixels wide stays whole.
    void messageCell_elidesContentAndTitleOnlyFromTheirLimits()
    {
        const QFont font = CKitSkin::Font(6);
        const QFontMetrics metrics(font);
        const QString longContent = TextOfWidth(font, 210);
        // One x less than the limit, the longest text that must still be shown unchanged.
        const QString shortContent = longContent.left(longContent.size() - 1);
        const QString longTitle = TextOfWidth(font, 160);
        const QString shortTitle = longTitle.left(longTitle.size() - 1);

        BRMessageListShowWidget cell;
        cell.setContentShow(shortTitle, "03/14/2021 10:22:33", shortContent);
        QCOMPARE(Shown(cell, "label_content"), shortContent);
        QCOMPARE(Shown(cell, "label_name"), shortTitle);
        // Only the part before the space is shown; the time is dropped.
        QCOMPARE(Shown(cell, "label_date"), QString("03/14/2021"));

        cell.setContentShow(longTitle, "03/14/2021 10:22:33", longContent);
        const QString content = Shown(cell, "label_content");
        const QString title = Shown(cell, "label_name");
        // U+2026 is the single-character ellipsis that Qt puts at the cut.
        QVERIFY(content.endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(content) <= 180);
        QVERIFY(title.endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(title) <= 150);
    }

    // QLabel guesses the format by default and would render these strings as rich text, so each
    // label has to be set to plain text explicitly.
    void messageCell_showsDeviceTextsAsPlainText()
    {
        BRMessageListShowWidget cell;
        cell.setContentShow("<b>Bob</b>", "01/01/2020", "<img src=x>");
        for (const char* name : {"label_name", "label_content", "label_date"})
            QCOMPARE(cell.findChild<QLabel*>(name)->textFormat(), Qt::PlainText);
    }

    // The preview is the date, a space and the body with its line break removed and nothing put in
    // its place, so "buy" and "milk" join into "buymilk". An empty body is replaced by the title.
    void noteCell_previewsDateAndBodyOnOneLine_data()
    {
        QTest::addColumn<QString>("strBody");
        QTest::addColumn<QString>("strPreview");
        QTest::newRow("body") << "buy\nmilk"
                              << "2021-03-14 buymilk";
        QTest::newRow("empty body previews title") << ""
                                                   << "2021-03-14 Shopping";
    }

    void noteCell_previewsDateAndBodyOnOneLine()
    {
        QFETCH(QString, strBody);
        QFETCH(QString, strPreview);
        BRMessageListShowWidget cell;
        cell.setNoteContentShow("Shopping", "2021-03-14", strBody);
        QCOMPARE(Shown(cell, "label_content"), strPreview);
        QCOMPARE(Shown(cell, "label_name"), QString("Shopping"));
        // The cell is never shown, so isVisible() would be false for every child; isVisibleTo()
        // tells whether the label would appear if the cell did.
        QVERIFY(!cell.findChild<QLabel*>("label_date")->isVisibleTo(&cell));
    }

    void thumbnailModel_servesRolesByColumn()
    {
        BRCustomWidget model;
        model.dataModel()->append(Row(true, "a.mp4"));
        model.dataModel()->append(Row(false, "b.mp4"));
        // The model is given the pointers it already holds, so the update must keep these rows;
        // the checks below read them again.
        model.updateDate(*model.dataModel());

        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 5);
        // The tick is served as a Qt::CheckState number: 2 for checked and 0 for unchecked.
        QCOMPARE(model.data(model.index(0, 0), Qt::UserRole).toInt(), 2);
        QCOMPARE(model.data(model.index(1, 0), Qt::UserRole).toInt(), 0);
        QCOMPARE(model.data(model.index(0, 1), Qt::UserRole).toString(), QString("/thumb/a.mp4"));
        QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toString(), QString("a.mp4"));
        QCOMPARE(model.data(model.index(0, 3), Qt::EditRole).toString(), QString("MP4"));
        QCOMPARE(model.data(model.index(0, 4), Qt::DisplayRole).toString(), QString("1.00MB"));
        // The tick and the texts answer to different roles: column 0 has no display text, and a
        // text column has no user data.
        QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(0, 2), Qt::UserRole).isValid());
        for (int column = 0; column < 5; ++column)
            QCOMPARE(model.data(model.index(0, column), Qt::TextAlignmentRole).toInt(), 132);
        // Column headers count from 0, and section 5, one past the last column, gives an empty
        // text. Row headers count from 1.
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Thumbnail"));
        QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QString());
        QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
        // 33 is selectable (1) plus enabled (32), so the view offers no editing or ticking of its
        // own; 132 above is Qt::AlignCenter, 4 + 128.
        QCOMPARE(int(model.flags(model.index(0, 2))), 33);
    }

    // Reading and writing are not symmetric: data() returns 2 for a ticked row, but setData()
    // takes 2 as false. Callers have to write 1 or true. The write of 2 is still accepted, while a
    // wrong column or role is refused and changes nothing.
    void thumbnailModel_setData_takesOnlyTheTickAndOnlyOneAsTrue_data()
    {
        QTest::addColumn<int>("nColumn");
        QTest::addColumn<int>("nRole");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("bAccepted");
        QTest::addColumn<bool>("bChecked");
        QTest::newRow("one is true") << 0 << int(Qt::UserRole) << QVariant(1) << true << true;
        QTest::newRow("true bool is true") << 0 << int(Qt::UserRole) << QVariant(true) << true << true;
        QTest::newRow("two is false") << 0 << int(Qt::UserRole) << QVariant(2) << true << false;
        QTest::newRow("thumbnail column refused") << 1 << int(Qt::UserRole) << QVariant(1) << false << false;
        QTest::newRow("display role refused") << 0 << int(Qt::DisplayRole) << QVariant(1) << false << false;
    }

    void thumbnailModel_setData_takesOnlyTheTickAndOnlyOneAsTrue()
    {
        QFETCH(int, nColumn);
        QFETCH(int, nRole);
        QFETCH(QVariant, value);
        QFETCH(bool, bAccepted);
        QFETCH(bool, bChecked);
        BRCustomWidget model;
        model.dataModel()->append(Row(false, "a.mp4"));
        model.updateDate(*model.dataModel());
        QCOMPARE(model.setData(model.index(0, nColumn), value, nRole), bAccepted);
        QCOMPARE(model.dataModel()->first()->bChecked, bChecked);
        // The model has one row, so there is no row 5 and the write must be refused.
        QVERIFY(!model.setData(model.index(5, 0), 1, Qt::UserRole));
    }

    // Rows belong to the model by pointer. An update may mix rows it already holds with new ones,
    // and the kept ones must survive it with the same address.
    void thumbnailModel_replacedRowsAreFreed_andClearForgetsRows()
    {
        BRCustomWidget model;
        model.dataModel()->append(Row(false, "a.mp4"));
        model.dataModel()->append(Row(false, "b.mp4"));
        model.updateDate(*model.dataModel());
        BRCustomModelItem* pKept = model.dataModel()->at(1);
        // The second row is passed again and moves to the front, "c.mp4" is new, and "a.mp4" is
        // left out.
        model.updateDate({pKept, Row(true, "c.mp4")});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.dataModel()->first(), pKept);

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.data(model.index(0, 2), Qt::DisplayRole).isValid());
        // After clear() the list must still be usable for new rows.
        model.dataModel()->append(Row(false, "d.mp4"));
        model.updateDate(*model.dataModel());
        QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toString(), QString("d.mp4"));
    }

    // The box covers 12 x 12 pixels from (28, 20) of the cell, as the paint test checks, so (30,
    // 22) is inside and (39, 31) is its last pixel: 28 + 12 - 1 and 20 + 12 - 1. Two presses flip
    // the tick twice and end unchecked.
    void checkBoxDelegate_pressInsideTheBox_flipsTheRow_data()
    {
        QTest::addColumn<int>("nColumn");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("nPresses");
        QTest::addColumn<bool>("bChecked");
        QTest::newRow("one press inside") << 0 << QPoint(30, 22) << 1 << true;
        QTest::newRow("two presses inside") << 0 << QPoint(39, 31) << 2 << false;
        QTest::newRow("press outside the box") << 0 << QPoint(10, 10) << 1 << false;
        QTest::newRow("press in another column") << 2 << QPoint(30, 22) << 1 << false;
    }

    void checkBoxDelegate_pressInsideTheBox_flipsTheRow()
    {
        QFETCH(int, nColumn);
        QFETCH(QPoint, offset);
        QFETCH(int, nPresses);
        QFETCH(bool, bChecked);
        BRCustomWidget model;
        model.dataModel()->append(Row(false, "a.mp4"));
        model.updateDate(*model.dataModel());
        CheckBoxDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(100, 50, 48, 50);
        // The cell does not start at the origin, so a delegate that forgot to add the cell's
        // position would miss: offset (30, 22) becomes (130, 72).
        const QPoint pos = option.rect.topLeft() + offset;
        for (int i = 0; i < nPresses; ++i) {
            QMouseEvent press(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            delegate.editorEvent(&press, &model, option, model.index(0, nColumn));
        }
        // A double click after the presses must not flip the tick again; with one press inside,
        // the row has to stay checked.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton,
                                Qt::NoModifier);
        delegate.editorEvent(&doubleClick, &model, option, model.index(0, nColumn));
        QCOMPARE(model.dataModel()->first()->bChecked, bChecked);
    }

    // Paints the two tick cells side by side and one thumbnail cell below them into a single
    // image, then samples pixels whose colour names the picture drawn there.
    void checkBoxDelegate_paintsTheTickBoxAndTheThumbnail()
    {
        KitTestSkin skin({"checkbox2_normal.png", "checkbox2_selected.png", "thumb.png"});
        // Box pictures are shared through the pixmap cache; start from another skin's none.
        QPixmapCache::clear();
        BRCustomWidget model;
        model.dataModel()->append(Row(true, "a.mp4"));
        model.dataModel()->append(Row(false, "b.mp4"));
        // Replaces the made-up path from Row() with a picture that exists.
        model.dataModel()->first()->strThumbnail = skin.Path("thumb.png");
        model.updateDate(*model.dataModel());
        CheckBoxDelegate delegate;

        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        for (int nRow = 0; nRow < 2; ++nRow) {
            option.rect = QRect(100 * nRow, 0, 100, 50);
            delegate.paint(&painter, option, model.index(nRow, 0));
        }
        // This cell starts at y = 50, so its picture covers x 26 to 73 and y 54 to 94. Of the
        // points sampled below, (50, 75) lies inside and (20, 75) to the left.
        option.rect = QRect(0, 50, 100, 50);
        delegate.paint(&painter, option, model.index(0, 1));
        // Painting has to be finished before the pixels are read.
        painter.end();

        const QRect box = CheckBoxDelegate::CheckBoxRect(QRect(0, 0, 100, 50));
        QCOMPARE(box, QRect(28, 20, 12, 12));
        QCOMPARE(image.pixel(box.center()), skin.ColorOf("checkbox2_selected.png").rgba());
        // The second row's cell starts 100 pixels further right, so the same point of its box is
        // at the centre plus 100.
        QCOMPARE(image.pixel(box.center() + QPoint(100, 0)), skin.ColorOf("checkbox2_normal.png").rgba());
        QCOMPARE(qAlpha(image.pixel(box.topLeft() - QPoint(2, 2))), 0);
        // The thumbnail fills 48 x 41 from (26, 4) of its cell.
        QCOMPARE(image.pixel(50, 75), skin.ColorOf("thumb.png").rgba());
        QCOMPARE(qAlpha(image.pixel(20, 75)), 0);
    }

    void noFocusDelegate_paintsFocusedItemsLikeOthers()
    {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), "row");
        QWidget view;
        // Paints one item into a fresh image. The focus flags are the only difference between two
        // calls with the same delegate, so unequal images mean that focus was drawn.
        const auto paint = [&view, &model](const QStyledItemDelegate& delegate, bool bFocus) {
            QImage image(120, 30, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.initFrom(&view);
            option.rect = QRect(0, 0, 120, 30);
            option.state |= QStyle::State_Enabled;
            // Both flags are set because some styles draw the focus frame only after a keyboard
            // focus change.
            if (bFocus)
                option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
            delegate.paint(&painter, option, model.index(0, 0));
            return image;
        };
        const QStyledItemDelegate plain;
        // Without the kit's delegate the focus frame shows, so the comparison below means something.
        QVERIFY(paint(plain, true) != paint(plain, false));
        const NoFocusDelegate delegate;
        QCOMPARE(paint(delegate, true), paint(delegate, false));
    }

    void brLabel_wrapsWordsAtTheContentWidth()
    {
        BRLabel label;
        const int nSpace = label.fontMetrics().horizontalAdvance(' ');
        const QString word = TextOfWidth(label.font(), 30);
        const int nWord = label.fontMetrics().horizontalAdvance(word);
        // Room for two words and the space between them, with one pixel to spare; a third word
        // cannot fit.
        label.resize(2 * nWord + nSpace + 1, 20);
        label.SetPaddingWidth(0);

        label.SetContent(word + " " + word + " " + word);
        // The space before the third word is not dropped at the break but starts the new line.
        QCOMPARE(label.text(), word + " " + word + "\n " + word);

        // A line break in the text itself is kept, and no second one is added.
        label.SetContent(word + "\n" + word);
        QCOMPARE(label.text(), word + "\n" + word);

        label.SetContent(QString());
        QCOMPARE(label.text(), QString());

        // Chat texts come from the device: markup stays text and the breaks stay breaks.
        label.SetContent("<b>" + word + "</b>");
        QCOMPARE(label.textFormat(), Qt::PlainText);
    }

    void brLabel_breaksChineseAnywhereAndSplitsOnlyOverlongWords()
    {
        BRLabel label;
        const QString han = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97\xe7\xac\xa6");
        const int nChar = label.fontMetrics().horizontalAdvance(han.left(1));
        // Two characters fit, so the text breaks after the second one although it has no space.
        label.resize(2 * nChar + 1, 20);
        label.SetPaddingWidth(0);
        label.SetContent(han);
        QCOMPARE(label.text(), han.left(2) + "\n" + han.mid(2));

        // Nothing fits a width of zero. The word first moves to a new line and is then split into
        // single characters, which explains the leading break. The padding is set again after the
        // resize.
        label.resize(0, 20);
        label.SetPaddingWidth(0);
        label.SetContent("ab");
        QCOMPARE(label.text(), QString("\na\nb"));

        // The range is 0x4E00 to 0x9FA5 with both ends included; the two checks after these use
        // the direct neighbours outside it.
        QVERIFY(label.IsChinese(0x4E00));
        QVERIFY(label.IsChinese(0x9FA5));
        QVERIFY(!label.IsChinese(0x9FA6));
        QVERIFY(!label.IsChinese(0x4DFF));
    }

    // A space, a line break and a Chinese character each form a word of their own, while other
    // characters run together until one of these comes. Joining the words gives the original text
    // back.
    void brLabel_getWords_keepsBreakCharactersAsWords()
    {
        BRLabel label;
        QVector<QString> words;
        // The literal is split before the "d", since a hex escape takes in every hex digit that
        // follows and would swallow the letter.
        label.GetWords(words, QString::fromUtf8("ab c\n\xe4\xb8\xad"
                                                "d"));
        QCOMPARE(words, QVector<QString>({"ab", " ", "c", "\n", QString::fromUtf8("\xe4\xb8\xad"), "d"}));
    }

    // Hovering changes the text-decoration value inside the link's own HTML, so the text has to
    // carry that style for the underline to appear and go away.
    void styleLink_underlinesWhileHovered()
    {
        BRStyleLink link;
        link.setText("<a style=\"text-decoration: none\" href=\"https://x.org\">help</a>");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&link, &enter);
        QVERIFY(link.text().contains("text-decoration: underline"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&link, &leave);
        QVERIFY(link.text().contains("text-decoration: none"));
    }

    // Path and pixmap are alternatives: setting a pixmap empties the path, and a later path is
    // stored again. The files need not exist, as nothing is painted.
    void drawLabel_pixmapReplacesPath()
    {
        BRDrawLabel label;
        label.setImages("/some/file.png");
        QPixmap pixmap(2, 2);
        label.setImages(pixmap);
        QVERIFY(label.GetImagePath().isEmpty());
        label.setImages("/other.png");
        QCOMPARE(label.GetImagePath(), QString("/other.png"));
    }

    // The signal carries the whole offset from the top, negated, and not the step: going from 60
    // to 120 reports -120, and returning to 0 reports 0.
    void scrollArea_reportsRunningOffsets()
    {
        BRStyleScrollArea area;
        // setWidget() hands the content to the scroll area, which deletes it.
        QWidget* pContent = new QWidget;
        pContent->resize(100, 1000);
        area.setWidget(pContent);
        area.resize(120, 200);
        area.show();
        QSignalSpy points(&area, &BRStyleScrollArea::signalScrollPoint);
        area.verticalScrollBar()->setValue(60);
        area.verticalScrollBar()->setValue(120);
        area.verticalScrollBar()->setValue(0);
        QCOMPARE(points.count(), 3);
        QCOMPARE(points.at(0), QVariantList({0, -60}));
        QCOMPARE(points.at(1), QVariantList({0, -120}));
        QCOMPARE(points.at(2), QVariantList({0, 0}));
    }

    // A left click must neither select nor emit clicked(), and a right button press is reported at
    // once, without waiting for the release.
    void jStyleTable_takesNoPressesAndReportsRightOnes()
    {
        JStyleTableWidget table;
        table.setRowCount(3);
        table.setColumnCount(2);
        table.show();
        QSignalSpy right(&table, &JStyleTableWidget::SglRightBtnClicked);
        QSignalSpy clicked(&table, &QAbstractItemView::clicked);
        // visualRect() gives viewport coordinates, so the mouse events go to the viewport and not
        // to the table.
        const QPoint cell = table.visualRect(table.model()->index(1, 0)).center();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::mousePress(table.viewport(), Qt::RightButton, Qt::NoModifier, cell);
        QCOMPARE(right.count(), 1);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(table.selectedItems().isEmpty());
    }

    // Each call replaces the entries: after "a" and "b", adding "c" leaves one entry. An empty
    // list is allowed and leaves none.
    void comboBox_addItemsReplacesEntries()
    {
        BRStyleComboBox box;
        box.AddItems(QStringList());
        QCOMPARE(box.count(), 0);
        QVERIFY(qobject_cast<QListView*>(box.view()));
        box.AddItems({"a", "b"});
        box.AddItems({"c"});
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.itemText(0), QString("c"));
    }
};

QTEST_MAIN(TestCells)
#include "tst_cells.moc"
