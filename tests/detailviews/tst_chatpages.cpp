// The conversation pages of the scan result: messages, notes, the messenger chats and WeChat.
// Records come from the simulated device through the real loaders (the mixed profile with chats
// of 19, 20 and 45 messages, every WeChat kind and device texts holding markup added) and from
// hand-made edge records; pages are wired to a stand-in of the scan result by the same text
// signatures the scan result uses. Avatars and emoji come from a local HTTP server.

#include <functional>
#include <memory>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMovie>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtTest>

#include "BRDrawLabel.h"
#include "BRLabel.h"
#include "BRMessageListShowWidget.h"
#include "BRStyleCheckBoxDH.h"
#include "BRStyleCheckBoxSubImageWidget.h"
#include "BRStyleScrollArea.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "BRWechatView.h"
#include "BrOtherappView.h"
#include "CommonTools.h"
#include "ConnectWarningWatch.h"
#include "Controller.h"
#include "CtrlDevManager.h"
#include "EngineStarter.h"
#include "GlobalData.h"
#include "HeadDownload.h"
#include "IWechatSource.h"
#include "LocalHttpServer.h"
#include "MessageView.h"
#include "MixedProfile.h"
#include "MyMessageControl.h"
#include "Note.h"
#include "OtherAppChats.h"
#include "ScanIsOverFlag.h"
#include "SimDeviceFixture.h"
#include "SkinPicture.h"
#include "StoreLoader.h"
#include "TaskCallback.h"
#include "TempBundle.h"
#include "WaitUntil.h"
#include "WeChatContentLabel.h"
#include "WeChatContentShow.h"

#include "CScanResultStandIn.h"

namespace
{
// Start of the dates the added records carry. Offsets keep the chats apart: the chats of 19, 20
// and 45 messages begin at 710001900, 710002000 and 710004500, pick at 710009000 and emoji at
// 710009100, while the markup messages sit at 710000099.
constexpr int kBaseDate = 710000000;
// Holds tags and an entity, so a label that took it for rich text would swallow the tags and turn
// the entity into a plain ampersand. deviceMarkup_showsLiterally looks for the bold tag in the
// labels to tell the two apart.
const char* const kMarkup = "<b>Bold</b> &amp; <i>it</i>";

// Encodes a picture of a single colour in memory, with no file involved. One colour lets a test
// tell by a single pixel which picture reached a widget. JPG shifts colours slightly, which is why
// such pixels are compared through Near and not for equality.
QByteArray PictureBytes(QColor color, const char* format, QSize size = QSize(40, 40))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Calls make with 0 to count - 1 in that order, so the index can go into a message's text, date
// and side. A test can then name message i by its text alone, and a count of 0 gives an empty
// array.
QJsonArray TextMessages(int count, const std::function<QJsonObject(int)>& make)
{
    QJsonArray messages;
    for (int i = 0; i < count; ++i)
        messages.append(make(i));
    return messages;
}

// The mixed device with the chats these pages need added to it.
QJsonObject ChatProfile(const QString& key, const CLocalHttpServer& server)
{
    QJsonObject root = MixedProfile::Json(key);
    QJsonObject data = root.value("data").toObject();

    // toArray hands out copies, so the appends below change nothing in the profile until the
    // arrays are inserted again at the end of the function.
    QJsonArray sms = data.value("messages").toArray();
    QJsonArray whatsapp = data.value("whatsapp").toArray();
    QJsonArray line = data.value("line").toArray();
    QJsonArray accounts = data.value("wechat").toArray();
    // The profile must already hold a WeChat account, because at(0) asserts on an empty array. The
    // added chats all go to this first account; further accounts stay as the profile made them.
    QJsonObject account = accounts.at(0).toObject();
    QJsonArray chats = account.value("chats").toArray();
    // The counts stand just below, at and above the pane's page of 20 messages. 19 and 20 fit in
    // one page, while 45 takes three: 20 messages, then 40, then all 45.
    for (int count : {19, 20, 45}) {
        const QString name = QString::number(count);
        // Recipients become 919, 920 and 945 and the texts run s0, s1 and on. The pane test finds
        // the conversation again by that number, so both places must build it alike.
        sms.append(QJsonObject{{"recipients", "9" + name}, {"messages", TextMessages(count, [count](int i) {
                                                                return QJsonObject{
                                                                    {"date", kBaseDate + count * 100 + i},
                                                                    {"sent", i % 2 == 0},
                                                                    {"text", QString("s%1").arg(i)}};
                                                            })}});
        whatsapp.append(QJsonObject{{"name", "wa" + name}, {"messages", TextMessages(count, [count](int i) {
                                                                return QJsonObject{
                                                                    {"date", kBaseDate + count * 100 + i},
                                                                    {"sent", i % 2 == 0},
                                                                    {"text", QString("w%1").arg(i)}};
                                                            })}});
        // The chat id, wc19 for example, is the hidden key of the chat's row, and the pane test
        // looks it up under the same name. Directions alternate from 0, the sent side.
        chats.append(QJsonObject{{"chatId", "wc" + name},
                                 {"displayName", "Chat " + name},
                                 {"userName", "wxid_" + name},
                                 {"messages", TextMessages(count, [count](int i) {
                                      return QJsonObject{{"direction", i % 2},
                                                         {"type", 1},
                                                         {"date", kBaseDate + count * 100 + i},
                                                         {"content", QString("c%1").arg(i)}};
                                  })}});
    }
    line.append(QJsonObject{
        {"name", "l45"}, {"displayName", "Line 45"}, {"messages", TextMessages(45, [](int i) {
                                                          return QJsonObject{{"date", kBaseDate + i},
                                                                             {"direction", i % 2},
                                                                             {"kind", 0},
                                                                             {"text", QString("l%1").arg(i)}};
                                                      })}});
    // Three messages to tick and untick, and the avatars and emoji of the download tests.
    chats.append(QJsonObject{{"chatId", "pick"},
                             {"displayName", "Pick"},
                             {"userName", "wxid_pick"},
                             {"headImgUrl", server.Url("/avatar/pick")},
                             {"messages", TextMessages(3, [](int i) {
                                  return QJsonObject{{"direction", i % 2},
                                                     {"type", 1},
                                                     {"date", kBaseDate + 9000 + i},
                                                     {"content", QString("p%1").arg(i)}};
                              })}});
    chats.append(QJsonObject{{"chatId", "emoji"},
                             {"displayName", "Emoji"},
                             {"userName", "wxid_emoji"},
                             {"headImgUrl", server.Url("/avatar/emoji")},
                             {"messages", TextMessages(3, [&server](int i) {
                                  // Message i asks for the path /emoji/i. The download test sets
                                  // routes for 0 and 2 alone, so message 1 has no picture to get
                                  // and must go on showing its text.
                                  return QJsonObject{{"direction", i % 2},
                                                     {"type", 47},
                                                     {"date", kBaseDate + 9100 + i},
                                                     {"emojiUrl", server.Url(QString("/emoji/%1").arg(i))}};
                              })}});
    // Device texts holding markup, in every place these pages show one.
    sms.append(
        QJsonObject{{"recipients", kMarkup},
                    {"messages", QJsonArray{QJsonObject{{"date", kBaseDate + 99}, {"text", kMarkup}}}}});
    whatsapp.append(
        QJsonObject{{"name", kMarkup},
                    {"messages", QJsonArray{QJsonObject{{"date", kBaseDate + 99}, {"text", kMarkup}}}}});
    chats.append(QJsonObject{
        {"chatId", "markup"},
        {"displayName", kMarkup},
        {"userName", "wxid_markup"},
        {"messages", QJsonArray{QJsonObject{
                         {"direction", 1}, {"type", 1}, {"date", kBaseDate + 99}, {"content", kMarkup}}}}});
    QJsonArray notes = data.value("notes").toArray();
    notes.append(QJsonObject{
        {"title", kMarkup}, {"body", kMarkup}, {"created", kBaseDate}, {"modified", kBaseDate + 1}});

    // Written back from the inside out: the chats into the account, the account into its list, the
    // lists into data and data into root. Each insert stores a copy, so a change made to an inner
    // value after its insert would be lost.
    account.insert("chats", chats);
    accounts.replace(0, account);
    data.insert("messages", sms);
    data.insert("whatsapp", whatsapp);
    data.insert("line", line);
    data.insert("wechat", accounts);
    data.insert("notes", notes);
    root.insert("data", data);
    return root;
}

// nCount conversations numbered from nFirstId and prefix + their index, conversation i holding
// count(i) messages whose texts text(i, m) gives.
QList<SMS_SESSION> Conversations(int nCount, int nFirstId, const QString& prefix,
                                 const std::function<int(int)>& count,
                                 const std::function<QString(int, int)>& text)
{
    QList<SMS_SESSION> sessions;
    for (int i = 0; i < nCount; ++i) {
        SMS_SESSION session;
        session.nID = nFirstId + i;
        session.strNumbers = prefix + QString::number(i);
        // count(i) is asked again at each step of the loop, so it must give the same answer every
        // time for one conversation.
        for (int m = 0; m < count(i); ++m) {
            SMS_MESSAGE message;
            message.strText = text(i, m);
            session.obLMessages.append(message);
        }
        sessions.append(session);
    }
    return sessions;
}

// Runs the event loop five times without sleeping. Handling one event can post another, such as a
// layout request after a widget is shown, and the extra rounds take those in. It does not wait for
// timers due later or for downloads; tests wait for these with a condition.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Pages give their list one of two object names, and both are tried. A page passed in must have
// one of them, because the helpers below use the result without looking for null.
QTableWidget* TableOf(QWidget* page)
{
    return page->findChild<QTableWidget*>("roughTWdg") ? page->findChild<QTableWidget*>("roughTWdg")
                                                       : page->findChild<QTableWidget*>("table_Rough");
}

// Null when the row's check cell has not been built: a row beyond the first batch has no cell
// widget until the list is scrolled. ClickCell therefore needs a row that is already built.
BRStyleTabelWidgetCheckBox* CellOf(QWidget* page, int row)
{
    return qobject_cast<BRStyleTabelWidgetCheckBox*>(TableOf(page)->cellWidget(row, 0));
}

// The scroll area of the open conversation. Its widget() is the whole content, which moves as the
// user scrolls, and its viewport() is the part on screen; the paging test measures in both.
BRStyleScrollArea* PaneOf(QWidget* page)
{
    return page->findChild<BRStyleScrollArea*>("table_Detail");
}

// The bubbles or message widgets of a pane, top to bottom.
template <typename Bubble> QList<Bubble*> PaneBubbles(QWidget* page, const char* layoutName)
{
    QList<Bubble*> bubbles;
    // Layout names differ by page: notes use verticalLayout_4, the chat pages verticalLayout_5. A
    // name that is not found gives an empty list, the same result as a pane without bubbles.
    // Spacer items have no widget, and qobject_cast passes null through, so they are skipped.
    auto* layout = page->findChild<QVBoxLayout*>(layoutName);
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (auto* bubble = qobject_cast<Bubble*>(layout->itemAt(i)->widget()))
            bubbles << bubble;
    }
    return bubbles;
}

