// The detail pages of the scan result. One harness runs the page contract over every table page,
// fed by records the real loaders read from the simulated mixed device and by hand-made edge
// records, wired to a stand-in of the scan result by the same text signatures; then each page's
// own rules, the voice memo grid and tiles, and the scanning placeholder.

#include <functional>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include "BRDrawLabel.h"
#include "BRLabel.h"
#include "BRStyleCheckBoxDH.h"
#include "BRStyleCheckBoxSubImageWidget.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "BookMarkView.h"
#include "CDetailRecordList.h"
#include "CDetailTablePage.h"
#include "CallLogView.h"
#include "CallendarView.h"
#include "CommomImgCtrlLabel.h"
#include "CommonImgCtrl.h"
#include "CommonTools.h"
#include "ConnectWarningWatch.h"
#include "ContactView.h"
#include "Controller.h"
#include "CtrlDevManager.h"
#include "EngineStarter.h"
#include "GlobalData.h"
#include "MixedProfile.h"
#include "OpenedUrlRecorder.h"
#include "SafariCache.h"
#include "SafariCookie.h"
#include "SafariHistory.h"
#include "ScanIsOverFlag.h"
#include "ScanningData.h"
#include "SimDeviceFixture.h"
#include "StoreLoader.h"
#include "TempBundle.h"
#include "VoiceMemos.h"
#include "WaitUntil.h"

#include "CScanResultStandIn.h"

