#pragma once

#include <array>
#include <functional>

#include <QList>
#include <QString>

#include "BRScanResultView.h"
#include "ControllerTypes.h"
#include "ModelIndex.h"

class CController;
class CStrangeCheckbox;
class CTaskCallback;
class QWidget;

// One data kind of the selective erase modules, written once: its category row on the scan
// result, its box and what a click on it selects, how it is counted, loaded, kept by the mode and
// cleared, its detail page, and how it is erased: its key in the erase kind map, its place in each
// module's posting order, its post, its picture on the erasing page and the signal that page waits
// for. The scan result, the posting (SelectiveErasePosting), the erasing page (DeviceRestartView)
// and its grid (CEraseDataWid) walk the table of these: a new kind is one entry here, plus its
// loader and erase task in the engine. The per-account WeChat rows and pages are the screen's
// own, around the two WeChat kinds. GUI thread only, like the screen.
struct CScanResultKind
{
    using View = BRScanResultView;

    // When a click on the kind's box counts.
    enum ClickRule
    {
        eClickAnyTime,
        eClickAfterScan,
        eClickAfterScanKeepChecked, // until the scan is over the box is set back to checked
    };

    // The tree row: a fixed key (column 3, never shown), the name, the box picture's stem, and
    // the row's place in the tree of each mode (0 deleted, 1 existing records; -1: no row).
    struct Row
    {
        const char* pKey;
        const char* pName;
        const char* pStem;
        std::array<int, 2> placeIn;
    };

    // The box, the slot its click reaches, when that counts, what it marks (null: the box alone is
    // the selection), the signal that tells the detail page and the slot that hears the page.
    struct Box
    {
        CStrangeCheckbox* View::*pBox;
        void (View::*clickSlot)(bool);
        ClickRule eClickRule;
        void (*mark)(View&, bool);
        void (View::*signal)(bool);
        void (View::*syncSlot)(int); // null: the page reports with its account
    };

    // How many records the row shows (null: the WeChat rows, counted per account) and the loaded
    // flag of the load that brings the kind's records, after which they are the screen's to count.
    struct Count
    {
        int (*count)(const View&);
        bool View::*pLoaded;
    };

    // The detail page: the one made (null until then), forgetting it, making it on first
    // opening, whether the row opens it (null: when it counts records) and the log marker.
    struct Page
    {
        QWidget* (*made)(const View&);
        void (*forget)(View&);
        QWidget* (*open)(View&, const CScanResultKind&);
        bool (*opens)(const View&);
        const char* pMarker;
    };

    // The kind's load, when it has one of its own: its place in each module's posting order
    // (0 deleted files, 1 private data), the engine's finish signal and our slot, the task, the
    // intake (the records it adds) and the attachment kind the private screen then makes a
    // page for. The debug tag is written with the running total; null: none.
    // A store list the intake filters by the mode, filtered beside the GUI thread first: taken
    // out of the store, filtered on a pool thread, then put back, or freed when the result was
    // dropped meanwhile.
    struct Aside
    {
        std::function<void()> work;    // on the pool thread
        std::function<void()> putBack; // GUI thread
        std::function<void()> drop;    // GUI thread
    };

    // ... and, for a kind whose store list is that large, the filter taken aside (null: the
    // intake filters it itself), given whether the deleted records are kept.
    struct Load
    {
        std::array<int, 2> placeIn;
        void (CTaskCallback::*finished)();
        void (View::*finishedSlot)();
        void (*post)(CController*, ERASE_TYPE);
        int (*take)(View&);
        const CScanResultKind* (*attachment)();
        const char* pTag;
        Aside (*keepAside)(View&, bool bDeleted);
    };

    // The kind's erase: the key the erase kind map, the erasing page's grid and the run's report
    // know it by, its name and picture in that grid (its name in the report too), its place in
    // each module's posting order (0 deleted files, 1 private data; -1: not erased there), whether
    // only a ticked box posts it, the post of its chosen records (true: a task went out), the
    // engine's erase kind, and the signal that reports it erased, which the erasing page awaits
    // whenever the kind was posted.
    struct Erase
    {
        const char* pKey;
        const char* pGridName;
        const char* pGridPicture;
        std::array<int, 2> placeIn;
        bool bByBox;
        bool (*post)(View&, bool bDeleted);
        ENEraseKind eKind;
        void (CTaskCallback::*done)();
    };

    DataType eType;
    Row row;
    Box box;
    Count count;
    Page page;
    Load load;
    Erase erase;
    // Empties the kind's lists when the result is dropped; null: nothing of its own.
    void (*clear)(View&);
    // Keeps the records whose deleted flag is the given one; null: the kind is not filtered.
    void (*keep)(View&, bool);
    // Fills the screen's own list of the kind from the store; null: the page reads the store.
    void (*convert)(View&);

    // Every kind, in the order a row's key is matched against them.
    static const QList<const CScanResultKind*>& All();
    static const CScanResultKind* OfType(DataType eType);
    static const CScanResultKind* OfBox(CStrangeCheckbox* View::*pBox);
    // By the erase side: the engine's erase kind, the key of the erase kind map; null: no kind.
    static const CScanResultKind* OfEraseKind(int nEraseKind);
    static const CScanResultKind* OfEraseKey(const QString& strKey);
    // The rows of a mode in tree order; the loads and the erases of a module in posting order.
    static QList<const CScanResultKind*> RowsOf(int nScanType);
    static QList<const CScanResultKind*> LoadsOf(ModelIndex index);
    static QList<const CScanResultKind*> ErasesOf(ModelIndex index);

    // The WeChat selection of one account (0: the first), kept in the account's own lists.
    static void MarkWechatAccount(int nAccount, bool checked);
    static void MarkWechatAttachments(View& view, int nAccount, bool checked);

private:
    // A member, so that its entries may name the screen's private slots.
    static const CScanResultKind s_kinds[];
};