// What a bubble says, without the line feeds its label wraps with.
QString BubbleText(QWidget* bubble)
{
    // WeChat widgets carry label_content, the other bubbles label. The more specific name is tried
    // first, and the bubble must have one of the two.
    const QLabel* label = bubble->findChild<QLabel*>("label_content");
    if (!label)
        label = bubble->findChild<QLabel*>("label");
    // text() returns a copy, so the label itself keeps its line feeds. Feeds that belong to the
    // message go as well, so an expected text needs the same removal. Carriage returns stay: B and
    // C on lines of their own come back each followed by a carriage return.
    return label->text().remove('\n');
}

// The row whose hidden key is the text, or -1.
int RowOfKey(QWidget* page, const QString& key)
{
    // Column 1 holds the record's key as text: the number of a conversation or note, or the chat
    // id in WeChat. Rows without a key item are passed over, and of equal keys the first row wins.
    QTableWidget* table = TableOf(page);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 1) && table->item(row, 1)->text() == key)
            return row;
    }
    return -1;
}

// A user's click on a row outside its check cell.
void OpenRow(QWidget* page, int row)
{
    QTableWidget* table = TableOf(page);
    // The last column is clicked because column 0 holds the check cell, where a click would change
    // the selection instead of opening the row.
    const int column = table->columnCount() - 1;
    // Must come before the click: visualRect of a row scrolled out of sight lies outside the
    // viewport, and a click there would miss the row.
    table->scrollTo(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(row, column)).center());
    Settle();
}

// A user's click on the painted box of a row's check cell.
void ClickCell(QWidget* page, int row)
{
    // The click goes to the inner button and not to a setter, so the page's own handling takes
    // part, including its refusal to clear a row while the scan runs.
    QTest::mouseClick(CellOf(page, row)->GetCheckBox()->GetCheckBoxButton(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, 5));
}

// The pane reaches its top as the user scrolls there.
void ScrollPaneToTop(QWidget* page)
{
    QScrollBar* bar = PaneOf(page)->verticalScrollBar();
    // A scroll bar emits valueChanged only when its value really changes. If it already stands at
    // 0, setting 0 again would tell the page nothing, so it is moved to 1 first. A bar whose
    // maximum is 0 clamps that to 0 and stays silent, as it would for a user.
    if (bar->value() == 0)
        bar->setValue(1);
    bar->setValue(0);
    Settle();
}

QColor CentreColour(QWidget* widget)
{
    // grab() paints the widget with its children into a pixmap. The centre is taken from the
    // image's own size and not the widget's, since on a scaled display the image has more pixels
    // than the widget has units.
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Allows each channel to be off by up to 39, enough for what JPG and smooth scaling change in a
// flat colour. The test colours differ by 255 in at least one channel, as red and magenta do in
// blue, so they are never taken for one another.
bool Near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

} // namespace

// The device is plugged in and its records loaded once, and the tests then share that store in the
// order they are declared. A test that erases records or changes a selection leaves it so for the
// later ones, which matters when tests are moved or added. Widgets and reports, in contrast, start
// afresh for each test.
class TestChatPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pages_connectByTheScanResultsSignatures();
    void panes_pageMessagesAndHoldTheView_data();
    void panes_pageMessagesAndHoldTheView();
    void panes_emptyChatsShowNoBubble();
    void messages_firstBatchInSlicesThenTheFirstConversation();
    void messages_firstConversationComesInTurnsAndGivesWayToAnother();
    void bubbles_sidesSizesAndWrapping();
    void bubbles_pictureFitsAndFallbacks_data();
    void bubbles_pictureFitsAndFallbacks();
    void line_messageKindsMakeTheirBubbles_data();
    void line_messageKindsMakeTheirBubbles();
    void wechat_messageKindsAndCards_data();
    void wechat_messageKindsAndCards();
    void wechat_picturesFitTheirFrames_data();
    void wechat_picturesFitTheirFrames();
    void wechat_selectionInThreePlaces();
    void wechat_indexesOutOfRangeOpenNothing();
    void notes_titlesPaneAndSelectionReachTheDevice();
    void downloads_reachOnlyTheirOwnCellOrLabel();
    void deviceMarkup_showsLiterally();
    void formOnlyPages_areInert();

private:
    void LoadChatDevice();
    // Made and wired as the scan result makes its pages, then its first batch built and shown.
    template <typename Page> Page* Wire(Page* page, const QByteArray& kind);
    template <typename Page> Page* ShowFirstBatch(Page* page);
    BRWechatView* MakeWechatPage(int account = 0);

    CScanResultStandIn m_scanResult;
    std::unique_ptr<CConnectWarningWatch> m_pConnectWarnings;
    // Parent, and so owner, of the pages a test makes. Resetting it in cleanup deletes them, which
    // is why tests create pages with new and seldom delete them.
    std::unique_ptr<QWidget> m_pArea;
    TempBundle m_bundle;
    // Lives as long as the test object, so files of one test are still there for the next. Tests
    // give their files names of their own, or overwrite them on purpose for each data row.
    QTemporaryDir m_files;
    // Deleted through its Qt parent, the test object.
    CLocalHttpServer* m_pServer = nullptr;
    // The plugged simulated device. Tests take a snapshot of it to see what an erase really left
    // behind, apart from what the store and the pages show.
    IBaseDevice* m_pDevice = nullptr;
    // The store's Line records in the form BrOtherappView works on. Pages are given its address,
    // so it is a member and not a local: it has to outlive them. The Kik and Viber pages borrow it
    // too.
    QList<OTHER_APP> m_obLLineChats;
};

void TestChatPages::initTestCase()
{
    QVERIFY(m_bundle.IsValid());
    QVERIFY(m_files.isValid());
    // Downloads must reach the local server, never a proxy.
    for (const char* name :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
        qunsetenv(name);
    // For network code that looks at no_proxy, the star exempts every host, the local server
    // included.
    qputenv("no_proxy", "*");
    // Every failed text-signature connection prints a warning; the tests fail on it.
    m_pConnectWarnings = std::make_unique<CConnectWarningWatch>();
    CommonTools::SetGSkinImagePath(VOREL_SKIN_IMAGE_DIR);
    // Has to listen before the device is loaded, because ChatProfile writes the server's URLs into
    // the avatar and emoji fields.
    m_pServer = new CLocalHttpServer(this);
    QVERIFY(m_pServer->IsListening());
    SimDeviceFixture::SetUpSimulation();
    EngineStarter::Start(this);
    // Kept last: a QVERIFY that fails inside the helper returns from the helper alone, and
    // statements placed after this call would still run without a device.
    LoadChatDevice();
}

// Plugs the profile in, waits until the device manager lists that very device first, and loads all
// its kinds into the global store. The wait is needed because the manager takes the device in on
// its own time. The Line chats are converted last, since the conversion reads the list just
// loaded.
void TestChatPages::LoadChatDevice()
{
    m_pDevice = SimDeviceFixture::PlugProfile(ChatProfile("chats-1", *m_pServer));
    QVERIFY(m_pDevice);
    CCtrlDevManager* devices = CController::GetInstance()->GetDevManager();
    QVERIFY(WaitUntil([&] { return devices->GetDeviceFromList(0).pIBaseDevice == m_pDevice; }));
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    m_obLLineChats = COtherAppChats::FromLine(CGlobalData::GetInstance()->m_obLLineSms);
}

void TestChatPages::init()
{
    // The flag is global and some tests clear it. Setting it here, and not just where they end,
    // keeps a test that stopped halfway from leaving the next ones with rows that cannot be
    // unticked.
    ScanIsOverFlag = true;
    // Drops what was gathered while the device was loaded or by an earlier test, so that cleanup
    // holds a test to account for its own connections alone.
    m_pConnectWarnings->Clear();
    m_scanResult.Clear();
    m_pArea = std::make_unique<QWidget>();
    // Pages fill this rectangle. It must stay small enough for 19 one-line messages to overflow
    // the pane, because the paging test needs a scroll bar with room to move even then.
    m_pArea->resize(700, 500);
}

void TestChatPages::cleanup()
{
    // The pages go before the warnings are compared, so a warning printed while they are destroyed
    // counts as well.
    m_pArea.reset();
    QCOMPARE(m_pConnectWarnings->Warnings(), QStringList());
}

// Starts the page's first load and waits until its rows stand, for at most the five seconds
// qWaitFor allows by default. Null tells the caller that the time ran out. The page itself stays
// with m_pArea in either case.
template <typename Page> Page* TestChatPages::ShowFirstBatch(Page* page)
{
    page->LoadStartData();
    // The first rows are built over event-loop turns.
    if (!QTest::qWaitFor([page] { return !page->FirstLoadPending(); }))
        return nullptr;
    // Shown after the load, so the rows are built on a hidden page. Settle then lets the layouts
    // give cells and bubbles their real places, which simulated clicks and position checks depend
    // on.
    m_pArea->show();
    page->show();
    Settle();
    return page;
}

template <typename Page> Page* TestChatPages::Wire(Page* page, const QByteArray& kind)
{
    page->setGeometry(m_pArea->rect());
    // The leading 1 and 2 are the codes that the SLOT and SIGNAL macros put before a signature; a
    // text built by hand must bring them itself. For WhatsApp this gives
    // 1synchronizeWhatsAppCheckSlot(int) and 2checkBoxChangeWhatsAppSignal(bool). Message is the
    // one kind whose slot is spelled differently, as Msg.
    const QByteArray slot =
        "1synchronize" + (kind == "Message" ? QByteArray("Msg") : kind) + "CheckSlot(int)";
    const QByteArray signal = "2checkBoxChange" + kind + "Signal(bool)";
    // text-signature: wired as the scan result wires its pages, by the signatures it names.
    if (!QObject::connect(page, SIGNAL(checkCheckSignal(int)), &m_scanResult, slot.constData()) ||
        !QObject::connect(&m_scanResult, signal.constData(), page, SLOT(receiveLeftCheckBoxState(bool))))
        return nullptr;
    return ShowFirstBatch(page);
}

BRWechatView* TestChatPages::MakeWechatPage(int account)
{
    CGlobalData* store = CGlobalData::GetInstance();
    auto* page = account == 0 ? new BRWechatView(1, store->m_obLWeChatAccount, m_pArea.get())
                              : new BRWechatView(1, store->m_obLWeChatAccount, account, m_pArea.get());
    page->setGeometry(m_pArea->rect());
    // text-signature: wired as the scan result wires its pages, by the signatures it names.
    const bool wired =
        account == 0 ? QObject::connect(page, SIGNAL(checkCheckSignal(int, int)), &m_scanResult,
                                        SLOT(synchronizeWechatCheckSlot(int, int))) &&
                           QObject::connect(&m_scanResult, SIGNAL(checkBoxChangeWechatSignal(bool)), page,
                                            SLOT(receiveLeftCheckBoxState(bool)))
                     : QObject::connect(page, SIGNAL(checkCheckSignal(int, int)), &m_scanResult,
                                        SLOT(synchronizeWechatListCheckSlot(int, int))) &&
                           QObject::connect(&m_scanResult, SIGNAL(checkBoxChangeWechatListSignal(bool, int)),
                                            page, SLOT(receiveLeftCheckBoxState(bool, int)));
    if (!wired)
        return nullptr;
    return ShowFirstBatch(page);
}

void TestChatPages::pages_connectByTheScanResultsSignatures()
{
    CGlobalData* store = CGlobalData::GetInstance();
    QVERIFY(Wire(new MessageView(1, &store->m_obLSmsSession, m_pArea.get()), "Message"));
    QVERIFY(Wire(new Note(1, &store->m_obLNoteSession, m_pArea.get()), "Notes"));
    // The first argument picks the app: 0 is Kik, 1 Line, 2 Viber and 3 WhatsApp. The page takes
    // any list of OTHER_APP records, so the Kik and Viber pages can be tried on the Line chats.
    QVERIFY(Wire(new BrOtherappView(3, 1, &store->m_obLWhatsApp, m_pArea.get()), "WhatsApp"));
    QVERIFY(Wire(new BrOtherappView(0, 1, &m_obLLineChats, m_pArea.get()), "Kik"));
    QVERIFY(Wire(new BrOtherappView(2, 1, &m_obLLineChats, m_pArea.get()), "Viber"));
    QVERIFY(Wire(new BrOtherappView(1, 1, &m_obLLineChats, m_pArea.get()), "Line"));
    QVERIFY(MakeWechatPage(0));
    // Without a second account the index 1 used next would be out of range, and such a page opens
    // with no rows.
    QVERIFY(store->m_obLWeChatAccount.size() > 1);
    QVERIFY(MakeWechatPage(1));
    // Every kind answers its category box once the scan is over and is heard by its slot.
    for (const char* kind : {"WhatsApp", "Kik", "Viber", "Line"}) {
        // Clearing comes first, so the shared records end up selected again. 0 and 2 are
        // Qt::Unchecked and Qt::Checked, and a kind that never reported reads -1. No waiting is
        // needed: signal and slots run within the call.
        m_scanResult.SetCategoryBox(kind, false);
        QCOMPARE(m_scanResult.Report(kind).nLastState, 0);
        m_scanResult.SetCategoryBox(kind, true);
        QCOMPARE(m_scanResult.Report(kind).nLastState, 2);
    }
    for (const BrOtherappView* page : m_pArea->findChildren<BrOtherappView*>()) {
        const QString name = page->findChild<QLabel*>("label_4")->text();
        QVERIFY2(QStringList({"Kik", "Line", "Viber", "WhatsApp"}).contains(name), qPrintable(name));
    }
}

void TestChatPages::panes_pageMessagesAndHoldTheView_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    // Builds nine rows, from "sms 19" to "wechat 45". The kind chooses both the page class and the
    // record list the expected texts are read from.
    for (const char* kind : {"sms", "whatsapp", "wechat"}) {
        for (int count : {19, 20, 45})
            QTest::newRow(qPrintable(QString("%1 %2").arg(kind).arg(count))) << QString(kind) << count;
    }
    // Line has this one chat in the profile, so it is tried at the longest count alone.
    QTest::newRow("line 45") << QString("line") << 45;
}