namespace
{
// What a tool tip shows: rich text is rendered, plain text stands as it is.
QString ShownTip(const QString& tip)
{
    // Device text goes into tool tips escaped, so "&lt;b&gt;888&lt;/b&gt;" has to be rendered
    // before it can be compared with the literal "<b>888</b>". Plain text must skip the rendering,
    // because an HTML parse would collapse its white space and line breaks.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Picks the list pointer a page is built on: null, the harness's own generated records, or the
// list in the global store that the loaders fill.
enum ListSource
{
    eNoList,
    eHandMade,
    eStore
};

// One kind of table page, with the list it is built on and a way to read its records back.
class IKindHarness
{
public:
    virtual ~IKindHarness() = default;
    // Builds the page as a child of parent, which owns it; the harness keeps a plain pointer. The
    // count matters for hand-made records, while a store-backed page takes its length from the
    // store.
    virtual CDetailTablePage* Make(int eraseType, ListSource source, int count, QWidget* parent) = 0;
    // Length of the list the last Make used; 0 when the page was given no list.
    virtual int Count() const = 0;
    // A record's selection; for a kind without its own flag, what its page shows for it.
    virtual bool Checked(int record) const = 0;
    // Maps a record index to its table row. Passing the record count gives the row after the last
    // record, so the tests also use it as the expected row count: 3 for three plain records, 6 for
    // three cache sites with one item each.
    virtual int RowOf(const CDetailTablePage* page, int record) const = 0;
};

// Binds one page class to its record type. The hand-made list lives in the harness and the page
// works on it by pointer, so the harness has to outlive the page it made.
template <typename Page, typename Record> class CKindHarness : public IKindHarness
{
public:
    using Maker = Record (*)(int);
    using RowOfFn = std::function<int(const Page*, int)>;

    // A null flag means the record type has no selection of its own, and a null rowOf means record
    // and row numbers are the same.
    CKindHarness(QList<Record>* store, bool Record::*flag, Maker make, RowOfFn rowOf = nullptr)
        : m_pStore(store), m_pFlag(flag), m_fnMake(make), m_fnRowOf(rowOf)
    {
    }

    CDetailTablePage* Make(int eraseType, ListSource source, int count, QWidget* parent) override
    {
        // Make may run again on the same harness, so records of an earlier page are dropped first;
        // a page still standing on this list would see its records change under it.
        m_obLHandMade.clear();
        for (int i = 0; i < count; ++i)
            m_obLHandMade.append(m_fnMake(i));
        // The generated records are used for eHandMade alone. For eNoList the page gets a real
        // null pointer, which is a different case from an empty list.
        m_pList = source == eStore ? m_pStore : source == eHandMade ? &m_obLHandMade : nullptr;
        // Kept with its concrete type so that Checked can look into the table; the pointer dangles
        // once the parent area or a test deletes the page.
        m_pPage = new Page(eraseType, m_pList, parent);
        return m_pPage;
    }

    int Count() const override { return m_pList ? m_pList->size() : 0; }

    bool Checked(int record) const override
    {
        // Reads the record itself, so it also answers for rows that are not built yet. The page
        // must have been made with a list that holds this index.
        if (m_pFlag)
            return m_pList->at(record).*m_pFlag;
        // Without a flag the answer comes from the check cell in column 0. A row that is not built
        // has no cell and reads as unchecked, so callers must have the row built before they
        // expect true.
        auto* cell = qobject_cast<BRStyleTabelWidgetCheckBox*>(
            m_pPage->template findChild<QTableWidget*>()->cellWidget(RowOf(m_pPage, record), 0));
        return cell && cell->checkState() == Qt::Checked;
    }

    int RowOf(const CDetailTablePage* page, int record) const override
    {
        // The cast is unchecked: the page must be the one this harness made, or another of the
        // same class.
        return m_fnRowOf ? m_fnRowOf(static_cast<const Page*>(page), record) : record;
    }

private:
    // Not owned; points into the global store and is handed to the page for eStore.
    QList<Record>* m_pStore;
    // Pointer to the record's selection member, null for contacts.
    bool Record::*m_pFlag;
    Maker m_fnMake;
    RowOfFn m_fnRowOf;
    QList<Record> m_obLHandMade;
    QList<Record>* m_pList = nullptr;
    Page* m_pPage = nullptr;
};

// The makers leave the selection flag at the record's default. The tests count on that default
// being checked: a fresh page is expected to show a full header box.
BOOKMARK MakeBookmark(int i)
{
    BOOKMARK record;
    record.strTitle = QString("Title %1").arg(i);
    record.strURL = QString("https://b%1.example/").arg(i);
    return record;
}

CALL_LOG_SESSION MakeCall(int i)
{
    // The fixed offsets make the cell texts predictable: record 0 shows the ID 1000 and the number
    // 5550000. The duration stays unset, which the page shows as "0S".
    CALL_LOG_SESSION record;
    record.nID = 1000 + i;
    record.strNumber = QString::number(5550000 + i);
    record.strName = QString("Caller %1").arg(i);
    return record;
}

CALENDAR MakeEvent(int i)
{
    CALENDAR record;
    record.nID = 2000 + i;
    record.strTitle = QString("Event %1").arg(i);
    return record;
}

CONTACT_INFO MakeContact(int i)
{
    // Exactly one number, so the number column has something to show; tests of several or no
    // numbers replace the list.
    CONTACT_INFO record;
    record.strName = QString("Contact %1").arg(i);
    record.obLNumbers = {QString::number(100 + i)};
    return record;
}

STSafariHistoryData MakeHistory(int i)
{
    // The ID is unique per index because CGatedPage uses it as the record's key.
    STSafariHistoryData record;
    record.nID = 3000 + i;
    record.strTitle = QString("Page %1").arg(i);
    return record;
}

STSafariCookieData MakeCookie(int i)
{
    // Only the first of the three name parts is filled; the page shows the parts joined.
    STSafariCookieData record;
    record.nID = 4000 + i;
    record.strNamePart1 = QString("c%1").arg(i);
    return record;
}

// Every site carries one item, so site rows and sub rows interleave.
STSafariCacheSession MakeSite(int i)
{
    STSafariCacheSession record;
    record.nID = 5000 + i;
    record.strName = QString("site%1.example").arg(i);
    // A site takes one row plus one per item, so site i stands at row 2 * i: sites 0, 1 and 2 at
    // rows 0, 2 and 4, six rows in total.
    record.obLCacheData = {STCacheData{10, "item"}};
    return record;
}

// A page of the chat kinds' sort on the shared contract: no header box, rows kept checked and
// the category box ignored until the scan is over, a click elsewhere in a row opens it.
class CGatedPage : public CDetailTablePage
{
public:
    // The table has to exist and have its three columns before InitContract takes it. The record
    // list wraps the same list the page reads in InsertRow, so both see one selection state; that
    // list is the caller's and must outlive the page.
    CGatedPage(QList<STSafariHistoryData>* list, QWidget* parent)
        : CDetailTablePage(1, GatedTraits(), parent), m_pList(list), m_pTable(new QTableWidget(this))
    {
        SetUpTable(m_pTable, 3);
        InitContract(m_pTable, std::make_unique<CDetailRecordList<STSafariHistoryData>>(
                                   list, &STSafariHistoryData::bIsChecked, &Key));
    }

    // Rows passed to OtherColumnClicked, in click order, for the test to read.
    QList<int> m_obLOpenedRows;

protected:
    // Data is read by record and placed by row. Column 0 gets a check cell widget while the others
    // get items, which is why the tests look up column 0 with cellWidget and the rest with item.
    void InsertRow(int record, int row) override
    {
        m_pTable->setCellWidget(row, 0, CreateCheckCell(row, m_pList->at(record).bIsChecked));
        m_pTable->setItem(row, 1, new QTableWidgetItem(Key(m_pList->at(record))));
        m_pTable->setItem(row, 2, new QTableWidgetItem(m_pList->at(record).strTitle));
    }
    void OtherColumnClicked(int row, int) override { m_obLOpenedRows << row; }

private:
    // Static because it is called to build the base class argument, when the members of this page
    // do not exist yet.
    static Traits GatedTraits()
    {
        Traits traits;
        traits.eHeaderBox = eHeaderBoxNone;
        traits.bKeepCheckedWhileScanning = true;
        traits.bSelectAllAfterScan = true;
        return traits;
    }
    // Static so that its address can be given to the record list as a plain function.
    static QString Key(const STSafariHistoryData& record) { return QString::number(record.nID); }

    QList<STSafariHistoryData>* m_pList;
    QTableWidget* m_pTable;
};

// What sets a table page apart in the contract, as its rules say.
struct SKind
{
    const char* szKind; // the scan result's name of the kind in its slots and signals
    // Gives a new harness on each call, so one test's hand-made records never reach another's
    // page.
    std::function<std::unique_ptr<IKindHarness>()> fnHarness;
    // Header box state over an empty list; a page given no list at all is expected to show it
    // checked whatever this says.
    bool bEmptyListChecked;
    bool bChecksShownForExisting; // the check column and header box with erase type 1
    bool bCellClicksReport;       // a check cell click writes the record and reports the state
    int nTextColumn;              // a visible column without a detail pane behind it, or -1
};

// The table is built on the first call and lives to the end of the run, so references to its
// entries may be kept. The lambdas hold the store pointer and take the address of one of its lists
// each time a harness is made.
const std::vector<SKind>& Kinds()
{
    CGlobalData* store = CGlobalData::GetInstance();
    static const std::vector<SKind> kinds = {
        {"Bookmark",
         [store] {
             // The flags after each maker follow the order of SKind: empty list checked, checks
             // shown, cell clicks report, text column.
             return std::make_unique<CKindHarness<BookMarkView, BOOKMARK>>(
                 &store->m_obLBookMark, &BOOKMARK::bIsChecked, &MakeBookmark);
         },
         false, true, true, 3},
        {"CallHistory",
         [store] {
             return std::make_unique<CKindHarness<CallLogView, CALL_LOG_SESSION>>(
                 &store->m_obLCallLogSession, &CALL_LOG_SESSION::bIsChecked, &MakeCall);
         },
         false, true, true, 3},
        {"Calendar",
         [store] {
             return std::make_unique<CKindHarness<CallendarView, CALENDAR>>(
                 &store->m_obLCalendarInfo, &CALENDAR::bIsChecked, &MakeEvent);
         },
         false, true, true, -1},
        {"Contact",
         [store] {
             // Contacts pass no flag, so the harness reads their state from the cells, and a click
             // on a cell is expected to write and report nothing.
             return std::make_unique<CKindHarness<ContactView, CONTACT_INFO>>(
                 &store->m_addressBook.m_obLContacts, nullptr, &MakeContact);
         },
         true, true, false, 4},
        {"SafariHistory",
         [store] {
             return std::make_unique<CKindHarness<SafariHistory, STSafariHistoryData>>(
                 &store->m_obLSafariHistory, &STSafariHistoryData::bIsChecked, &MakeHistory);
         },
         false, true, true, 3},
        {"SafariCookie",
         [store] {
             // Cookies hide their check column even with erase type 1, so the click test skips
             // them, yet the category box must still write their records.
             return std::make_unique<CKindHarness<SafariCookie, STSafariCookieData>>(
                 &store->m_obLSafariCookie, &STSafariCookieData::bIsChecked, &MakeCookie);
         },
         true, false, true, 3},
        {"SafariCache",
         [store] {
             return std::make_unique<CKindHarness<SafariCache, STSafariCacheSession>>(
                 &store->m_obLSafariCache, &STSafariCacheSession::bIsChecked, &MakeSite,
                 [](const SafariCache* page, int site) {
                     // Item rows stand between the sites, so the page itself is asked where a
                     // site's row is.
                     return page->FindInsertCachesPageHeaderRowNo(site);
                 });
         },
         true, true, true, -1},
    };
    return kinds;
}

// The reference points into the static table and stays valid for the run. The names double as data
// tags, so an unknown one is a mistake in a test and ends the program through qFatal, which does
// not return.
const SKind& KindNamed(const QString& name)
{
    for (const SKind& kind : Kinds()) {
        if (name == kind.szKind)
            return kind;
    }
    qFatal("unknown kind");
}

// Starts the first batch as the scan result does and waits for its rows, which are built over
// event-loop turns.
bool LoadFirstBatch(CDetailTablePage* page)
{
    // LoadStartData returns with rows still due. qWaitFor keeps the event loop turning so they can
    // be built, and gives false if the load is still pending at its time limit, which lets the
    // caller fail instead of hang.
    page->LoadStartData();
    return QTest::qWaitFor([page] { return !page->FirstLoadPending(); });
}

QTableWidget* TableOf(QWidget* page)
{
    // Takes the first table found below the page, which is enough as long as a page holds a single
    // one.
    return page->findChild<QTableWidget*>();
}

// Null when the row has no check cell. The tests use that as the sign that a row is not built yet,
// so a null here is often the expected result.
BRStyleTabelWidgetCheckBox* CellOf(QWidget* page, int row)
{
    return qobject_cast<BRStyleTabelWidgetCheckBox*>(TableOf(page)->cellWidget(row, 0));
}

// A user's click on the painted box of a check cell, a header box or a tile.
void ClickBox(BRStyleCheckBox* box)
{
    // Sends a real mouse click to the inner button, so the same signals run as for a user. Calling
    // setChecked instead would change the box without testing that path.
    QTest::mouseClick(box->GetCheckBoxButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// A failed QVERIFY in here returns from this helper only; the test is marked failed but its next
// lines still run.
void ClickCell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    QVERIFY(item);
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // table. The page must be shown and laid out first, and the row must not be hidden, or the
    // rectangle does not match a real cell.
    const QRect rect = table->visualItemRect(item);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}
} // namespace

// Qt Test calls the private slots in the order declared. A slot with a _data partner runs once per
// row of that partner, with init and cleanup around each of those runs, so no page or area carries
// over from one kind to the next. The loaded store does carry over.
class TestDetailPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The contract over every table page.
    void contract_connectsByTheScanResultsSignatures_data();
    void contract_connectsByTheScanResultsSignatures();
    void contract_buildsRowsInBatchesOfFiftyOne_data();
    void contract_buildsRowsInBatchesOfFiftyOne();
    void contract_firstBatchComesInSlicesAndGivesWayToTheUser_data();
    void contract_firstBatchComesInSlicesAndGivesWayToTheUser();
    void contract_releasesItsCellsABiteAtATime_data();
    void contract_releasesItsCellsABiteAtATime();
    void contract_categoryBoxWritesEveryRecord_data();
    void contract_categoryBoxWritesEveryRecord();
    void contract_headerAndCellClicksReportTheState_data();
    void contract_headerAndCellClicksReportTheState();
    void contract_eraseTypeZeroHidesTheChecks_data();
    void contract_eraseTypeZeroHidesTheChecks();
    void contract_otherColumnsChangeNothing_data();
    void contract_otherColumnsChangeNothing();
    void contract_missingOrEmptyList_data();
    void contract_missingOrEmptyList();
    void contract_formOnlyPagesIgnoreTheContract();
    void contract_showsTheDevicesRecords_data();
    void contract_showsTheDevicesRecords();

    void contract_gatesChatPagesUntilTheScanIsOver();

    // Each page's own rules.
    void bookmark_rowsWithTheSameTitleKeepTheirOwnRecords();
    void callLog_showsKindsDurationsAndNames_data();
    void callLog_showsKindsDurationsAndNames();
    void contact_showsCompanyAsItIsAndTheFirstNumber();
    void calendar_showsTextsAndTheClickedTitle();
    void calendar_changeStrBreaksLongTexts();
    void calendar_tipShowsTheHoveredCellLiterally();
    void cookie_showsNameDatesAndFullSizes();
    void cache_unfoldsSitesAndShowsFullSizes();
    void deviceMarkup_showsLiterally();

    void voiceMemos_laysTilesFiveToARow_data();
    void voiceMemos_laysTilesFiveToARow();
    void voiceMemos_selectableTilesReportTheState();
    void voiceMemos_menuAndCategoryBoxWaitForTheScan();
    void voiceMemoTiles_showNameAndDeleteMark();

    void scanningData_animatesAndShowsTheNoDataPicture();

private:
    // Null if a connection by text fails or the first batch does not finish in time, so callers
    // check the result before use. Without the wait the page is returned with its first batch
    // still under way.
    CDetailTablePage* MakePage(const SKind& kind, int eraseType, ListSource source, int count,
                               bool bWaitForFirstBatch = true);
    void LoadMixedDevice();

    // Receives the pages' reports and keeps a count and the last state for each kind; init clears
    // it so that counts start at zero.
    CScanResultStandIn m_scanResult;
    std::unique_ptr<CConnectWarningWatch> m_pConnectWarnings;
    // Declared before the area on purpose or not, the order matters: members go in reverse, so the
    // pages in the area are destroyed before the records they point to.
    std::unique_ptr<IKindHarness> m_pHarness;
    // Parent of the pages, in the role of the scan result's detail area.
    std::unique_ptr<QWidget> m_pArea;
    TempBundle m_bundle;
    // Set once for the whole run; the device and the store stay loaded across tests.
    bool m_bDeviceLoaded = false;
    int m_nDevices = 0;
};

void TestDetailPages::initTestCase()
{
    // The bundle is a temporary folder that a later test copies a picture into, so nothing is
    // worth running without it.
    QVERIFY(m_bundle.IsValid());
    // Every failed text-signature connection prints a warning; the tests fail on it.
    m_pConnectWarnings = std::make_unique<CConnectWarningWatch>();
    // The pages and tiles find their pictures through this global path, so it is set before any of
    // them is made.
    CommonTools::SetGSkinImagePath(VOREL_SKIN_IMAGE_DIR);
    SimDeviceFixture::SetUpSimulation();
    EngineStarter::Start(this);
}

void TestDetailPages::init()
{
    // A test that sets this global to false may stop early at a failed check, so it is put back
    // here and not at the end of that test.
    ScanIsOverFlag = true;
    m_pConnectWarnings->Clear();
    m_scanResult.Clear();
    m_pArea = std::make_unique<QWidget>();
    // The size bounds how many rows fit. The batch tests need a table that can scroll with 52
    // rows, so a much taller area would break them.
    m_pArea->resize(700, 500);
}

void TestDetailPages::cleanup()
{
    // Pages first, then the harness: the pages still point to its hand-made records.
    m_pArea.reset();
    m_pHarness.reset();
    // A connection by text signature that does not match only prints a warning and returns false.
    // Comparing with an empty list fails the test and shows the warning's text.
    QCOMPARE(m_pConnectWarnings->Warnings(), QStringList());
}

// Made and wired as the scan result makes its pages: its erase type, the list, the detail area
// as parent, the two connections by text signature, then the first batch.
CDetailTablePage* TestDetailPages::MakePage(const SKind& kind, int eraseType, ListSource source, int count,
                                            bool bWaitForFirstBatch)
{
    // This destroys the previous harness and its records, so a page made from it must already be
    // gone; tests that make several pages delete the old one or its area first.
    m_pHarness = kind.fnHarness();
    CDetailTablePage* page = m_pHarness->Make(eraseType, source, count, m_pArea.get());
    page->setGeometry(m_pArea->rect());
    const QByteArray name = kind.szKind;
    // "1" and "2" are the codes that the SLOT() and SIGNAL() macros put before a signature. For
    // Bookmark the strings become "1synchronizeBookmarkCheckSlot(int)" and
    // "2checkBoxChangeBookmarkSignal(bool)"; the macros cannot be used because the name is known
    // only at run time.
    const QByteArray slot = "1synchronize" + name + "CheckSlot(int)";
    const QByteArray signal = "2checkBoxChange" + name + "Signal(bool)";
    // text-signature: wired as the scan result wires its pages, by the signatures it names.
    if (!QObject::connect(page, SIGNAL(checkCheckSignal(int)), &m_scanResult, slot.constData()) ||
        !QObject::connect(&m_scanResult, signal.constData(), page, SLOT(receiveLeftCheckBoxState(bool)))) {
        return nullptr;
    }
    if (!bWaitForFirstBatch) {
        page->LoadStartData();
    } else if (!LoadFirstBatch(page)) {
        return nullptr;
    }
    m_pArea->show();
    page->show();
    // Lets the show and layout events through, so clicks hit real cells. It can also advance a
    // batch that was not waited for, so tests of a pending batch need more rows than this turn
    // builds.
    QApplication::processEvents();
    return page;
}

void TestDetailPages::LoadMixedDevice()
{
    // One plug per run: the first listed device is the one every load reads.
    if (m_bDeviceLoaded)
        return;
    // Set before the work, so a failed load is not tried again with a second device. Later tests
    // then fail on the empty store instead of reading a mix.
    m_bDeviceLoaded = true;
    IBaseDevice* device =
        SimDeviceFixture::PlugProfile(MixedProfile::Json(QString("mixed-%1").arg(++m_nDevices)));
    QVERIFY(device);
    CCtrlDevManager* devices = CController::GetInstance()->GetDevManager();
    // The loaders read the first listed device, so the load must wait until the plugged one stands
    // at index 0.
    QVERIFY(WaitUntil([&] { return devices->GetDeviceFromList(0).pIBaseDevice == device; }));
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
}

namespace
{
void AddKindRows()
{
    // The kind's name is both the value and the row's tag, so a failure message says which page
    // broke.
    QTest::addColumn<QString>("kind");
    for (const SKind& kind : Kinds())
        QTest::newRow(kind.szKind) << QString(kind.szKind);
}
} // namespace

void TestDetailPages::contract_connectsByTheScanResultsSignatures_data()
{
    AddKindRows();
}

void TestDetailPages::contract_connectsByTheScanResultsSignatures()
{
    QFETCH(QString, kind);
    CDetailTablePage* page = MakePage(KindNamed(kind), 1, eHandMade, 3);
    QVERIFY(page);
    const QMetaObject* meta = page->metaObject();
    // Text connections and invokeMethod find these by name at run time, so renaming one would
    // still compile. This check turns such a change into a test failure.
    for (const char* method : {"checkCheckSignal(int)", "headerClicked_Slot(bool)",
                               "receiveLeftCheckBoxState(bool)", "LoadData(int)"}) {
        QVERIFY2(meta->indexOfMethod(method) >= 0, method);
    }
    // Index 3 is one past the last of the three records, so its row equals the full row count.
    QCOMPARE(TableOf(page)->rowCount(), m_pHarness->RowOf(page, 3));
}

void TestDetailPages::contract_buildsRowsInBatchesOfFiftyOne_data()
{
    AddKindRows();
}

void TestDetailPages::contract_buildsRowsInBatchesOfFiftyOne()
{
    QFETCH(QString, kind);
    const SKind& spec = KindNamed(kind);
    // One more than a batch: records 0 to 50 come with the first load and record 51 has to wait
    // for a scroll.
    CDetailTablePage* page = MakePage(spec, 1, eHandMade, 52);
    QVERIFY(page);
    QTableWidget* table = TableOf(page);
    for (int i = 0; i <= 50; ++i)
        QVERIFY2(CellOf(page, m_pHarness->RowOf(page, i)), qPrintable(QString::number(i)));
    const int lastRow = m_pHarness->RowOf(page, 51);
    QVERIFY(!CellOf(page, lastRow));
    // The table has its full length from the start, with empty rows where nothing is built; the
    // scroll bar's range depends on it.
    QCOMPARE(table->rowCount(), m_pHarness->RowOf(page, 52));

    // A click on the row that is not built yet changes nothing and does not crash.
    QMetaObject::invokeMethod(page, "isCheckedRow", Q_ARG(int, lastRow), Q_ARG(int, 0));
    // The signal is emitted by hand because an unbuilt row has no cell or item to click on.
    emit table->cellClicked(lastRow, 0);
    // Contacts are exempt: their state is read from the cell, which does not exist yet, so
    // Checked(51) is false there.
    QVERIFY(m_pHarness->Checked(51) || !spec.bCellClicksReport);
    QCOMPARE(m_scanResult.Report(kind).nCount, 0);

    // Scrolling down builds the rest; scrolling back builds nothing.
    QScrollBar* bar = table->verticalScrollBar();
    // Without a range the setValue below would change nothing, no signal would come and the next
    // batch would never be asked for.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QVERIFY(CellOf(page, lastRow));
    bar->setValue(0);
    QCOMPARE(table->rowCount(), m_pHarness->RowOf(page, 52));
}

void TestDetailPages::contract_firstBatchComesInSlicesAndGivesWayToTheUser_data()
{
    AddKindRows();
}

void TestDetailPages::contract_firstBatchComesInSlicesAndGivesWayToTheUser()
{
    QFETCH(QString, kind);
    const SKind& spec = KindNamed(kind);
    // More than two batches: 2 * 51 = 102, so rows remain due even after a scroll has completed
    // the first batch and built the second.
    constexpr int kRecords = 120;
    // A fresh page in a fresh area, its first batch started and not waited for.
    const auto remake = [&] {
        // Assigning the new area deletes the old one with its page. Only then may the harness go,
        // since that page points to its records.
        m_pArea = std::make_unique<QWidget>();
        m_pArea->resize(700, 500);
        m_pHarness.reset();
        return MakePage(spec, 1, eHandMade, kRecords, false);
    };
    CDetailTablePage* page = remake();
    QVERIFY(page);
    QTableWidget* table = TableOf(page);
    // Opening builds a few rows only; the row count is the whole list from the start.
    QVERIFY(page->FirstLoadPending());
    QCOMPARE(table->rowCount(), m_pHarness->RowOf(page, kRecords));
    // Record 50 is the last of the first batch, so its absence shows that the batch is still
    // incomplete.
    QVERIFY(!CellOf(page, m_pHarness->RowOf(page, 50)));

    // The category box meanwhile reaches the rows built later through their records.
    m_scanResult.SetCategoryBox(kind, false);
    // The remaining slices are built here, after the change, so their cells show whether new rows
    // take the state that was set while they were due.
    QVERIFY(QTest::qWaitFor([page] { return !page->FirstLoadPending(); }));
    for (int i = 0; i <= 50; ++i) {
        const BRStyleTabelWidgetCheckBox* cell = CellOf(page, m_pHarness->RowOf(page, i));
        QVERIFY2(cell && cell->checkState() == Qt::Unchecked, qPrintable(QString::number(i)));
    }
    // Finishing the first batch must not run on into the second.
    QVERIFY(!CellOf(page, m_pHarness->RowOf(page, 51)));
    if (page->HeaderCheckBox())
        QCOMPARE(page->HeaderCheckBox()->checkState(), Qt::Unchecked);

    // A scroll while the first batch is under way completes it, then builds the next 51.
    page = remake();
    QVERIFY(page);
    table = TableOf(page);
    QVERIFY(page->FirstLoadPending());
    // The page cannot leave the scroll for later: on return the pending batch is complete and
    // records 51 to 101 are built as well, without an event loop turn in between.
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    QVERIFY(!page->FirstLoadPending());
    for (int i = 0; i <= 101; ++i)
        QVERIFY2(CellOf(page, m_pHarness->RowOf(page, i)), qPrintable(QString::number(i)));
    QVERIFY(!CellOf(page, m_pHarness->RowOf(page, 102)));

    // A click on a row's check cell while rows are still due lands on its record.
    page = remake();
    QVERIFY(page);
    QVERIFY(page->FirstLoadPending());
    // Row 0 must already be there when the page opens, since the user can click it at once.
    BRStyleTabelWidgetCheckBox* first = CellOf(page, m_pHarness->RowOf(page, 0));
    QVERIFY(first);
    // Box first, then the slot: isCheckedRow is called as after a click, when the cell already
    // shows its new state.
    first->setChecked(false);
    QMetaObject::invokeMethod(page, "isCheckedRow", Q_ARG(int, m_pHarness->RowOf(page, 0)), Q_ARG(int, 0));
    QVERIFY(!page->FirstLoadPending());
    // The rows completed by the click have to keep their own state. For contacts this reads the
    // cells, which works because the batch is finished by now.
    for (int i = 1; i <= 50; ++i)
        QVERIFY2(m_pHarness->Checked(i), qPrintable(QString::number(i)));
    if (spec.bCellClicksReport) {
        QVERIFY(!m_pHarness->Checked(0));
        QCOMPARE(m_scanResult.Report(kind).nLastState, int(Qt::PartiallyChecked));
    }
}

void TestDetailPages::contract_releasesItsCellsABiteAtATime_data()
{
    AddKindRows();
}

void TestDetailPages::contract_releasesItsCellsABiteAtATime()
{
    QFETCH(QString, kind);
    CDetailTablePage* page = MakePage(KindNamed(kind), 1, eHandMade, 52);
    QVERIFY(page);
    QTableWidget* table = TableOf(page);
    const int nRows = table->rowCount();
    const auto cells = [table] {
        // The table makes its viewport the parent of cell widgets. Direct children alone are
        // counted, because each check cell has widgets of its own inside.
        return table->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    const int nBuilt = cells();
    // Guarantees at least three bites, so the loop below really repeats.
    QVERIFY(nBuilt > 2 * 8);
    page->hide();
    // Each bite takes exactly its share and leaves the table's rows alone.
    QVERIFY(page->ReleaseCellWidgets(8));
    QCOMPARE(cells(), nBuilt - 8);
    QCOMPARE(table->rowCount(), nRows);
    // Starts at 1 for the bite already taken. With 51 cells the first leaves 43, then 35, 27, 19,
    // 11, 3 and 0: seven bites, which is (51 + 7) / 8 rounded down. The bite that empties the
    // table must itself return false, or the count would be one too high.
    int nBites = 1;
    for (bool bMore = true; bMore; ++nBites)
        bMore = page->ReleaseCellWidgets(8);
    QCOMPARE(nBites, (nBuilt + 7) / 8);
    QCOMPARE(cells(), 0);
    QVERIFY(!CellOf(page, 0));
    // Asking again with nothing left is allowed and answers false.
    QVERIFY(!page->ReleaseCellWidgets(8));
    // The page, its cells gone, still goes cleanly.
    QPointer<CDetailTablePage> held(page);
    delete page;
    QVERIFY(!held);
}

void TestDetailPages::contract_categoryBoxWritesEveryRecord_data()
{
    AddKindRows();
}

void TestDetailPages::contract_categoryBoxWritesEveryRecord()
{
    QFETCH(QString, kind);
    CDetailTablePage* page = MakePage(KindNamed(kind), 1, eHandMade, 52);
    QVERIFY(page);
    // Sends the scan result's signal to the page's receiveLeftCheckBoxState, the way the box in
    // the category list does. An answer from the page would come back as a report and be counted.
    m_scanResult.SetCategoryBox(kind, false);
    // The page does not answer the box that told it.
    QCOMPARE(m_scanResult.Report(kind).nCount, 0);
    if (page->HeaderCheckBox())
        QCOMPARE(page->HeaderCheckBox()->checkState(), Qt::Unchecked);
    for (int i = 0; i <= 50; ++i)
        QCOMPARE(CellOf(page, m_pHarness->RowOf(page, i))->checkState(), Qt::Unchecked);

    // The row built later comes up in the new state: its record was written too.
    QScrollBar* bar = TableOf(page)->verticalScrollBar();
    // Needed before the loop: a contact's state is read from its cell, so record 51 has to be
    // built to be judged at all.
    bar->setValue(bar->maximum());
    for (int i = 0; i < 52; ++i)
        QVERIFY2(!m_pHarness->Checked(i), qPrintable(QString::number(i)));

    m_scanResult.SetCategoryBox(kind, true);
    for (int i = 0; i < 52; ++i)
        QVERIFY(m_pHarness->Checked(i));
    QCOMPARE(m_scanResult.Report(kind).nCount, 0);
}

void TestDetailPages::contract_headerAndCellClicksReportTheState_data()
{
    AddKindRows();
}

void TestDetailPages::contract_headerAndCellClicksReportTheState()
{
    QFETCH(QString, kind);
    const SKind& spec = KindNamed(kind);
    // True for cookies, whose column and header box stay hidden; a click needs something visible.
    if (!spec.bChecksShownForExisting)
        QSKIP("the page never shows its checks");
    CDetailTablePage* page = MakePage(spec, 1, eHandMade, 3);
    QVERIFY(page);
    BRStyleCheckBoxDH* header = page->HeaderCheckBox();
    QVERIFY(header && header->isVisible());
    QCOMPARE(header->checkState(), Qt::Checked);

    // The header starts checked, so this click clears the records. The reported numbers are those
    // of Qt::CheckState: 0 for none, 1 for some, 2 for all.
    ClickBox(header);
    QCOMPARE(m_scanResult.Report(kind).nLastState, 0);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!m_pHarness->Checked(i));
    ClickBox(header);
    QCOMPARE(m_scanResult.Report(kind).nLastState, 2);
    // Exactly one report per click. If writing the three cells also reported, the count would be
    // higher.
    QCOMPARE(m_scanResult.Report(kind).nCount, 2);

    BRStyleTabelWidgetCheckBox* cell = CellOf(page, m_pHarness->RowOf(page, 1));
    // The inner box is clicked, and the page has to find the row by itself; for the cache, record
    // 1 is at row 2 and not 1.
    ClickBox(cell->GetCheckBox());
    QCOMPARE(cell->checkState(), Qt::Unchecked);
    if (!spec.bCellClicksReport) {
        // Contacts: the cell only shows a state; nothing is reported or written.
        QCOMPARE(m_scanResult.Report(kind).nCount, 2);
        QCOMPARE(header->checkState(), Qt::Checked);
        return;
    }
    QCOMPARE(m_scanResult.Report(kind).nLastState, 1);
    QCOMPARE(header->checkState(), Qt::PartiallyChecked);
    QVERIFY(!m_pHarness->Checked(1));
    QVERIFY(m_pHarness->Checked(0) && m_pHarness->Checked(2));

    // A partly checked header box checks everything.
    ClickBox(header);
    QCOMPARE(m_scanResult.Report(kind).nLastState, 2);
    QVERIFY(m_pHarness->Checked(1));
    // Clears the records one by one from the full state, so the report passes through partial and
    // reaches 0 with the last cell.
    for (int i = 0; i < 3; ++i)
        ClickBox(CellOf(page, m_pHarness->RowOf(page, i))->GetCheckBox());
    QCOMPARE(m_scanResult.Report(kind).nLastState, 0);
    QCOMPARE(header->checkState(), Qt::Unchecked);
}

void TestDetailPages::contract_eraseTypeZeroHidesTheChecks_data()
{
    AddKindRows();
}

void TestDetailPages::contract_eraseTypeZeroHidesTheChecks()
{
    QFETCH(QString, kind);
    CDetailTablePage* page = MakePage(KindNamed(kind), 0, eHandMade, 4);
    QVERIFY(page);
    // With erase type 0 the user cannot pick single records, but the category box must still reach
    // them, as the loop at the end checks.
    QVERIFY(TableOf(page)->isColumnHidden(0));
    QVERIFY(!page->HeaderCheckBox() || !page->HeaderCheckBox()->isVisible());
    m_scanResult.SetCategoryBox(kind, false);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!m_pHarness->Checked(i));
}