// Takes the expected texts straight from the store's records, opens the chat by a click and
// compares the pane then and after each visit to its top. The branches below differ just in where
// the records lie and which widget class draws a message; the checks after them are common to all
// kinds.
void TestChatPages::panes_pageMessagesAndHoldTheView()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    CGlobalData* store = CGlobalData::GetInstance();
    QWidget* page = nullptr;
    QString key;
    QStringList texts; // the chat's messages in record order
    std::function<QStringList()> shown;
    const auto bubbleTexts = [](const auto& bubbles) {
        QStringList result;
        for (QWidget* bubble : bubbles)
            result << BubbleText(bubble);
        return result;
    };
    if (kind == "sms") {
        for (const SMS_SESSION& session : store->m_obLSmsSession) {
            if (session.strNumbers == QString("9%1").arg(count)) {
                key = QString::number(session.nID);
                for (const SMS_MESSAGE& message : session.obLMessages)
                    texts << message.strText;
            }
        }
        page = Wire(new MessageView(1, &store->m_obLSmsSession, m_pArea.get()), "Message");
    } else if (kind == "wechat") {
        for (const WeChatSessionPtr& chat : store->m_obLWeChatAccount.at(0).vWeChatSessions) {
            if (chat->strChatID == QString("wc%1").arg(count)) {
                key = chat->strChatID;
                // The list holds base pointers while the text sits in WeChatSMSInfo, so the cast
                // is valid only for messages of that type, as in these chats.
                for (const WeChatSMSPtr& message : chat->vWeChatMsgs)
                    texts << static_cast<WeChatSMSInfo*>(message.data())->strContent;
            }
        }
        page = MakeWechatPage();
    } else {
        QList<OTHER_APP>* chats = kind == "line" ? &m_obLLineChats : &store->m_obLWhatsApp;
        const QString name = kind == "line" ? "Line 45" : QString("wa%1").arg(count);
        for (const OTHER_APP& chat : *chats) {
            if (chat.strName == name) {
                key = QString::number(chat.nID);
                for (const OTHER_APP_INFO& message : chat.vMessages)
                    texts << message.strText;
            }
        }
        page = Wire(new BrOtherappView(kind == "line" ? 1 : 3, 1, chats, m_pArea.get()),
                    kind == "line" ? "Line" : "WhatsApp");
    }
    QVERIFY(page);
    // Guards the lookup above: if no record matched, texts is empty and key is blank, and the test
    // stops here with a clear count.
    QCOMPARE(texts.size(), count);
    if (kind == "wechat") {
        shown = [&] { return bubbleTexts(PaneBubbles<WeChatContentShow>(page, "verticalLayout_5")); };
    } else {
        shown = [&] { return bubbleTexts(PaneBubbles<MyMessageControl>(page, "verticalLayout_5")); };
    }
    // The newest page of a chat reads from its oldest message at the top to message 0 at the bottom.
    const auto expected = [&texts](int loaded) {
        // With 45 records and 40 loaded, this gives texts 39 down to 0; records 40 to 44 appear
        // with the following page. mid() stops at the end of the list, so a larger number does no
        // harm.
        QStringList result = texts.mid(0, loaded);
        std::reverse(result.begin(), result.end());
        return result;
    };
    const int row = RowOfKey(page, key);
    QVERIFY(row >= 0);
    OpenRow(page, row);
    QScrollBar* bar = PaneOf(page)->verticalScrollBar();
    QCOMPARE(shown(), expected(qMin(count, 20)));
    // Even 19 messages must overflow the pane. Without room to scroll, the next check would
    // compare 0 with 0 and the visits to the top below would move nothing.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());

    // Each visit to the top adds the next older page above, with what was on screen held in place.
    for (int loaded : {qMin(count, count < 20 ? count : 40), qMin(count, count < 20 ? count : 60), count}) {
        // For 45 messages the loop expects 40, 45 and 45; for 19 and 20 it expects the full count
        // three times. The last visit thus shows that a chat already loaded in full adds nothing
        // more.
        QWidget* top = PaneBubbles<QWidget>(page, "verticalLayout_5").first();
        // With the bar at 0, content and viewport coordinates agree, so the top bubble's place in
        // the content is where the user sees it on reaching the top. Once older messages are put
        // above it, its place in the content grows, and the bar has to move by as much to keep it
        // still on screen.
        const int topY = top->mapTo(PaneOf(page)->widget(), QPoint(0, 0)).y();
        ScrollPaneToTop(page);
        QCOMPARE(shown(), expected(loaded));
        QCOMPARE(top->mapTo(PaneOf(page)->viewport(), QPoint(0, 0)).y(), topY);
    }
}

void TestChatPages::panes_emptyChatsShowNoBubble()
{
    CGlobalData* store = CGlobalData::GetInstance();
    auto* messages = Wire(new MessageView(1, &store->m_obLSmsSession, m_pArea.get()), "Message");
    QVERIFY(messages);
    for (const SMS_SESSION& session : store->m_obLSmsSession) {
        if (session.obLMessages.isEmpty()) {
            OpenRow(messages, RowOfKey(messages, QString::number(session.nID)));
            QVERIFY(PaneBubbles<MyMessageControl>(messages, "verticalLayout_5").isEmpty());
            QCOMPARE(messages->findChild<QLabel*>("label")->text(), session.strNumbers);
        }
    }

    // A page opens on its first row by itself, so a list of this one record shows the empty chat
    // without a click.
    QList<OTHER_APP> empty{OTHER_APP()};
    empty[0].nID = 77;
    empty[0].strName = "Nobody";
    auto* chats = Wire(new BrOtherappView(3, 1, &empty, m_pArea.get()), "WhatsApp");
    QVERIFY(chats);
    QVERIFY(PaneBubbles<MyMessageControl>(chats, "verticalLayout_5").isEmpty());
    // The trailing blank belongs to what the page shows for this record, and the comparison is
    // exact.
    QCOMPARE(chats->findChild<QLabel*>("label_3")->text(), QString("Nobody "));

    // A chat without messages, beside the device's chats of the first account.
    QVector<WeChatSessionPtr>& sessions = store->m_obLWeChatAccount[0].vWeChatSessions;
    auto quiet = WeChatSessionPtr::create();
    quiet->strChatID = "quiet";
    quiet->strDisplayName = "Quiet";
    // Goes into the store's own list, because MakeWechatPage builds its page from the store and
    // not from a list handed in.
    sessions.append(quiet);
    auto* wechat = MakeWechatPage();
    QVERIFY(wechat);
    const int row = RowOfKey(wechat, "quiet");
    QVERIFY(row >= 0);
    OpenRow(wechat, row);
    QVERIFY(PaneBubbles<WeChatContentShow>(wechat, "verticalLayout_5").isEmpty());
    QCOMPARE(wechat->findChild<QLabel*>("label_3")->text(), QString("Quiet"));
    // The store serves the later tests as well, so the hand-made chat is taken out again.
    // removeAll compares the shared pointers, not the contents of the chats.
    sessions.removeAll(quiet);
}