void TestDetailPages::contract_otherColumnsChangeNothing_data()
{
    AddKindRows();
}

void TestDetailPages::contract_otherColumnsChangeNothing()
{
    QFETCH(QString, kind);
    const SKind& spec = KindNamed(kind);
    // Left out for the calendar and the cache, whose other columns do something on a click.
    if (spec.nTextColumn < 0)
        QSKIP("a click there shows a detail pane or unfolds the row (tested with the page)");
    CDetailTablePage* page = MakePage(spec, 1, eHandMade, 3);
    QVERIFY(page);
    ClickCell(TableOf(page), 1, spec.nTextColumn);
    QCOMPARE(m_scanResult.Report(kind).nCount, 0);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(m_pHarness->Checked(i));
        // The record index serves directly as the row here, which holds because the cache, where
        // they differ, was skipped above.
        QCOMPARE(CellOf(page, i)->checkState(), Qt::Checked);
    }
}

void TestDetailPages::contract_missingOrEmptyList_data()
{
    AddKindRows();
}

void TestDetailPages::contract_missingOrEmptyList()
{
    QFETCH(QString, kind);
    const SKind& spec = KindNamed(kind);
    for (ListSource source : {eNoList, eHandMade}) {
        // The check of the last state below must see this pass's report and not one from the pass
        // before.
        m_scanResult.Clear();
        CDetailTablePage* page = MakePage(spec, 1, source, 0);
        QVERIFY(page);
        QTableWidget* table = TableOf(page);
        for (int row = 0; row < table->rowCount(); ++row)
            QVERIFY(!CellOf(page, row));
        if (BRStyleCheckBoxDH* header = page->HeaderCheckBox()) {
            // Without a list the box keeps its checked state for each kind. With an empty list the
            // kinds differ: contacts, cookies and the cache show checked, the rest unchecked.
            const bool checked = source == eNoList || spec.bEmptyListChecked;
            QCOMPARE(header->checkState(), checked ? Qt::Checked : Qt::Unchecked);
        }
        // Every path still works on the empty table; with no rows the state is "all".
        QMetaObject::invokeMethod(page, "isCheckedRow", Q_ARG(int, 0), Q_ARG(int, 0));
        QMetaObject::invokeMethod(page, "LoadData", Q_ARG(int, 10));
        // Clears first, so that the header click that follows has to bring the state back to 2
        // with no record to count.
        m_scanResult.SetCategoryBox(kind, false);
        QMetaObject::invokeMethod(page, "headerClicked_Slot", Q_ARG(bool, true));
        QCOMPARE(m_scanResult.Report(kind).nLastState, 2);
        // The next pass replaces the harness, and with it the list this page points to, so the
        // page must go first.
        delete page;
    }
}