void TestChatPages::messages_firstBatchInSlicesThenTheFirstConversation()
{
    QList<SMS_SESSION> sessions = Conversations(
        60, 500, "555", [](int) { return 1; }, [](int i, int) { return QString("hello %1").arg(i); });
    // Even rows checked and odd ones not, so that a cell built from a neighbour's record would
    // show the wrong state.
    for (int i = 0; i < sessions.size(); ++i)
        sessions[i].bIsChecked = i % 2 == 0;
    // Made by hand and not through Wire, which waits for the load and so would hide the pending
    // state checked next.
    auto* page = new MessageView(1, &sessions, m_pArea.get());
    page->setGeometry(m_pArea->rect());
    page->LoadStartData();
    QTableWidget* table = TableOf(page);
    QVERIFY(page->FirstLoadPending());
    // The list has all its 60 rows at once, although the load is still pending. What takes further
    // event-loop turns is the content of the first rows.
    QCOMPARE(table->rowCount(), 60);
    QVERIFY(QTest::qWaitFor([page] { return !page->FirstLoadPending(); }));
    m_pArea->show();
    page->show();
    Settle();

    // Rows 0-50 in their records' states, then row 0 current and its conversation in the pane.
    for (int row = 0; row <= 50; ++row) {
        auto* cell = qobject_cast<BRStyleTabelWidgetCheckBox*>(table->cellWidget(row, 0));
        QVERIFY2(cell, qPrintable(QString::number(row)));
        QCOMPARE(cell->checkState(), row % 2 == 0 ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(table->item(row, 1)->text(), QString::number(500 + row));
    }
    // The first batch ends with row 50, that is 51 rows. Row 51 exists but has no cell until the
    // list is scrolled.
    QVERIFY(!table->cellWidget(51, 0));
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(page->findChild<QLabel*>("label")->text(), QString("5550"));
    const QList<MyMessageControl*> bubbles = PaneBubbles<MyMessageControl>(page, "verticalLayout_5");
    QCOMPARE(bubbles.size(), 1);
    QCOMPARE(BubbleText(bubbles.first()), QString("hello 0"));

    // The next batch is the rest of the list.
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    // No event-loop turn lies between the scroll and this check: the cells of rows 51 to 59 must
    // stand as soon as the slider has moved.
    for (int row = 51; row < 60; ++row)
        QVERIFY2(table->cellWidget(row, 0), qPrintable(QString::number(row)));
}

// Follows the opening of a page whose first conversation is filled in after the rows are ready.
// The first half leaves it alone and expects the same pane as any opened chat; the second half
// opens another conversation before the filling is done.
void TestChatPages::messages_firstConversationComesInTurnsAndGivesWayToAnother()
{
    // More conversations than the opening builds at once: the first longer than a page, the
    // second short.
    QList<SMS_SESSION> sessions = Conversations(
        12, 700, "777", [](int i) { return i == 0 ? 45 : 3; },
        [](int i, int m) { return QString("chat %1 says %2").arg(i).arg(m); });
    // The newest page of a chat: its oldest message at the top, message 0 at the bottom.
    const auto newest = [&sessions](int chat, int count) {
        // Counts down because the pane reads the other way round from the records: newest(0, 20)
        // lists messages 19 to 0 of the first conversation.
        QStringList texts;
        for (int m = count - 1; m >= 0; --m)
            texts << sessions.at(chat).obLMessages.at(m).strText;
        return texts;
    };
    const auto shown = [](QWidget* page) {
        QStringList texts;
        for (MyMessageControl* bubble : PaneBubbles<MyMessageControl>(page, "verticalLayout_5"))
            texts << BubbleText(bubble);
        return texts;
    };
    // Unlike ShowFirstBatch this shows the page before loading and returns without Settle, so the
    // test gets hold of the page while its first conversation is still coming in.
    const auto open = [&] {
        auto* page = new MessageView(1, &sessions, m_pArea.get());
        page->setGeometry(m_pArea->rect());
        m_pArea->show();
        page->show();
        page->LoadStartData();
        return QTest::qWaitFor([page] { return !page->FirstLoadPending(); }) ? page : nullptr;
    };

    // Left alone, the bubbles follow the rows in later turns and end as a page built at once.
    MessageView* page = open();
    QVERIFY(page);
    // The rows are ready here but the pane is not yet full. If the whole first page of bubbles
    // came together with the rows, this would fail.
    QVERIFY(shown(page).size() < 20);
    QTRY_COMPARE(shown(page).size(), 20);
    // The twentieth bubble has been added, but its layout may still be due; the scroll range
    // checked next depends on it.
    Settle();
    QCOMPARE(shown(page), newest(0, 20));
    QScrollBar* bar = PaneOf(page)->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    ScrollPaneToTop(page);
    QCOMPARE(shown(page), newest(0, 40));

    // Another conversation opened meanwhile is all the pane shows, then and later.
    page = open();
    QVERIFY(page);
    // Key 701 is the second conversation, which has three messages. The click comes while bubbles
    // of conversation 700 are still due.
    OpenRow(page, RowOfKey(page, "701"));
    QCOMPARE(shown(page), newest(1, 3));
    // Gives any bubbles still due for the first conversation twenty chances to arrive. The pane
    // must stay as it was, which shows that opening another chat ended that work.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    QCOMPARE(shown(page), newest(1, 3));
}

// Checks the bubbles inside a real page first, for side and size, and then a single bubble without
// a page, for the way long text is broken into lines.
void TestChatPages::bubbles_sidesSizesAndWrapping()
{
    // The device's first conversation holds a sent and a received message.
    CGlobalData* store = CGlobalData::GetInstance();
    auto* page = Wire(new MessageView(1, &store->m_obLSmsSession, m_pArea.get()), "Message");
    QVERIFY(page);
    bool sawSent = false;
    bool sawReceived = false;
    for (int row = 0; row < TableOf(page)->rowCount(); ++row) {
        OpenRow(page, row);
        // Rows stand in the order of the store's list, so the row number serves as the index of
        // the conversation too.
        const SMS_SESSION& session = store->m_obLSmsSession.at(row);
        const QList<MyMessageControl*> bubbles = PaneBubbles<MyMessageControl>(page, "verticalLayout_5");
        for (MyMessageControl* bubble : bubbles) {
            const BRLabel* label = bubble->findChild<BRLabel*>("label");
            // Bubbles that show a picture have no text to match against the records, so they are
            // left to the picture tests.
            if (!label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            // The bubble does not say which record it came from, so the record is found by its
            // text. If two messages of a conversation share a text, the last of them decides the
            // side.
            bool sent = false;
            for (const SMS_MESSAGE& message : session.obLMessages) {
                if (message.strText == BubbleText(bubble))
                    sent = message.bIsSend;
            }
            (sent ? sawSent : sawReceived) = true;
            // A sent message stands right of the 20-pixel spacer, a received one at the left edge.
            QCOMPARE(label->x() > 0, sent);
            QCOMPARE(label->width(), 220);
            QCOMPARE(bubble->size(), bubble->sizeHint());
        }
    }
    // Without this the test would also pass on a device whose conversations hold messages of one
    // side only, or none at all.
    QVERIFY(sawSent && sawReceived);

    // Long texts are broken into lines of at most 210 pixels, line feeds kept.
    SMS_MESSAGE message;
    // Three cases in one text: a line feed of its own, words that can be broken at blanks, and 90
    // letters without a blank, which have to be broken inside the word.
    message.strText = QString("first line\n") + QString("word ").repeated(40) + QString("x").repeated(90);
    MyMessageControl bubble(message, nullptr);
    bubble.SetDate("01/02/2024 10:00:00");
    bubble.SetSMSTextData(message.strText, "0", false, 0);
    const BRLabel* label = bubble.findChild<BRLabel*>("label");
    const QStringList lines = label->text().split('\n');
    QCOMPARE(lines.first(), QString("first line"));
    QVERIFY(lines.size() > 3);
    // Measured unit by unit, as the label breaks them; a whole line may round a pixel per unit.
    for (const QString& line : lines)
        QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= 210 + line.size(), qPrintable(line));
    // Breaking may add line feeds and nothing else: with the feeds gone, no blank or letter may be
    // missing. remove() changes message.strText in place, which is fine because it is not used
    // again.
    QCOMPARE(label->text().remove('\n'), message.strText.remove('\n'));
    // The third argument of SetSMSTextData decides this: widget_2 shows after the call with false
    // above and is hidden after the call with true below.
    QVERIFY(bubble.findChild<QWidget*>("widget_2")->isVisibleTo(&bubble));
    bubble.SetSMSTextData("x", "0", true, 0);
    QVERIFY(!bubble.findChild<QWidget*>("widget_2")->isVisibleTo(&bubble));
}

void TestChatPages::bubbles_pictureFitsAndFallbacks_data()
{
    QTest::addColumn<QString>("kind");  // chat or note
    QTest::addColumn<QSize>("picture"); // an empty size: no file; -1 x -1: a file that is no picture
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QString>("fallback");

    // Both pictures fit a frame 180 wide and 240 high with their proportions kept: 400 x 600 is
    // scaled by 0.4 to 160 x 240, and the 100 x 50 of the next row is enlarged by 1.8 to 180 x 90.
    QTest::newRow("chat tall") << "chat" << QSize(400, 600) << "1" << QSize(160, 240) << "";
    QTest::newRow("chat small grows") << "chat" << QSize(100, 50) << "0" << QSize(180, 90) << "";
    QTest::newRow("chat missing") << "chat" << QSize() << "1" << QSize(100, 100) << "openimg_failed.png";
    QTest::newRow("chat undecodable")
        << "chat" << QSize(-1, -1) << "0" << QSize(100, 100) << "openimg_failed.png";
    QTest::newRow("note small") << "note" << QSize(60, 50) << "" << QSize(60, 50) << "";
    // Notes shrink a large picture but do not enlarge a small one: 400 x 300 becomes 90 wide and
    // 67.5 high, cut to 67, while the 60 x 50 of the row above stays as it is.
    QTest::newRow("note large") << "note" << QSize(400, 300) << "" << QSize(90, 67) << "";
    QTest::newRow("note undecodable")
        << "note" << QSize(-1, -1) << "" << QSize(90, 90) << "default_photo.png";
}

void TestChatPages::bubbles_pictureFitsAndFallbacks()
{
    QFETCH(QString, kind);
    QFETCH(QSize, picture);
    QFETCH(QString, direction);
    QFETCH(QSize, shown);
    QFETCH(QString, fallback);

    // The data row's tag goes into the name, so the rows do not find one another's files.
    const QString path = m_files.filePath(QString("pic-%1.jpg").arg(QTest::currentDataTag()));
    if (picture.isValid()) {
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // Written as PNG under a name ending in .jpg, so the picture loads only if its content,
        // and not its ending, decides the format.
        QVERIFY(image.save(path, "PNG"));
    } else if (picture == QSize(-1, -1)) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    std::unique_ptr<MyMessageControl> bubble;
    if (kind == "chat") {
        SMS_MESSAGE message;
        message.bIsSend = direction == "1";
        bubble = std::make_unique<MyMessageControl>(message, nullptr);
        bubble->SetDate("01/02/2024 10:00:00");
        bubble->SetSmsImage(path, direction, false, 1);
    } else {
        bubble = std::make_unique<MyMessageControl>(nullptr);
        STNoteAttachRecord record;
        record.strText = path;
        bubble->setNoteShow(&record, false);
    }
    // The bubble stands alone here, with no pane layout to size it. With this constraint its own
    // layout sets it to its size hint, which the position check below relies on.
    bubble->layout()->setSizeConstraint(QLayout::SetFixedSize);
    bubble->show();
    Settle();
    const BRLabel* label = bubble->findChild<BRLabel*>("label");
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    QCOMPARE(pixmap.size(), shown);
    if (!fallback.isEmpty()) {
        QImage expected(CommonTools::GetGSkinImagePath() + fallback);
        expected = expected.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Both sides are brought to one pixel format first, because images can hold the same
        // picture in different formats that do not compare as equal.
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }
    if (kind == "chat") {
        // As with text, a sent picture stands to the right of a spacer, so its label has an x
        // above 0, and a received one starts at the left edge.
        QCOMPARE(label->x() > 0, direction == "1");
        QCOMPARE(label->styleSheet() == "background-color: transparent", !fallback.isEmpty());
    } else {
        QVERIFY(!bubble->findChild<QLabel*>("label_2")->isVisibleTo(bubble.get()));
    }
}

void TestChatPages::line_messageKindsMakeTheirBubbles_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<int>("msgType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("attachment");
    QTest::addColumn<QStringList>("bubbles"); // top to bottom

    // The last column lists the bubbles from the top down, so a picture message with an attachment
    // shows the attachment above the picture itself.
    QTest::newRow("line picture") << 1 << 1 << "" << true << QStringList{"attachment", "media"};
    QTest::newRow("line video") << 1 << 2 << "t" << false << QStringList{"video"};
    QTest::newRow("line voice") << 1 << 3 << "" << false << QStringList{"voice"};
    QTest::newRow("line card") << 1 << 13 << "" << true << QStringList{"attachment", "card"};
    QTest::newRow("line 17 hides its text") << 1 << 17 << "t" << false << QStringList{};
    QTest::newRow("line 106 keeps its attachment") << 1 << 106 << "t" << true << QStringList{"attachment"};
    QTest::newRow("line text") << 1 << 0 << "t" << true << QStringList{"text:t", "attachment"};
    QTest::newRow("line nothing") << 1 << 0 << "" << false << QStringList{};
    // The special kinds belong to Line alone: in WhatsApp 17 keeps its text and 1 adds no picture
    // bubble, and in Kik 2 makes no video.
    QTest::newRow("whatsapp 17 shows its text") << 3 << 17 << "t" << false << QStringList{"text:t"};
    QTest::newRow("whatsapp picture kind") << 3 << 1 << "t" << true << QStringList{"text:t", "attachment"};
    QTest::newRow("kik nothing") << 0 << 2 << "" << false << QStringList{};
}

void TestChatPages::line_messageKindsMakeTheirBubbles()
{
    QFETCH(int, app);
    QFETCH(int, msgType);
    QFETCH(QString, text);
    QFETCH(bool, attachment);
    QFETCH(QStringList, bubbles);

    const QString attachmentFile = m_files.filePath("attachment.png");
    const QString mediaFile = m_files.filePath("media.png");
    {
        // The inner braces close both files before the page is made. QFile buffers its writes, so
        // a page reading by path could otherwise find a file without its content.
        QFile file(attachmentFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PictureBytes(Qt::red, "PNG"));
        QFile media(mediaFile);
        QVERIFY(media.open(QIODevice::WriteOnly));
        media.write(PictureBytes(Qt::blue, "PNG"));
    }
    QList<OTHER_APP> chats{OTHER_APP()};
    chats[0].nID = 5;
    chats[0].strName = "Kinds";
    OTHER_APP_INFO message;
    message.nMsgType = quint32(msgType);
    message.strText = text;
    message.strMediaPath = mediaFile;
    message.bHasAttachment = attachment;
    message.stAttachment.strText3 = attachmentFile;
    chats[0].vMessages = {message};
    // Indexed by the app number the page is made with, so the order must stay 0 Kik, 1 Line, 2
    // Viber, 3 WhatsApp.
    static const char* const kinds[] = {"Kik", "Line", "Viber", "WhatsApp"};
    auto* page = Wire(new BrOtherappView(app, 1, &chats, m_pArea.get()), kinds[app]);
    QVERIFY(page);

    QStringList described;
    for (MyMessageControl* bubble : PaneBubbles<MyMessageControl>(page, "verticalLayout_5")) {
        const QLabel* label = bubble->findChild<QLabel*>("label");
        // Tells the bubbles apart by what their label draws. No pixmap means text, and three skin
        // pictures mark video, voice and card. What is left is one of the two files written above,
        // and their colours decide: red is the attachment, blue the media file.
        if (label->pixmap(Qt::ReturnByValue).isNull())
            described << "text:" + BubbleText(bubble);
        else if (ShowsSkinPicture(label, "default_video.png"))
            described << "video";
        else if (ShowsSkinPicture(label, "wechat_receive_voice.png"))
            described << "voice";
        else if (ShowsSkinPicture(label, "wechat_receive_business_card.png"))
            described << "card";
        else
            described << (Near(label->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), Qt::red)
                              ? "attachment"
                              : "media");
    }
    QCOMPARE(described, bubbles);
}