void TestDetailPages::contract_formOnlyPagesIgnoreTheContract()
{
    // Pages made with only a parent have their form and nothing else; the slots do nothing.
    for (CDetailTablePage* page : std::initializer_list<CDetailTablePage*>{
             new BookMarkView(m_pArea.get()), new CallLogView(m_pArea.get()),
             new CallendarView(m_pArea.get()), new ContactView(m_pArea.get()),
             new SafariHistory(m_pArea.get()), new SafariCookie(m_pArea.get()),
             new SafariCache(m_pArea.get())}) {
        // These pages are not wired to the scan result, so a spy on the signal itself shows
        // whether they report.
        QSignalSpy reports(page, &CDetailTablePage::checkCheckSignal);
        page->LoadStartData();
        for (const char* slot : {"headerClicked_Slot", "receiveLeftCheckBoxState"})
            QMetaObject::invokeMethod(page, slot, Q_ARG(bool, true));
        QMetaObject::invokeMethod(page, "isCheckedRow", Q_ARG(int, 0), Q_ARG(int, 0));
        QMetaObject::invokeMethod(page, "LoadData", Q_ARG(int, 5));
        QCOMPARE(reports.count(), 0);
        QCOMPARE(TableOf(page)->rowCount(), 0);
        QVERIFY(!page->HeaderCheckBox());
    }
}