namespace
{
// A hand-made chat of the store's first account for the length of one test.
class CStoreChat
{
public:
    // Needs the store loaded with at least one account. The key serves as chat id and display name
    // at once, so a test can find the row and the name bar by the same text.
    explicit CStoreChat(const QString& key, QVector<WeChatSMSPtr> messages)
        : m_pChat(WeChatSessionPtr::create())
    {
        m_pChat->strChatID = key;
        m_pChat->strDisplayName = key;
        m_pChat->vWeChatMsgs = messages;
        // Shown first, so the page opens on it.
        Sessions().prepend(m_pChat);
    }
    // Runs also when a failed check returns early from the test, so the tests that follow find the
    // account without this chat. Pointers are compared, so a chat of the same name would stay.
    ~CStoreChat() { Sessions().removeAll(m_pChat); }

    WeChatSession* Chat() const { return m_pChat.data(); }

private:
    static QVector<WeChatSessionPtr>& Sessions()
    {
        return CGlobalData::GetInstance()->m_obLWeChatAccount[0].vWeChatSessions;
    }

    WeChatSessionPtr m_pChat;
};

// Leaves nID as it was created, so no record of the device stands behind such a message; selecting
// it can change the store alone.
QSharedPointer<WeChatSMSInfo> WeChatMessage(quint32 kind, quint32 direction)
{
    auto message = QSharedPointer<WeChatSMSInfo>::create();
    message->nMsgType = kind;
    message->nDirection = direction;
    message->strDate = "01/02/2024 10:00:00";
    return message;
}

// One app part of a message. The description goes to strText1 and the sub-title to strText3, the
// fields the cards and the text bubble are filled from.
QSharedPointer<WeChatSMSXml> Item(const QString& title, const QString& desc = QString(),
                                  const QString& sub = QString())
{
    auto item = QSharedPointer<WeChatSMSXml>::create();
    item->strTitle = title;
    item->strText1 = desc;
    item->strText3 = sub;
    return item;
}
} // namespace

namespace
{
// Object names of the two side labels. The widened one is across from the sender: a sent voice
// message stretches label_receive to 118, a received one label_send.
const char* const kSendSide = "label_send";
const char* const kReceiveSide = "label_receive";

// One message and the bubble it makes: the columns of wechat_messageKindsAndCards.
void AddBubbleRow(const char* tag, int kind, int direction, const QString& content, int items,
                  const char* label, const QString& picture, const QString& text, QSize size,
                  const char* tail, int tailWidth)
{
    // The values must keep the order of the addColumn calls in wechat_messageKindsAndCards_data,
    // since the stream operator matches them to the columns by position and type.
    QTest::newRow(tag) << kind << direction << content << items << QString(label) << picture << text << size
                       << QString(tail) << tailWidth;
}

// A message drawn as text in the content label, whose box side stays narrow.
void AddTextRow(const char* tag, int kind, int direction, const QString& content, int items,
                const QString& text)
{
    // The invalid size tells the test to leave the label's size unchecked, because a text bubble
    // is as large as its text.
    AddBubbleRow(tag, kind, direction, content, items, "label_content", "", text, QSize(), kSendSide, 5);
}

// A message of no text drawn as a skin picture of a fixed size in the content label.
void AddPictureRow(const char* tag, int kind, int direction, const QString& picture, QSize size,
                   const char* tail, int tailWidth)
{
    // An empty text means that the test does not look at the label's text; the skin picture and
    // the fixed size are what counts.
    AddBubbleRow(tag, kind, direction, "", 0, "label_content", picture, "", size, tail, tailWidth);
}

// A card that shows the message's content as its text beside a skin picture.
void AddCardRow(const char* tag, int kind, int direction, const QString& content, const QString& picture,
                QSize size, const char* tail, int tailWidth)
{
    // The content is passed twice, as what the message holds and as the text the card must show,
    // so the two cannot drift apart in a row.
    AddBubbleRow(tag, kind, direction, content, 0, "label_document", picture, content, size, tail, tailWidth);
}

// A transfer card, filled from its app parts.
void AddTransferRow(const char* tag, int direction, int items, const QString& picture, const QString& text,
                    const char* tail, int tailWidth)
{
    AddBubbleRow(tag, 60049, direction, "", items, "label_document", picture, text, QSize(188, 72), tail,
                 tailWidth);
}
} // namespace

void TestChatPages::wechat_messageKindsAndCards_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("content"); // strContent, or the file name of a document
    QTest::addColumn<int>("items");       // app parts: 0, 1 or 3
    QTest::addColumn<QString>("label");   // the label that draws the bubble
    QTest::addColumn<QString>("picture"); // its skin picture, or empty
    QTest::addColumn<QString>("text");    // its text (label_receiveFileName for cards)
    QTest::addColumn<QSize>("size");      // the drawing label's fixed size, or empty
    QTest::addColumn<QString>("tail");    // the widened side label and its width
    QTest::addColumn<int>("tailWidth");

    AddTextRow("text sent", 1, 0, "hello", 0, "hello");
    // Of several parts the first title is left out, as a heading would be: A is missing, and B and
    // C each end their own line.
    AddTextRow("app parts", 49, 1, "", 3, "B\r\nC\r\n");
    AddTextRow("app part with its sub-title", 90049, 0, "", 1, "A\r\nsub");
    AddTextRow("app part", 40049, 0, "", 1, "A");
    // Direction 2 is neither sent nor received. Nothing is filled in then, and the label keeps the
    // placeholder that Qt Designer gives a new label.
    AddTextRow("app parts of no side", 70049, 2, "", 1, "TextLabel");
    AddTextRow("emoji without a file", 47, 1, "", 0, "[emoji]");
    AddTextRow("unknown kind is text", 12345, 1, "as text", 0, "as text");

    AddPictureRow("voice sent", 34, 0, "wechat_send_voice.png", QSize(134, 38), kReceiveSide, 118);
    AddPictureRow("voice received", 34, 1, "wechat_receive_voice.png", QSize(134, 38), kSendSide, 118);
    AddPictureRow("voice call", 50, 1, "wechat_receive_voice_calls.png", QSize(164, 38), kSendSide, 5);
    AddPictureRow("red packet", 50049, 1, "wechat_receive_redbag.png", QSize(188, 66), kSendSide, 60);
    AddPictureRow("location", 48, 0, "wechat_send_location.png", QSize(160, 60), kReceiveSide, 92);
    AddPictureRow("business card", 42, 1, "wechat_receive_business_card.png", QSize(153, 50), kSendSide, 100);

    AddCardRow("word document", 100049, 0, "report.docx", "wechat_send_word.png", QSize(), kReceiveSide, 60);
    // The name contains both pdf and zip, and the pdf picture is expected: the document type is
    // not decided by the ending alone.
    AddCardRow("first match wins", 100049, 1, "notes_pdf.zip", "wechat_receive_pdf.png", QSize(), kSendSide,
               80);
    AddCardRow("upper case", 100049, 1, "DATA.XLS", "wechat_receive_excel.png", QSize(), kSendSide, 80);
    AddCardRow("slides", 100049, 0, "deck.ppt", "wechat_send_ppt.png", QSize(), kReceiveSide, 60);
    AddCardRow("archive", 100049, 1, "all.zip", "wechat_receive_zip.png", QSize(), kSendSide, 80);
    AddCardRow("document named with markup", 100049, 1, "<i>a</i>.pdf", "wechat_receive_pdf.png", QSize(),
               kSendSide, 80);

    AddCardRow("video chat", 40150, 0, "Video 1:00", "wechat_send_video_chat.png", QSize(164, 38),
               kReceiveSide, 90);
    AddCardRow("voice chat", 50350, 1, "Voice 0:30", "wechat_receive_voice_calls.png", QSize(164, 38),
               kSendSide, 90);
    // The text is put together from three places: the title Pay, a line break, the amount 5.00
    // from the part's description, and the message's strExtra1, which brings its own leading
    // blank.
    AddTransferRow("transfer", 0, 1, "TransferSelfSend.png", "Pay\r\n5.00 note", kReceiveSide, 68);
    // With three parts the picture and title still show, but the text of the card stays empty.
    AddTransferRow("transfer of several", 1, 3, "TransferOtherSend.png", "", kSendSide, 60);
}

void TestChatPages::wechat_messageKindsAndCards()
{
    QFETCH(int, kind);
    QFETCH(int, direction);
    QFETCH(QString, content);
    QFETCH(int, items);
    QFETCH(QString, label);
    QFETCH(QString, picture);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(QString, tail);
    QFETCH(int, tailWidth);

    auto message = WeChatMessage(quint32(kind), quint32(direction));
    message->strContent = content;
    // Kinds differ in the field they show: documents take the file name, others the content. Both
    // get the same value, so a data row needs one column for them.
    message->strFileName = content;
    message->strExtra1 = " note";
    if (items == 1)
        message->vXmlItems = {Item("A", "", "sub")};
    if (items == 3)
        message->vXmlItems = {Item("A"), Item("B"), Item("C")};
    // Replaces the single part set above, since a transfer card needs an amount in the description
    // and not a sub-title.
    if (kind == 60049 && items == 1)
        message->vXmlItems = {Item("Pay", "5.00")};
    // Being first in the account, this chat is the one the page opens on, so its bubble stands in
    // the pane without a click. The chat leaves the store when the test returns.
    CStoreChat chat("kinds", {message});
    auto* page = MakeWechatPage();
    QVERIFY(page);
    const QList<WeChatContentShow*> shows = PaneBubbles<WeChatContentShow>(page, "verticalLayout_5");
    QCOMPARE(shows.size(), 1);
    WeChatContentShow* show = shows.first();
    Settle();

    const QLabel* drawing = show->findChild<QLabel*>(label);
    QVERIFY(drawing->isVisibleTo(show));
    const bool card = label == "label_document";
    QCOMPARE(show->findChild<QWidget*>("widget_document")->isVisibleTo(show), card);
    QCOMPARE(show->findChild<QWidget*>("label_content")->isVisibleTo(show), !card);
    if (!picture.isEmpty())
        QVERIFY2(ShowsSkinPicture(drawing, picture), qPrintable(picture));
    const QLabel* textLabel = card ? show->findChild<QLabel*>("label_receiveFileName") : drawing;
    // An empty text is compared for cards alone, where it means that the card must show none.
    // BubbleText takes the line feeds out, so they are taken out of the expected text too; a
    // card's label is compared with its feeds.
    if (!text.isEmpty() || card)
        QCOMPARE(card ? textLabel->text() : BubbleText(show), card ? text : QString(text).remove('\n'));
    if (kind == 60049)
        QCOMPARE(show->findChild<QLabel*>("label_sendFileName")->text(), QString::fromUtf8("微信转账"));
    // Equal minimum and maximum sizes are what makes a label's size fixed, so both are checked.
    // Rows with an invalid size skip this.
    if (size.isValid()) {
        QCOMPARE(drawing->minimumSize(), size);
        QCOMPARE(drawing->maximumSize(), size);
    }
    QCOMPARE(show->findChild<QLabel*>(tail)->maximumWidth(), tailWidth);
    // Device texts show as they are.
    for (const QLabel* shown : show->findChildren<QLabel*>()) {
        if (shown->text().contains('<'))
            QCOMPARE(shown->textFormat(), Qt::PlainText);
    }
    // The box that selects the message sits on its own side.
    QCOMPARE(show->findChild<QCheckBox*>("checkBox_2")->isVisibleTo(show), direction != 1);
    // Each box is ruled out by the opposite direction alone, so a message of neither side,
    // direction 2, is expected to show both.
    QCOMPARE(show->findChild<QCheckBox*>("checkBox")->isVisibleTo(show), direction != 0);
}

void TestChatPages::wechat_picturesFitTheirFrames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("media");     // invalid: no file at the path
    QTest::addColumn<QSize>("thumbnail"); // invalid: no thumbnail text; 0 x 0: a text naming no file
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QString>("fallback");

    QTest::newRow("portrait with thumbnail")
        << 3 << QSize(300, 400) << QSize(0, 0) << QSize(120, 160) << QSize(120, 160) << "";
    QTest::newRow("small with thumbnail")
        << 3 << QSize(100, 50) << QSize(0, 0) << QSize(100, 50) << QSize(100, 50) << "";
    // The picture is scaled to the frame's width of 130: 130 * 130 / 200 is 84.5, cut to 84. It is
    // then lower than its frame, whose size the label keeps.
    QTest::newRow("frame turned to the picture")
        << 3 << QSize(200, 130) << QSize(0, 0) << QSize(130, 120) << QSize(130, 84) << "";
    QTest::newRow("without thumbnail")
        << 3 << QSize(400, 300) << QSize() << QSize(200, 150) << QSize(200, 150) << "";
    QTest::newRow("missing with thumbnail")
        << 3 << QSize() << QSize(0, 0) << QSize(120, 160) << QSize(120, 120) << "openimg_failed.png";
    // The thumbnail is drawn, not the video file: 1280 x 720 scaled to 120 wide is 67.5 high, cut
    // to 67, inside a frame of 120 x 90.
    QTest::newRow("video thumbnail turned")
        << 43 << QSize(10, 10) << QSize(1280, 720) << QSize(120, 90) << QSize(120, 67) << "";
    QTest::newRow("video without thumbnail")
        << 62 << QSize(10, 10) << QSize(0, 0) << QSize(100, 100) << QSize(64, 64) << "default_video.png";
    QTest::newRow("video without its file")
        << 43 << QSize() << QSize(50, 50) << QSize(100, 100) << QSize(64, 64) << "default_video.png";
}

void TestChatPages::wechat_picturesFitTheirFrames()
{
    QFETCH(int, kind);
    QFETCH(QSize, media);
    QFETCH(QSize, thumbnail);
    QFETCH(QSize, frame);
    QFETCH(QSize, shown);
    QFETCH(QString, fallback);

    const QString tag = QString(QTest::currentDataTag()).replace(' ', '_');
    // Returns the path whether or not a file was written. A size of 0 x 0 or an invalid one
    // therefore yields a text that names no file, which is what the rows about absent files need.
    const auto write = [this, &tag](const char* name, QSize size) {
        const QString path = m_files.filePath(tag + name);
        if (size.isValid() && !size.isEmpty()) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(path, "PNG");
        }
        return path;
    };
    auto message = WeChatMessage(quint32(kind), 1);
    // For kind 43 without a file the path itself is left empty; a picture message instead keeps a
    // path at which nothing lies.
    message->strMediaPath = kind == 43 && !media.isValid() ? QString() : write("-media.png", media);
    message->strMediaExtra = thumbnail.isValid() ? write("-thumb.png", thumbnail) : QString();
    // Built without a page or a parent, so the fitting of the picture is tried apart from any
    // pane.
    WeChatContentShow show(message.data(), nullptr, "pictures", nullptr);
    show.SetDate(message->strDate);
    if (kind == 3)
        show.setWeChatImageShow(message.data());
    else
        show.setWeChatVideoShow(message.data());
    const QLabel* label = show.findChild<QLabel*>("label_content");
    QCOMPARE(label->minimumSize(), frame);
    QCOMPARE(label->maximumSize(), frame);
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), shown);
    if (!fallback.isEmpty()) {
        QImage expected = QImage(CommonTools::GetGSkinImagePath() + fallback);
        if (expected.size() != shown)
            expected = expected.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }
}

namespace
{
// For records loaded from the device, nID holds the address of the device's own message record,
// and this turns it back into a pointer. It is valid only for such messages and while the device
// keeps the record, and never for hand-made ones.
const CWechatMessage* DeviceRecordOf(const WeChatSMSBase& message)
{
    return reinterpret_cast<const CWechatMessage*>(static_cast<quintptr>(message.nID));
}

// The message texts of a chat as the device keeps them.
QStringList DeviceChat(IBaseDevice* device, const QString& chatId)
{
    // Reads a snapshot of the device and not the store, so an erase is judged by what the device
    // has left. All accounts are searched, and a chat that is gone gives an empty list, just like
    // one without messages.
    QStringList texts;
    const QJsonObject data = SimDeviceFixture::Snapshot(device).value("data").toObject();
    for (const QJsonValue& account : data.value("wechat").toArray()) {
        for (const QJsonValue& chat : account.toObject().value("chats").toArray()) {
            if (chat.toObject().value("chatId").toString() != chatId)
                continue;
            for (const QJsonValue& message : chat.toObject().value("messages").toArray())
                texts << message.toObject().value("content").toString();
        }
    }
    return texts;
}

// A message shows the box of its own side: checkBox_2 when sent, checkBox when received.
// isVisibleTo asks about the message widget alone, so it holds even if the page around it is
// hidden.
QCheckBox* VisibleBoxOf(WeChatContentShow* show)
{
    auto* sent = show->findChild<QCheckBox*>("checkBox_2");
    return sent->isVisibleTo(show) ? sent : show->findChild<QCheckBox*>("checkBox");
}
} // namespace