void TestDetailPages::contract_showsTheDevicesRecords_data()
{
    AddKindRows();
}

void TestDetailPages::contract_showsTheDevicesRecords()
{
    QFETCH(QString, kind);
    LoadMixedDevice();
    CDetailTablePage* page = MakePage(KindNamed(kind), 1, eStore, 0);
    QVERIFY(page);
    const int count = m_pHarness->Count();
    // A single record could not tell "all" from "the first", so the check on several has to mean
    // something.
    QVERIFY2(count >= 2, "the mixed profile holds several records of the kind");
    QTableWidget* table = TableOf(page);
    QCOMPARE(table->rowCount(), m_pHarness->RowOf(page, count));
    for (int i = 0; i < count; ++i) {
        const int row = m_pHarness->RowOf(page, i);
        // Reads the cells right after the first load, so the simulated device must hold no more
        // than 51 records of a kind.
        QVERIFY(CellOf(page, row));
        QVERIFY(m_pHarness->Checked(i));
        QCOMPARE(CellOf(page, row)->checkState(), Qt::Checked);
    }
    m_scanResult.SetCategoryBox(kind, false);
    for (int i = 0; i < count; ++i)
        QVERIFY(!m_pHarness->Checked(i));
    // The store is loaded once and shared by later tests, which expect their records checked, so
    // the state is put back.
    m_scanResult.SetCategoryBox(kind, true);
}

void TestDetailPages::contract_gatesChatPagesUntilTheScanIsOver()
{
    // Declared before the page so that it is destroyed after it. The page is a local with a
    // parent; it leaves the area's child list when it goes out of scope, before cleanup deletes
    // the area.
    QList<STSafariHistoryData> records = {MakeHistory(0), MakeHistory(1)};
    CGatedPage page(&records, m_pArea.get());
    page.resize(600, 400);
    QVERIFY(LoadFirstBatch(&page));
    page.show();
    QApplication::processEvents();
    QVERIFY(!page.HeaderCheckBox());
    QSignalSpy reports(&page, &CDetailTablePage::checkCheckSignal);
    QTableWidget* table = TableOf(&page);

    // While the scan runs a clicked cell stays checked and the category box is ignored.
    ScanIsOverFlag = false;
    // The click unchecks the box and the page has to check it again. It still sends one report,
    // with state 2, while the ignored category box below sends none.
    ClickBox(CellOf(&page, 0)->GetCheckBox());
    QCOMPARE(CellOf(&page, 0)->checkState(), Qt::Checked);
    QVERIFY(records.at(0).bIsChecked);
    QMetaObject::invokeMethod(&page, "receiveLeftCheckBoxState", Q_ARG(bool, false));
    QVERIFY(records.at(1).bIsChecked);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.last().at(0).toInt(), 2);

    // Once it is over the box is obeyed and answered; a click elsewhere opens the row.
    ScanIsOverFlag = true;
    QMetaObject::invokeMethod(&page, "receiveLeftCheckBoxState", Q_ARG(bool, false));
    QVERIFY(!records.at(0).bIsChecked && !records.at(1).bIsChecked);
    // Unlike the other table pages, which stay silent towards the category box, this one answers
    // with the resulting state.
    QCOMPARE(reports.last().at(0).toInt(), 0);
    ClickCell(table, 1, 2);
    QCOMPARE(page.m_obLOpenedRows, QList<int>({1}));
    // Both records were just cleared, so checking one of two gives the partial state 1.
    ClickBox(CellOf(&page, 1)->GetCheckBox());
    QCOMPARE(reports.last().at(0).toInt(), 1);
    QVERIFY(records.at(1).bIsChecked);
}

void TestDetailPages::bookmark_rowsWithTheSameTitleKeepTheirOwnRecords()
{
    // The title is the bookmark's key, and titles repeat: a row writes its own record.
    QList<BOOKMARK> bookmarks = {MakeBookmark(0), MakeBookmark(0), MakeBookmark(1)};
    BookMarkView page(1, &bookmarks, m_pArea.get());
    page.resize(700, 500);
    QVERIFY(LoadFirstBatch(&page));
    page.show();
    QApplication::processEvents();
    QTableWidget* table = TableOf(&page);
    // Columns 1 and 2 both show the same text, here checked on one of the repeated rows.
    QCOMPARE(table->item(1, 1)->text(), table->item(1, 2)->text());
    ClickBox(CellOf(&page, 1)->GetCheckBox());
    QVERIFY(bookmarks.at(0).bIsChecked);
    QVERIFY(!bookmarks.at(1).bIsChecked);
    QCOMPARE(page.HeaderCheckBox()->checkState(), Qt::PartiallyChecked);
}

void TestDetailPages::callLog_showsKindsDurationsAndNames_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0u << "incoming";
    QTest::newRow("1") << 1u << "outgoing";
    QTest::newRow("9") << 9u << "outgoing";
    QTest::newRow("17") << 17u << "outgoing facetime";
    QTest::newRow("64") << 64u << "incoming facetime missed";
    QTest::newRow("65") << 65u << "incoming missed";
    // The last three rows check that a type without a known text falls back to "unknown" and does
    // not borrow the text of a nearby number.
    QTest::newRow("2") << 2u << "unknown";
    QTest::newRow("10") << 10u << "unknown";
    QTest::newRow("66") << 66u << "unknown";
}

void TestDetailPages::callLog_showsKindsDurationsAndNames()
{
    QFETCH(quint32, type);
    QFETCH(QString, text);
    QList<CALL_LOG_SESSION> calls = {MakeCall(0), MakeCall(1)};
    calls[0].nCallType = type;
    calls[0].strDuration = "01:02:05";
    calls[1].strName.clear();
    CallLogView page(1, &calls, m_pArea.get());
    QTableWidget* table = TableOf(&page);
    // The header is 40 high on a fresh page and 36 once rows are loaded, so this has to be read
    // before the load.
    QCOMPARE(table->horizontalHeader()->height(), 40);
    QVERIFY(LoadFirstBatch(&page));
    QCOMPARE(table->item(0, 5)->text(), text);
    QCOMPARE(table->item(0, 6)->text(), QString("01:02:05"));
    QCOMPARE(table->item(0, 1)->text(), QString("1000"));
    QCOMPARE(table->item(0, 3)->toolTip(), QString("5550000"));
    // An empty name and an empty duration each have their own replacement text, seen on the second
    // call.
    QCOMPARE(table->item(1, 2)->text(), QString("unknown"));
    QCOMPARE(table->item(1, 6)->text(), QString("0S"));
    QCOMPARE(table->horizontalHeader()->height(), 36);
    QCOMPARE(table->columnWidth(4), 130);
}

void TestDetailPages::contact_showsCompanyAsItIsAndTheFirstNumber()
{
    LoadMixedDevice();
    QList<CONTACT_INFO>* contacts = &CGlobalData::GetInstance()->m_addressBook.m_obLContacts;
    ContactView page(0, contacts, m_pArea.get());
    QVERIFY(LoadFirstBatch(&page));
    QTableWidget* table = TableOf(&page);
    // Rows are found by name, since the test does not rely on the order in which the device's
    // contacts were loaded. A contact's row equals its index in the list.
    QMap<QString, int> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows.insert(contacts->at(row).strName, row);
    QVERIFY(rows.contains("Ann Lee") && rows.contains("Zhang Wei") && rows.contains("Bob"));

    // Non-ASCII company shown as the device gave it, only the first number, and "Unknown".
    QCOMPARE(table->item(rows["Zhang Wei"], 4)->text(), QString::fromUtf8("北风贸易 Ünï"));
    QCOMPARE(ShownTip(table->item(rows["Zhang Wei"], 4)->toolTip()), QString::fromUtf8("北风贸易 Ünï"));
    QCOMPARE(table->item(rows["Ann Lee"], 5)->text(), QString("+15550101"));
    QCOMPARE(table->item(rows["Bob"], 4)->text(), QString("Unknown"));
    // The replacement text is not device data, so it gets no tool tip.
    QCOMPARE(table->item(rows["Bob"], 4)->toolTip(), QString());
    QCOMPARE(table->item(rows["Bob"], 6)->text(), QString());
    QVERIFY(!table->item(rows["Bob"], 1));
    QVERIFY(!table->item(rows["Ann Lee"], 3)->icon().isNull());

    // A number with white space around it shows without it; a contact with none shows nothing.
    QList<CONTACT_INFO> edge = {MakeContact(0), MakeContact(1)};
    edge[0].obLNumbers = {"\t123\n", "456"};
    edge[1].obLNumbers.clear();
    // Far too wide for the column, so the cell must end in an ellipsis (U+2026) while the tool tip
    // keeps the whole name.
    edge[1].strName = QString(40, QChar('W'));
    ContactView edgePage(1, &edge, m_pArea.get());
    QVERIFY(LoadFirstBatch(&edgePage));
    QCOMPARE(TableOf(&edgePage)->item(0, 5)->text(), QString("123"));
    QCOMPARE(TableOf(&edgePage)->item(1, 5)->text(), QString());
    QVERIFY(TableOf(&edgePage)->item(1, 3)->text().endsWith(QChar(0x2026)));
    QCOMPARE(TableOf(&edgePage)->item(1, 3)->toolTip(), edge[1].strName);
}

void TestDetailPages::calendar_showsTextsAndTheClickedTitle()
{
    QList<CALENDAR> events = {MakeEvent(0), MakeEvent(1)};
    events[1].strTitle = "A rather long title for the detail column";
    events[1].strLocation = "Hall";
    CallendarView page(1, &events, m_pArea.get());
    page.resize(700, 500);
    QVERIFY(LoadFirstBatch(&page));
    page.show();
    QApplication::processEvents();
    QTableWidget* table = TableOf(&page);
    QLabel* title = page.findChild<QLabel*>("label_2");
    BRLabel* bubble = page.findChild<BRLabel*>("label_4");
    QCOMPARE(page.findChild<QLabel*>("label")->text(), QString("Title: "));
    QCOMPARE(page.findChild<QLabel*>("label_3")->text(), QString("Note: "));
    // The detail pane already shows the first event after loading, before any click.
    QCOMPARE(bubble->text(), QString("Event 0"));
    QCOMPARE(table->item(0, 4)->text(), QString("unknown"));

    QSignalSpy reports(&page, &CDetailTablePage::checkCheckSignal);
    ClickCell(table, 1, 3);
    QVERIFY(title->text().endsWith(QChar(0x2026)));
    // The bubble holds the whole title, broken into lines.
    QCOMPARE(bubble->text().remove('\n').remove(' '), QString(events[1].strTitle).remove(' '));
    QCOMPARE(reports.count(), 0);
    QVERIFY(events[1].bIsChecked);

    ClickBox(CellOf(&page, 1)->GetCheckBox());
    QCOMPARE(reports.count(), 1);
    // One of two events is now cleared, hence the partial state 1. The click on the text column
    // before it sent nothing.
    QCOMPARE(reports.last().at(0).toInt(), 1);
    QVERIFY(!events[1].bIsChecked);
}

void TestDetailPages::calendar_changeStrBreaksLongTexts()
{
    QString empty;
    QCOMPARE(ChangeStr(empty, 300), QString());
    QString shortText = "Lunch";
    QCOMPARE(ChangeStr(shortText, 300), shortText);
    // 300 characters, wide enough for several lines.
    QString longText = QString("word ").repeated(60);
    const QString broken = ChangeStr(longText, 300);
    QVERIFY(broken.contains('\n'));
    // Breaking may add newlines but must not drop or trim anything, not even a blank at the end of
    // a line.
    QCOMPARE(QString(broken).remove('\n'), longText);
    // The widths below only mean something if this is the font ChangeStr measures with; a change
    // of font there has to be made here too.
    QFont font("Segoe UI", 9);
    const QFontMetrics metrics(font);
    const QStringList lines = broken.split('\n');
    // The last line is left out because it holds the rest and may be of any width.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        // Each full line is the shortest run past 392 pixels.
        QVERIFY(metrics.horizontalAdvance(lines.at(i)) > 392);
        // Without its last character the line still fits, so the break comes at the first
        // character that passes the limit and not later.
        QVERIFY(metrics.horizontalAdvance(lines.at(i).chopped(1)) <= 392);
    }
}

void TestDetailPages::calendar_tipShowsTheHoveredCellLiterally()
{
    QList<CALENDAR> events = {MakeEvent(0), MakeEvent(1)};
    events[1].strLocation = "<b>Hall</b> &amp; yard";
    // Made without a parent, because the test waits for the page's own window to be exposed and
    // asks for a tool tip on it.
    CallendarView page(1, &events, nullptr);
    page.resize(700, 500);
    QVERIFY(LoadFirstBatch(&page));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTableWidget* table = TableOf(&page);
    const QRect cell = table->visualItemRect(table->item(1, 3));
    // The real cursor is moved as well, so the event's position and QCursor::pos() name the same
    // cell whichever of them is used.
    QCursor::setPos(table->viewport()->mapToGlobal(cell.center()));
    QHelpEvent tip(QEvent::ToolTip, page.mapFromGlobal(QCursor::pos()), QCursor::pos());
    QVERIFY(QApplication::sendEvent(&page, &tip));
    QTRY_VERIFY(QToolTip::isVisible());
    // The text has both tags and "&amp;" in it. If it went into the tip unescaped, rendering would
    // drop the tags and turn "&amp;" into "&", and the comparison would fail.
    QCOMPARE(ShownTip(QToolTip::text()), events[1].strLocation);
    // The tip is a window of its own and would otherwise stay open into the next test.
    QToolTip::hideText();
}

void TestDetailPages::cookie_showsNameDatesAndFullSizes()
{
    QList<STSafariCookieData> cookies = {MakeCookie(0), MakeCookie(1)};
    cookies[0].strNamePart1 = ".a.example";
    // A "%2" inside the data would be replaced if the name were put together with chained
    // QString::arg calls; it has to come through unchanged.
    cookies[0].strNamePart2 = "%2";
    cookies[0].strNamePart3 = "/";
    // Above 2147483647, the largest signed 32-bit value, so a size passed through an int would
    // show as negative.
    cookies[0].nSize = 4000000000u;
    cookies[0].strCreated = "2023-03-08 20:28:20";
    cookies[1].nSize = 1024;
    SafariCookie page(1, &cookies, m_pArea.get());
    QTableWidget* table = TableOf(&page);
    // The date columns are 100 wide before the load and 150 after it, so this check has to stand
    // before LoadFirstBatch.
    QCOMPARE(table->columnWidth(2), 100);
    QVERIFY(LoadFirstBatch(&page));
    QVERIFY(table->isColumnHidden(0));
    QVERIFY(!table->isColumnHidden(1));
    QCOMPARE(table->item(0, 1)->text(), QString(".a.example%2/"));
    QCOMPARE(table->item(0, 1)->toolTip(), QString(".a.example%2/"));
    QCOMPARE(table->item(0, 2)->text(), QString("2023-03-08 20:28:20"));
    QCOMPARE(table->item(0, 4)->text(), QString("4000000000 B"));
    QCOMPARE(table->item(1, 4)->text(), QString("1024 B"));
    QCOMPARE(table->columnWidth(2), 150);
    QCOMPARE(table->columnWidth(3), 150);
}