// A selection lives in the page's boxes, in the store and in the device's record, and the three
// must agree after each click. The test changes it message by message, by row and by a click on a
// bubble, and then erases to show that the device's record is what counts.
void TestChatPages::wechat_selectionInThreePlaces()
{
    CGlobalData* store = CGlobalData::GetInstance();
    auto* page = MakeWechatPage();
    QVERIFY(page);
    const int row = RowOfKey(page, "pick");
    QVERIFY(row >= 0);
    WeChatSession* chat = page->GetCurrentWechat("pick");
    QVERIFY(chat && chat->vWeChatMsgs.size() == 3);
    OpenRow(page, row);
    QList<WeChatContentShow*> shows = PaneBubbles<WeChatContentShow>(page, "verticalLayout_5");
    QCOMPARE(shows.size(), 3);
    // All messages must start selected, since the states expected below are counted down from
    // there.
    QCOMPARE(CellOf(page, row)->checkState(), Qt::Checked);

    // Unticking the messages one by one: the row goes from all to some to none, and the chat's
    // flag follows; the device's records are written as each box changes.
    const QList<Qt::CheckState> rowStates = {Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::Unchecked};
    for (int i = 0; i < 3; ++i) {
        WeChatContentShow* show = shows.at(2 - i); // message i is the i-th from the bottom
        QTest::mouseClick(VisibleBoxOf(show), Qt::LeftButton);
        QCOMPARE(CellOf(page, row)->checkState(), rowStates.at(i));
        // A chat counts as checked as long as one message is selected: after the first and second
        // click the flag holds, and after the third it is cleared.
        QCOMPARE(chat->bIsChecked, i < 2);
        QVERIFY(!chat->vWeChatMsgs.at(i)->bIsChecked);
        QCOMPARE(DeviceRecordOf(*chat->vWeChatMsgs.at(i))->nSelected, 0);
    }
    // The row is now clear but the other chats are still selected, so the account as a whole
    // reports the middle state.
    QCOMPARE(m_scanResult.Report("Wechat").nLastState, int(Qt::PartiallyChecked));

    // The row's own box selects every message of the chat in the pane and on the device.
    ClickCell(page, row);
    QCOMPARE(CellOf(page, row)->checkState(), Qt::Checked);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(shows.at(i)->getCheckBoxState());
        QVERIFY(chat->vWeChatMsgs.at(i)->bIsChecked);
        QCOMPARE(DeviceRecordOf(*chat->vWeChatMsgs.at(i))->nSelected, 1);
    }
    QCOMPARE(m_scanResult.Report("Wechat").nLastState, int(Qt::Checked));

    // While the scan still runs a row cannot be cleared.
    ScanIsOverFlag = false;
    ClickCell(page, row);
    QCOMPARE(CellOf(page, row)->checkState(), Qt::Checked);
    QVERIFY(chat->bIsChecked);
    ScanIsOverFlag = true;

    // A click on a bubble toggles its message; the erase then takes only what stays selected.
    QSignalSpy erased(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseWeChatData);
    // With three messages the middle one is message 1 from either end, so the index needs no
    // turning round here.
    QTest::mouseClick(shows.at(1)->findChild<QLabel*>("label_content"), Qt::LeftButton);
    QVERIFY(!chat->vWeChatMsgs.at(1)->bIsChecked);
    QCOMPARE(CellOf(page, row)->checkState(), Qt::PartiallyChecked);
    // Read before the erase, because the erase may change the store's list of messages.
    const QString kept = static_cast<WeChatSMSInfo*>(chat->vWeChatMsgs.at(1).data())->strContent;
    CController::AccountIdMap ids;
    // Maps the account's id to the chats to erase. The ids choose whole chats; which messages go
    // is decided by the selection kept in the device's records.
    ids[store->m_obLWeChatAccount.at(0).nID] = {chat->nID};
    CController::GetInstance()->PostEraseWeChatDataTask(eEraseExistingRecords, ids);
    // The erase runs as a posted task, and the spy was set up before posting so that its signal
    // cannot be missed.
    QVERIFY(WaitUntil([&] { return erased.count() == 1; }));
    QCOMPARE(DeviceChat(m_pDevice, "pick"), QStringList{kept});

    // A message the device gave no record for is selected in the store alone.
    auto loose = WeChatMessage(1, 0);
    loose->strContent = "loose";
    {
        CStoreChat handMade("loose", {loose});
        // Declared after the chat, so it is deleted first: the page is gone by the time the chat
        // leaves the store.
        std::unique_ptr<BRWechatView> other(MakeWechatPage());
        const QList<WeChatContentShow*> looseShows =
            PaneBubbles<WeChatContentShow>(other.get(), "verticalLayout_5");
        QCOMPARE(looseShows.size(), 1);
        QTest::mouseClick(VisibleBoxOf(looseShows.first()), Qt::LeftButton);
        QVERIFY(!loose->bIsChecked);
        // Row 0, because the hand-made chat was put first. Its single message is unticked, so the
        // row goes straight to unchecked without a middle state.
        QCOMPARE(CellOf(other.get(), 0)->checkState(), Qt::Unchecked);
    }
}

void TestChatPages::wechat_indexesOutOfRangeOpenNothing()
{
    CGlobalData* store = CGlobalData::GetInstance();
    // One below the first index, one past the last, and one far beyond: the first two are where a
    // wrong comparison would show.
    for (int index : {-1, int(store->m_obLWeChatAccount.size()), 99}) {
        auto* page = new BRWechatView(1, store->m_obLWeChatAccount, index, m_pArea.get());
        page->LoadStartData();
        QCOMPARE(TableOf(page)->rowCount(), 0);
        QVERIFY(PaneBubbles<WeChatContentShow>(page, "verticalLayout_5").isEmpty());
        QSignalSpy states(page, &BRWechatView::checkCheckSignal);
        page->receiveLeftCheckBoxState(false);
        page->checkSingleContentCheckBox("c1");
        // Slots called by name on an object of the same thread run before invokeMethod returns, so
        // the signal count can be read right after.
        QMetaObject::invokeMethod(page, "isCheckedRow", Q_ARG(int, 0), Q_ARG(int, 0));
        QMetaObject::invokeMethod(page, "LoadData", Q_ARG(int, 100));
        QCOMPARE(states.count(), 0);
        QVERIFY(page->GetCurrentWechat("c1") == nullptr);
    }
    // The select-all of another account's box changes nothing here.
    auto* first = MakeWechatPage(0);
    QVERIFY(first);
    // The second argument names the account the box belongs to. This page shows account 0, so a
    // box of account 1 must leave it alone.
    first->receiveLeftCheckBoxState(false, 1);
    // Relies on the earlier tests having left the chats of this account selected. Chats without
    // messages are let through, since they have nothing to select.
    for (const WeChatSessionPtr& chat : store->m_obLWeChatAccount.at(0).vWeChatSessions)
        QVERIFY(chat->bIsChecked || chat->vWeChatMsgs.isEmpty());
}