void TestDetailPages::cache_unfoldsSitesAndShowsFullSizes()
{
    QList<STSafariCacheSession> sites = {MakeSite(0), MakeSite(1), MakeSite(2)};
    // The second size is the largest unsigned 32-bit value. With two, no and one items the sites
    // stand at rows 0, 3 and 4, and the last item at row 5, which gives six rows.
    sites[0].obLCacheData = {STCacheData{100, "a.png"}, STCacheData{4294967295u, "b.css"}};
    sites[0].nSize = 3000000000u;
    sites[1].obLCacheData.clear();
    SafariCache page(1, &sites, m_pArea.get());
    page.resize(700, 500);
    QVERIFY(LoadFirstBatch(&page));
    page.show();
    QApplication::processEvents();
    QTableWidget* table = TableOf(&page);
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(page.FindInsertCachesPageHeaderRowNo(1), 3);
    QCOMPARE(page.FindInsertCachesPageHeaderRowNo(2), 4);
    // Row 1 is an item of the first site, so it has no site number and the lookup answers -1.
    QCOMPARE(page.FindCachesPageAccordingToRowNo(1), -1);
    QCOMPARE(table->item(0, 3)->text(), QString("2"));
    // The site shows its own nSize, not the sum of its items, which would be larger here.
    QCOMPARE(table->item(0, 4)->text(), QString("3000000000 B"));
    QVERIFY(table->isRowHidden(1) && table->isRowHidden(2));

    QSignalSpy reports(&page, &CDetailTablePage::checkCheckSignal);
    // The first click on a site's text unhides its item rows. Column 1 keeps the fold state as
    // text, "1" for open and "0" for folded, so it must stay in step with the hidden rows.
    ClickCell(table, 0, 2);
    QVERIFY(!table->isRowHidden(1) && !table->isRowHidden(2));
    QCOMPARE(table->item(2, 2)->text(), QString("b.css"));
    QCOMPARE(table->item(2, 4)->text(), QString("4294967295 B"));
    QCOMPARE(table->item(0, 1)->text(), QString("1"));
    ClickCell(table, 0, 4);
    QVERIFY(table->isRowHidden(1) && table->isRowHidden(2));
    QCOMPARE(table->item(0, 1)->text(), QString("0"));
    // A site without items only flips its fold state; a sub row does nothing.
    ClickCell(table, 3, 2);
    QCOMPARE(table->item(3, 1)->text(), QString("1"));
    QCOMPARE(reports.count(), 0);
    QVERIFY(sites[0].bIsChecked && sites[1].bIsChecked);

    // Row 3 is site 1, which shows that the page turns the row back into a site before it writes
    // the flag.
    ClickBox(CellOf(&page, 3)->GetCheckBox());
    QVERIFY(!sites[1].bIsChecked);
    QCOMPARE(reports.last().at(0).toInt(), 1);
}

void TestDetailPages::deviceMarkup_showsLiterally()
{
    LoadMixedDevice();
    CGlobalData* store = CGlobalData::GetInstance();
    struct SExpected
    {
        QWidget* pPage;
        QString strText;
    };
    auto* contacts = new ContactView(1, &store->m_addressBook.m_obLContacts, m_pArea.get());
    auto* calls = new CallLogView(1, &store->m_obLCallLogSession, m_pArea.get());
    auto* cookies = new SafariCookie(1, &store->m_obLSafariCookie, m_pArea.get());
    auto* history = new SafariHistory(1, &store->m_obLSafariHistory, m_pArea.get());
    auto* bookmarks = new BookMarkView(0, &store->m_obLBookMark, m_pArea.get());
    auto* cache = new SafariCache(1, &store->m_obLSafariCache, m_pArea.get());
    for (CDetailTablePage* page :
         std::initializer_list<CDetailTablePage*>{contacts, calls, cookies, history, bookmarks, cache})
        QVERIFY(LoadFirstBatch(page));
    // The cache's items show once their site is unfolded.
    QTableWidget* cacheTable = TableOf(cache);
    for (int row = 0; row < cacheTable->rowCount(); ++row) {
        // The signal is emitted by hand because these pages are never shown, so there is no
        // laid-out cell to click.
        if (cacheTable->item(row, 2) && cacheTable->item(row, 2)->text() == "big.example")
            emit cacheTable->itemClicked(cacheTable->item(row, 2));
    }
    const std::vector<SExpected> expected = {{contacts, "<b>Bold</b>"},
                                             {contacts, "<i>Acme</i> &amp; Co"},
                                             {calls, "<b>888</b>"},
                                             {cookies, "<b>big</b>.example/huge"},
                                             {history, "<b>Markup</b> &amp; page"},
                                             {bookmarks, "<b>Old</b>"},
                                             {cache, "<b>blob</b>"},
                                             {cache, "4294967295 B"},
                                             {cache, "3000000000 B"},
                                             {cookies, "4000000000 B"}};
    for (const SExpected& entry : expected) {
        QTableWidget* table = TableOf(entry.pPage);
        bool found = false;
        for (int row = 0; row < table->rowCount() && !found; ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                // Items draw their text as it is; the tool tip (the whole text where the item
                // shows it elided) must render to it too.
                const QTableWidgetItem* item = table->item(row, column);
                // Either place may hold the whole text. An elided item fails the first comparison
                // but can pass by its tool tip, provided the markup was escaped there.
                if (item && (item->text() == entry.strText || ShownTip(item->toolTip()) == entry.strText))
                    found = true;
            }
        }
        QVERIFY2(found, qPrintable(entry.strText));
    }

    // The calendar's labels and the memo tiles show device texts as plain text.
    CallendarView calendar(1, &store->m_obLCalendarInfo, m_pArea.get());
    QVERIFY(LoadFirstBatch(&calendar));
    QTableWidget* table = TableOf(&calendar);
    int party = -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        // The row is searched by its literal title, so this also proves that the table kept the
        // markup as text.
        if (table->item(row, 2) && table->item(row, 2)->text() == "<b>Party</b> & <i>cake</i>")
            party = row;
    }
    QVERIFY(party >= 0);
    table->setCurrentCell(party, 3);
    // Fills the detail labels without a click, since the page is not shown; the current cell is
    // set first, as a click would do.
    QMetaObject::invokeMethod(&calendar, "UpdateDetailForClicked", Q_ARG(int, party), Q_ARG(int, 3));
    for (QLabel* label : {calendar.findChild<QLabel*>("label_2"),
                          static_cast<QLabel*>(calendar.findChild<BRLabel*>("label_4"))}) {
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Only the start is compared, because one label may be elided and the other is broken into
        // lines.
        QVERIFY(label->text().startsWith("<b>"));
    }
    CommomImgCtrlLabel shown("", "<b>Old</b> memo");
    QLabel* name = shown.findChild<QLabel*>("labelName");
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(ShownTip(name->toolTip()), QString("<b>Old</b> memo"));
    CommonImgCtrl tile("", "0", "<b>", true, false, 0, "<b>");
    QLabel* boxText = tile.findChild<QLabel*>("labelText");
    QVERIFY(boxText);
    // A QLabel guesses its format from the text by default and would render "<b>" as markup, so
    // plain text has to be set explicitly.
    QCOMPARE(boxText->textFormat(), Qt::PlainText);
    QCOMPARE(boxText->text(), QString("<b>"));
}

void TestDetailPages::voiceMemos_laysTilesFiveToARow_data()
{
    QTest::addColumn<int>("memos");
    QTest::addColumn<int>("rows");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one full row") << 5 << 1;
    QTest::newRow("a second row") << 6 << 2;
}

void TestDetailPages::voiceMemos_laysTilesFiveToARow()
{
    QFETCH(int, memos);
    QFETCH(int, rows);
    QList<VOICEMEMO> list;
    for (int i = 0; i < memos; ++i)
        list.append(VOICEMEMO{QString("Memo %1").arg(i), QString(), 0, 0, i % 2 == 0, true});
    // The erase type decides the tile class: 1 gives tiles with a check box, 0 gives tiles that
    // only show the memo.
    for (int eraseType : {0, 1}) {
        VoiceMemos page(eraseType, &list, m_pArea.get());
        page.resize(700, 500);
        page.ShowAllVoiceMemo();
        QTableWidget* table = TableOf(&page);
        QCOMPARE(table->rowCount(), rows);
        int tiles = 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                QWidget* tile = table->cellWidget(r, c);
                if (!tile)
                    continue;
                ++tiles;
                QCOMPARE(tile->inherits("CommonImgCtrl"), eraseType == 1);
                QCOMPARE(tile->inherits("CommomImgCtrlLabel"), eraseType == 0);
            }
        }
        QCOMPARE(tiles, memos);
        // The sixth memo opens the second row and the cell next to it stays empty.
        if (memos == 6)
            QVERIFY(table->cellWidget(1, 0) && !table->cellWidget(1, 1));
        // Showing the memos has to record what was shown, so the page does not see a change
        // straight afterwards.
        QVERIFY(!page.DataIsChange());
    }
}

void TestDetailPages::voiceMemos_selectableTilesReportTheState()
{
    QList<VOICEMEMO> list;
    for (int i = 0; i < 3; ++i)
        list.append(VOICEMEMO{QString("Memo %1").arg(i), QString(), 0, 0, false, true});
    VoiceMemos page(1, &list, m_pArea.get());
    // text-signature: wired as the scan result wires its pages, by the signatures it names.
    QVERIFY(QObject::connect(&page, SIGNAL(checkCheckSignal(int)), &m_scanResult,
                             SLOT(synchronizeVoiceMemoCheckSlot(int))));
    QVERIFY(QObject::connect(&m_scanResult, SIGNAL(checkBoxChangeVoiceMemoSignal(bool)), &page,
                             SLOT(receiveLeftCheckBoxState(bool))));
    page.resize(700, 500);
    page.ShowAllVoiceMemo();
    page.show();
    QApplication::processEvents();
    QTableWidget* table = TableOf(&page);
    // Looks the tile up anew on each call. A rebuild may replace the tiles, so a kept pointer
    // could not be used after LoadChangedData.
    auto tile = [table](int c) { return qobject_cast<CommonImgCtrl*>(table->cellWidget(0, c)); };
    QCOMPARE(tile(0)->GetCheckBoxState(), int(Qt::Checked));

    ClickBox(tile(0)->findChild<BRStyleCheckBoxDH*>("checkBox"));
    QCOMPARE(m_scanResult.Report("VoiceMemo").nLastState, 1);
    ClickBox(tile(1)->findChild<BRStyleCheckBoxDH*>("checkBox"));
    ClickBox(tile(2)->findChild<BRStyleCheckBoxDH*>("checkBox"));
    QCOMPARE(m_scanResult.Report("VoiceMemo").nLastState, 0);
    m_scanResult.SetCategoryBox("VoiceMemo", true);
    // The memo page answers the category box with its new state, which the table pages do not.
    QCOMPARE(m_scanResult.Report("VoiceMemo").nLastState, 2);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(tile(c)->GetCheckBoxState(), int(Qt::Checked));
    // Memos are erased as a kind: no record is written.
    QVERIFY(list.at(0).bIsChecked && list.at(1).bIsChecked);

    // A rebuild after the list changed brings every tile back checked.
    ClickBox(tile(0)->findChild<BRStyleCheckBoxDH*>("checkBox"));
    list.append(VOICEMEMO{"Memo 3", QString(), 0, 0, false, true});
    // The page compares with what it last showed, so appending to the shared list is enough to be
    // noticed.
    QVERIFY(page.DataIsChange());
    page.LoadChangedData();
    QCOMPARE(tile(0)->GetCheckBoxState(), int(Qt::Checked));
    // The new memo becomes the fourth tile of the first row, and a tile's ID is the memo's name.
    QCOMPARE(tile(3)->getVideoId(), QString("Memo 3"));
}