void TestChatPages::notes_titlesPaneAndSelectionReachTheDevice()
{
    // Titles of hand-made notes: a deleted note shows its first word, or "NULL" in the list and
    // after a click, "Unknown" when the page opens on it; an existing note keeps its title.
    QList<STNoteSession> edge;
    for (const auto& spec :
         {std::make_pair(QString("  \n "), true), std::make_pair(QString("two words\nmore"), true),
          std::make_pair(QString("two words\nmore"), false)}) {
        STNoteSession note;
        // The ids become 900, 901 and 902, as the list grows by one note in each turn.
        note.nID = 900 + quint64(edge.size());
        note.strTitle = spec.first;
        note.bIsDeleted = spec.second;
        note.strDate = "03/04/2024 05:06:07";
        edge << note;
    }
    auto* edgePage = Wire(new Note(1, &edge, m_pArea.get()), "Notes");
    QVERIFY(edgePage);
    QStringList titles;
    for (int row = 0; row < 3; ++row) {
        // Column 2 holds a widget with the title and the date in separate labels. The date is
        // recognised by its text and left out, so exactly one label per row remains.
        for (QLabel* label : TableOf(edgePage)->cellWidget(row, 2)->findChildren<QLabel*>()) {
            if (label->isVisibleTo(edgePage) && !label->text().contains("03/04"))
                titles << label->text();
        }
    }
    QCOMPARE(titles.size(), 3);
    QCOMPARE(titles.at(0), QString("NULL"));
    QCOMPARE(titles.at(1), QString("two"));
    QVERIFY2(titles.at(2).startsWith("two words"), qPrintable(titles.at(2)));
    QLabel* detailTitle = edgePage->findChild<QLabel*>("label_2");
    QCOMPARE(detailTitle->text(), QString("Unknown"));
    QCOMPARE(edgePage->findChild<QLabel*>("label_4")->text(), QString("03/04/2024 05:06:07"));
    // Row 0 is already open, so another row is opened first. The click back to row 0 then shows
    // what a click gives for a title of blanks, NULL, where the opening of the page gave Unknown.
    OpenRow(edgePage, 1);
    QCOMPARE(detailTitle->text(), QString("two"));
    OpenRow(edgePage, 0);
    QCOMPARE(detailTitle->text(), QString("NULL"));

    // The device's notes: the page works on the store's list, and its pane holds one bubble per
    // text run or attachment of the note.
    CGlobalData* store = CGlobalData::GetInstance();
    // A reference to the store's own list, so the checks below see what the page writes into it
    // and what the erase leaves.
    QList<STNoteSession>& notes = store->m_obLNoteSession;
    auto* page = Wire(new Note(1, &notes, m_pArea.get()), "Notes");
    QVERIFY(page);
    int trip = -1;
    for (int i = 0; i < notes.size(); ++i) {
        if (notes.at(i).strTitle == "Trip")
            trip = i;
    }
    QVERIFY(trip >= 0);
    OpenRow(page, trip);
    const QList<MyMessageControl*> bubbles = PaneBubbles<MyMessageControl>(page, "verticalLayout_4");
    // The note Trip is a text, an attachment and another text, and keeps that order from the top
    // down.
    QCOMPARE(bubbles.size(), 3);
    QCOMPARE(BubbleText(bubbles.at(0)), QString("Pack"));
    QVERIFY(!bubbles.at(1)->findChild<QLabel*>("label")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(BubbleText(bubbles.at(2)), QString("tickets"));

    // While the scan runs a click leaves the note checked; afterwards it clears it in the store.
    ScanIsOverFlag = false;
    ClickCell(page, trip);
    QVERIFY(notes.at(trip).bIsChecked);
    QCOMPARE(CellOf(page, trip)->checkState(), Qt::Checked);
    ScanIsOverFlag = true;
    // The same click as before, but with the scan over it takes effect, in the store's note as
    // well as in the cell.
    ClickCell(page, trip);
    QVERIFY(!notes.at(trip).bIsChecked);
    QCOMPARE(m_scanResult.Report("Notes").nLastState, int(Qt::PartiallyChecked));

    // The erase of the existing notes takes the checked ones from the store's list.
    CController::IdList ids;
    QStringList erasedTitles;
    QStringList keptTitles;
    for (const STNoteSession& note : notes) {
        // Mirrors what the erase may take: notes that are checked and still exist. All others,
        // deleted notes included, are expected to stay on the device.
        if (note.bIsChecked && !note.bIsDeleted) {
            ids.push_back(note.nID);
            erasedTitles << note.strTitle;
        } else {
            keptTitles << note.strTitle;
        }
    }
    // Makes sure that the unticked note is among those to stay; without it the checks after the
    // erase would prove nothing about the selection.
    QVERIFY(keptTitles.contains("Trip"));
    QSignalSpy erased(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseNoteData);
    CController::GetInstance()->PostEraseNoteDataTask(eEraseExistingRecords, ids);
    QVERIFY(WaitUntil([&] { return erased.count() == 1; }));
    QStringList onDevice;
    for (const QJsonValue& note :
         SimDeviceFixture::Snapshot(m_pDevice).value("data").toObject().value("notes").toArray())
        onDevice << note.toObject().value("title").toString();
    for (const QString& title : keptTitles)
        QVERIFY2(onDevice.contains(title), qPrintable(title));
    // Notes are compared by title, so an erased note must not share its title with one that stays.
    for (const QString& title : erasedTitles)
        QVERIFY2(!onDevice.contains(title), qPrintable(title));

    // The category box writes every note of the store's list.
    m_scanResult.SetCategoryBox("Notes", false);
    for (const STNoteSession& note : notes)
        QVERIFY(!note.bIsChecked);
}

// Downloads carry the address of the widget that asked, and an address can be used again once its
// widget is gone. The test deletes a page and refills a pane while requests are under way, sends
// results for old addresses, and then tells by colour what each cell and label took.
void TestChatPages::downloads_reachOnlyTheirOwnCellOrLabel()
{
    m_pServer->SetRoute("/avatar/pick", {200, "image/jpeg", PictureBytes(Qt::red, "JPG"), 300});
    m_pServer->SetRoute("/avatar/emoji", {200, "image/jpeg", PictureBytes(Qt::blue, "JPG"), 300});
    m_pServer->SetRoute("/emoji/0", {200, "image/jpeg", PictureBytes(Qt::green, "JPG"), 300});
    m_pServer->SetRoute("/emoji/2", {200, "image/jpeg", PictureBytes(Qt::yellow, "JPG"), 300});
    // The spy keeps the three arguments of each result: whether it succeeded, the file, and the
    // pointer the request was posted with.
    QSignalSpy results(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
    // Results come in posting order: once a request of our own is answered, every earlier one is.
    WeChatSession sentinel;
    // Its value is never read. The address alone serves as a mark that no widget can have.
    int sentinelTag = 0;
    // Posts a request of its own and waits until the newest result carries its mark. As results
    // keep the posting order, all earlier requests have been answered by then.
    const auto drain = [&] {
        CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&sentinel, &sentinelTag);
        return WaitUntil(
            [&] { return !results.isEmpty() && qvariant_cast<void*>(results.last().at(2)) == &sentinelTag; },
            30000);
    };
    QVERIFY(drain());
    // Needed before drain is used again: the last result still carries the mark, and a second wait
    // would be over at once.
    results.clear();
    m_pServer->m_obLRequests.clear();

    // The page is rebuilt while its avatars are still on their way.
    delete MakeWechatPage();
    auto* page = MakeWechatPage();
    QVERIFY(page);
    const int rows = TableOf(page)->rowCount();
    // The whole list has to fit in the first batch of 51 rows, so that every row has a cell and
    // the loops below never meet a null one.
    QVERIFY(rows > 2 && rows <= 51);
    const int pick = RowOfKey(page, "pick");
    const int emoji = RowOfKey(page, "emoji");

    // The emoji chat's pane is filled twice too, the first labels gone before their files come.
    OpenRow(page, emoji);
    OpenRow(page, pick);
    OpenRow(page, emoji);

    // A late result for whatever widget had a cell's or a label's address before this page was
    // built carries that address; it must not land in the new cell or label.
    const QString stale = m_files.filePath("stale.jpg");
    {
        QFile file(stale);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PictureBytes(Qt::magenta, "JPG"));
    }
    // Sends the magenta file to each cell under its present address, as a late answer to a former
    // widget would arrive. A cell that went by the address alone would take it.
    for (int row = 0; row < rows; ++row)
        emit CHeadDownload::GetInitance()->SignalImageLoadEnd(true, stale, CellOf(page, row));
    for (WeChatContentShow* show : PaneBubbles<WeChatContentShow>(page, "verticalLayout_5"))
        emit CHeadDownload::GetInitance()->SignalImageLoadEnd(
            true, stale, show->findChild<WeChatContentLabel*>("label_content"));
    // The results now hold this sentinel, the rows + 3 stale signals sent above, and the real
    // answers: one per row from each of two pages and three from each of two fills. For 10 rows
    // the check below asks for 20 + 6 + 13 = 39 besides the sentinel.
    QVERIFY(drain());
    Settle();
    // Every row of both pages and every emoji label of both fills asked once (the emoji chat may
    // also be the one each page opens on).
    QVERIFY(results.count() - 1 >= 2 * rows + 6 + rows + 3);

    for (int row = 0; row < rows; ++row) {
        BRStyleTabelWidgetCheckBox* cell = CellOf(page, row);
        // Holds for all rows, including those whose chat has no avatar to show: a row must count
        // as answered even then.
        QVERIFY(cell->AvatarTaken());
        const QColor colour = CentreColour(cell->findChild<BRDrawLabel*>());
        // Compares in both directions: the row of pick has to be red, and no other row may be.
        QCOMPARE(Near(colour, Qt::red), row == pick);
        QCOMPARE(Near(colour, Qt::blue), row == emoji);
        QVERIFY(!Near(colour, Qt::magenta));
    }
    const QList<WeChatContentShow*> shows = PaneBubbles<WeChatContentShow>(page, "verticalLayout_5");
    QCOMPARE(shows.size(), 3);
    // Message 1 has no pixmap. A pixel outside an image comes back as an invalid colour whose
    // parts read 0, so that label passes as not magenta.
    for (WeChatContentShow* show : shows)
        QVERIFY(!Near(
            show->findChild<QLabel*>("label_content")->pixmap(Qt::ReturnByValue).toImage().pixelColor(50, 50),
            Qt::magenta));
    // Message 0 is the bottom one of three, so the index is turned round, as in the selection
    // test.
    const auto labelOf = [&shows](int message) {
        return shows.at(2 - message)->findChild<WeChatContentLabel*>("label_content");
    };
    QVERIFY(Near(labelOf(0)->pixmap(Qt::ReturnByValue).toImage().pixelColor(50, 50), Qt::green));
    // No route was set for /emoji/1, so there is no picture for this label, and it has to keep its
    // text.
    QVERIFY(labelOf(1)->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(labelOf(1)->text(), QString("[emoji]"));
    QVERIFY(Near(labelOf(2)->pixmap(Qt::ReturnByValue).toImage().pixelColor(50, 50), Qt::yellow));
    for (const QString& request : m_pServer->m_obLRequests)
        QVERIFY2(request.contains("/avatar/") || request.contains("/emoji/"), qPrintable(request));
}

// Opens the record with markup on each of the four pages and then goes through all labels and tool
// tips of the page, whatever their names, so a new label that shows device text is covered too.
void TestChatPages::deviceMarkup_showsLiterally()
{
    CGlobalData* store = CGlobalData::GetInstance();
    struct SOpened
    {
        QWidget* pPage;
        QString strKey;
    };
    QString smsKey;
    for (const SMS_SESSION& session : store->m_obLSmsSession) {
        if (session.strNumbers == kMarkup)
            smsKey = QString::number(session.nID);
    }
    QString whatsappKey;
    for (const OTHER_APP& chat : store->m_obLWhatsApp) {
        if (chat.strName == kMarkup)
            whatsappKey = QString::number(chat.nID);
    }
    QString noteKey;
    for (const STNoteSession& note : store->m_obLNoteSession) {
        if (note.strTitle == kMarkup)
            noteKey = QString::number(note.nID);
    }
    // All four pages exist at once, one above the other. That does not disturb the clicks, because
    // QTest sends them to the given widget and not to whatever lies on top.
    const std::vector<SOpened> pages = {
        {Wire(new MessageView(1, &store->m_obLSmsSession, m_pArea.get()), "Message"), smsKey},
        {Wire(new BrOtherappView(3, 1, &store->m_obLWhatsApp, m_pArea.get()), "WhatsApp"), whatsappKey},
        {MakeWechatPage(), "markup"},
        {Wire(new Note(1, &store->m_obLNoteSession, m_pArea.get()), "Notes"), noteKey},
    };
    for (const SOpened& opened : pages) {
        QVERIFY(opened.pPage);
        const int row = RowOfKey(opened.pPage, opened.strKey);
        QVERIFY2(row >= 0, qPrintable(opened.strKey));
        OpenRow(opened.pPage, row);
        int literal = 0;
        for (const QLabel* label : opened.pPage->findChildren<QLabel*>()) {
            if (!label->text().contains("<b>"))
                continue;
            ++literal;
            // An AutoText label shows its text literally only if Qt's own guess says it is not
            // rich text; with PlainText there is nothing to guess. Any other format fails.
            const bool plain = label->textFormat() == Qt::PlainText ||
                               (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
            QVERIFY2(plain, qPrintable(label->objectName() + ": " + label->text()));
        }
        // Tool tips are guessed at by Qt in the same way, so a tip can be rich text on purpose.
        // What must not happen is that the device's part of it acts as markup.
        for (const QWidget* widget : opened.pPage->findChildren<QWidget*>()) {
            const QString tip = widget->toolTip();
            if (tip.isEmpty() || !Qt::mightBeRichText(tip))
                continue;
            // Renders the tip as Qt would and reads back the visible text. If the device text was
            // escaped, the bold tag is still there as characters; if it was not, the tag has been
            // parsed away and just the word Bold is left.
            QTextDocument document;
            document.setHtml(tip);
            QVERIFY2(!document.toPlainText().contains("Bold") || document.toPlainText().contains("<b>"),
                     qPrintable(tip));
        }
        // The list cell, the name bar and the bubble each show the markup as text.
        QVERIFY2(literal >= 2, qPrintable(opened.strKey));
    }
}

void TestChatPages::formOnlyPages_areInert()
{
    // Pages and message widgets made with only a parent have their form and nothing else.
    for (CDetailTablePage* page : std::initializer_list<CDetailTablePage*>{
             new MessageView(m_pArea.get()), new Note(m_pArea.get()), new BrOtherappView(m_pArea.get())}) {
        QSignalSpy reports(page, &CDetailTablePage::checkCheckSignal);
        page->LoadStartData();
        // invokeMethod returns false when a page has no such slot, and the result is not looked
        // at, so one list of names serves all three page classes.
        for (const char* slot : {"headerClicked_Slot", "receiveLeftCheckBoxState"})
            QMetaObject::invokeMethod(page, slot, Q_ARG(bool, true));
        for (const char* slot : {"isCheckedRow", "onSliderChanged", "UpdateDetailForClicked"})
            QMetaObject::invokeMethod(page, slot, Q_ARG(int, 0), Q_ARG(int, 0));
        for (const char* slot : {"LoadData", "IsHideBtn", "synchronizeMsgCheckSlot"})
            QMetaObject::invokeMethod(page, slot, Q_ARG(int, 5));
        QMetaObject::invokeMethod(page, "SetScrollBar");
        // With no records behind the page, none of the calls above may report a state or add a
        // row.
        QCOMPARE(reports.count(), 0);
        QCOMPARE(TableOf(page)->rowCount(), 0);
    }
    // There is no message behind this widget, so its slots run without a record to write to. The
    // box itself must still work, which the last two lines check.
    WeChatContentShow show(nullptr);
    show.slotCheckBox(Qt::Checked);
    show.slotLabelClicked();
    show.setCheckedContent(true);
    QVERIFY(show.getCheckBoxState());
}

// Makes the QApplication that widgets need and runs the test slots in the order of their
// declaration. The moc file is included because the class with Q_OBJECT stands in this source and
// not in a header.
QTEST_MAIN(TestChatPages)
#include "tst_chatpages.moc"