void TestDetailPages::voiceMemos_menuAndCategoryBoxWaitForTheScan()
{
    QList<VOICEMEMO> list = {VOICEMEMO{"Idea", QString(), 0, 0, true, true}};
    VoiceMemos page(0, &list, m_pArea.get());
    page.resize(700, 500);
    page.ShowAllVoiceMemo();
    QSignalSpy reports(&page, &VoiceMemos::checkCheckSignal);
    QList<QAction*> actions = page.Menu()->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QString("Check All"));
    QCOMPARE(actions.at(1)->text(), QString("Uncheck All"));

    // While the scan runs, the menu action, the category box and the opening of the menu each have
    // to do nothing.
    ScanIsOverFlag = false;
    actions.at(0)->trigger();
    QMetaObject::invokeMethod(&page, "receiveLeftCheckBoxState", Q_ARG(bool, false));
    QMetaObject::invokeMethod(&page, "ShowMenu");
    QCOMPARE(reports.count(), 0);
    QVERIFY(!page.Menu()->isVisible());

    ScanIsOverFlag = true;
    // The actions report even with erase type 0, where the tiles have no boxes: 0 for "Uncheck
    // All" and 2 for "Check All".
    actions.at(1)->trigger();
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.last().at(0).toInt(), 0);
    actions.at(0)->trigger();
    QCOMPARE(reports.last().at(0).toInt(), 2);

    // An empty list answers nothing.
    QList<VOICEMEMO> none;
    VoiceMemos empty(1, &none, m_pArea.get());
    QSignalSpy silent(&empty, &VoiceMemos::checkCheckSignal);
    empty.ShowAllVoiceMemo();
    // Differs from the table pages, which report 2 when their header box is clicked over an empty
    // list.
    empty.Menu()->actions().at(0)->trigger();
    QCOMPARE(silent.count(), 0);
}

void TestDetailPages::voiceMemoTiles_showNameAndDeleteMark()
{
    // The build installs the delete mark under the program folder.
    QVERIFY(QFile::exists(QStringLiteral(VOREL_BUILT_PROGRAM_DIR) + "/skin/default/ScanResult/delete.png"));
    // DeleteMarkPath is expected to lead into the temporary bundle, so the picture is copied there
    // before a tile asks for it.
    QVERIFY(m_bundle.CopyFile(QStringLiteral(VOREL_BUILT_PROGRAM_DIR) + "/skin/default/ScanResult/delete.png",
                              "MacOS/skin/default/ScanResult/delete.png"));
    const QString picture = CommonTools::GetGSkinImagePath() + "default_audio.png";
    QVERIFY(QFile::exists(picture));

    CommonImgCtrl deleted(picture, "1", "Idea", false, true, 4, "key");
    QCOMPARE(deleted.findChild<BRDrawLabel*>("labelDel")->GetImagePath(), CommonImgCtrl::DeleteMarkPath());
    QVERIFY(!QPixmap(CommonImgCtrl::DeleteMarkPath()).isNull());
    QCOMPARE(deleted.findChild<BRDrawLabel*>("label")->GetImagePath(), picture);
    QCOMPARE(deleted.GetCheckBoxState(), int(Qt::Unchecked));
    QCOMPARE(deleted.GetIndex(), 4);
    // Only the exact text "1" marks a memo as deleted; "0", an empty text and "true" leave both
    // picture labels without a path.
    for (const QString& flag : {QString("0"), QString(), QString("true")}) {
        CommonImgCtrl kept(picture, flag, "Idea", true, false, 0, "key");
        QCOMPARE(kept.findChild<BRDrawLabel*>("labelDel")->GetImagePath(), QString());
        QCOMPARE(kept.findChild<BRDrawLabel*>("label")->GetImagePath(), QString());
    }

    // Names are shortened to 70 (selectable) and 100 pixels (display only), tool tip whole.
    const QString longName = "A very long voice memo name that cannot fit";
    CommonImgCtrl selectable(picture, "0", longName, true, true, 0, "key");
    QVERIFY(selectable.findChild<QLabel*>("labelText")->text().endsWith(QChar(0x2026)));
    // The label shows the shortened name, but the tile still returns the whole one.
    QCOMPARE(selectable.GetCheckBoxText(), longName);
    CommomImgCtrlLabel shown(picture, longName);
    QLabel* name = shown.findChild<QLabel*>("labelName");
    QVERIFY(name->text().endsWith(QChar(0x2026)));
    QCOMPARE(name->toolTip(), longName);
    CommomImgCtrlLabel shortShown(picture, "Idea");
    QCOMPARE(shortShown.findChild<QLabel*>("labelName")->text(), QString("Idea"));

    // Only a user click reports.
    QSignalSpy clicks(&selectable, &CommonImgCtrl::signalVideoIsChecked);
    // Setting the state from code must stay silent, or a page that updates its tiles would get a
    // report back from each of them. It also leaves the box unchecked, so the click below reports
    // true.
    selectable.SetCheckBoxState(false);
    QCOMPARE(clicks.count(), 0);
    selectable.show();
    QApplication::processEvents();
    ClickBox(selectable.findChild<BRStyleCheckBoxDH*>("checkBox"));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.last().at(0).toString(), QString("key"));
    QCOMPARE(clicks.last().at(1).toBool(), true);
}

void TestDetailPages::scanningData_animatesAndShowsTheNoDataPicture()
{
    // The address the feedback link opens is read from this application property, so the test sets
    // its own.
    qApp->setProperty("SupportURL", "https://support.example/feedback");
    // Records opened addresses, so the link at the end can be checked by what was requested.
    OpenedUrlRecorder urls;
    ScanningData placeholder(m_pArea.get());
    placeholder.resize(683, 488);
    placeholder.show();
    QApplication::processEvents();
    QWidget* text = placeholder.findChild<QWidget*>("widget");
    QLabel* picture = placeholder.findChild<QLabel*>("labelImageMax");
    QLabel* desc = placeholder.findChild<QLabel*>("labelDesc");
    QCOMPARE(placeholder.findChild<QLabel*>("labelTitle")->text(), QString("No data scanned"));
    QVERIFY(
        desc->text().contains("No data scanned? Please confirm your device can be backed up via Itunes. If "
                              "so, please <a href=\"feedback\">"));
    QVERIFY(desc->text().contains("color:#2990ff; \">check here</span></a> to help us improve.</p>"));
    // isVisibleTo asks relative to the placeholder. Its parent area is never shown in this test,
    // so isVisible would be false whatever the page does.
    QVERIFY(text->isVisibleTo(&placeholder));

    // The animation hides the explanation text even though the second argument is 1; that text
    // belongs to the still picture.
    placeholder.Start(CommonTools::GetGSkinImagePath() + "erase_scanning_data.gif", 1);
    QVERIFY(placeholder.Movie() && placeholder.Movie()->isValid());
    QCOMPARE(placeholder.Movie()->state(), QMovie::Running);
    QCOMPARE(picture->movie(), placeholder.Movie());
    QVERIFY(!text->isVisibleTo(&placeholder));

    placeholder.Stop();
    QCOMPARE(placeholder.Movie()->state(), QMovie::NotRunning);
    // With a still picture the second argument decides whether the text is shown: 1 shows it and 0
    // hides it.
    placeholder.SetImage(CommonTools::GetGSkinImagePath() + "erase_scanning_no_data.png", 1);
    QVERIFY(text->isVisibleTo(&placeholder));
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    placeholder.SetImage(CommonTools::GetGSkinImagePath() + "erase_scanning_no_data.png", 0);
    QVERIFY(!text->isVisibleTo(&placeholder));
    placeholder.SetImage(CommonTools::GetGSkinImagePath() + "erase_scanning_no_data.png", 1);
    // Unlike Start, Restart leaves the text as it was, so it is still visible from the SetImage
    // call before.
    placeholder.Restart(CommonTools::GetGSkinImagePath() + "erase_scanning_data.gif");
    QVERIFY(text->isVisibleTo(&placeholder));

    // The link opens the feedback form, without details, whatever its text.
    emit desc->linkActivated("anything");
    QCOMPARE(urls.Urls(), QList<QUrl>({QUrl("https://support.example/feedback")}));
}

// Creates the QApplication that the widgets need and runs the slots. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestDetailPages)
#include "tst_detailpages.moc"
