#pragma once

#include <initializer_list>
#include <memory>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "CTurnSlices.h"
#include "IDetailRecordList.h"

class BRStyleCheckBoxDH;
class BRStyleTabelWidgetCheckBox;
class QTableWidget;
class QTableWidgetItem;

// The contract every detail table page of the scan result keeps: a check column (0), a hidden
// key column (1), a header select box, rows built at most 51 at a time as the user scrolls,
// and a selection kept in step in the records, the row cells, the header box and (through
// checkCheckSignal and receiveLeftCheckBoxState) the scan result's category box, which the scan
// result connects to them. A page says where it departs from the pattern in its Traits and builds
// its own rows; the chat pages open a row from
// OtherColumnClicked, override a slot where their rules differ further, and give lists that are
// no QList of records through an IDetailRecordList of their own. The first batch is built a few
// rows per event-loop turn, so opening a page never holds the window long; anything the user does
// on the table first completes it. GUI thread only.
class CDetailTablePage : public QWidget
{
    Q_OBJECT

public:
    enum HeaderBox
    {
        eHeaderBoxByEraseType, // hidden for erase type 0, shown otherwise
        eHeaderBoxHidden,      // made but never shown
        eHeaderBoxNone         // not made at all
    };

    struct Traits
    {
        // The header box's first state when the list is empty (a missing list gives checked).
        bool bEmptyListChecked = false;
        // The check column is hidden whatever the erase type.
        bool bCheckColumnAlwaysHidden = false;
        HeaderBox eHeaderBox = eHeaderBoxByEraseType;
        // A check cell's click writes its record and recomputes the header state.
        bool bCellsCheckRows = true;
        // The table's cellClicked reaches isCheckedRow.
        bool bTableClicksCheckRows = true;
        // While the scan runs a clicked check cell is set back to checked.
        bool bKeepCheckedWhileScanning = false;
        // The category box is ignored until the scan is over, and answered with the new state.
        bool bSelectAllAfterScan = false;
    };

    ~CDetailTablePage() override;

    // Sets the row count and starts building the first batch of rows, which FirstBatchLoaded
    // follows; the scan result calls it once, right after making the page.
    virtual void LoadStartData();
    // Whether rows of the first batch are still to be built.
    bool FirstLoadPending() const { return m_bFirstLoadPending; }
    // Builds the rest of the first batch at once.
    void FinishFirstLoad();
    // Deletes up to nCells of the table's cell widgets, so a page dropped from the screen is
    // freed a bite at a time; whether some remain. The page must be off the screen, as its rows
    // are left without their cells.
    bool ReleaseCellWidgets(int nCells);

    int EraseType() const { return m_nEraseType; }
    BRStyleCheckBoxDH* HeaderCheckBox() const { return m_pHeaderCheckBox; }

    // 2 when every one of total is checked, 0 when every one is unchecked, else 1.
    static Qt::CheckState HeaderState(int checked, int unchecked, int total);

    // Rows are built in batches of at most this many.
    static constexpr int kBatchRows = 51;

signals:
    void checkCheckSignal(int state);

public slots:
    // The scan result's category box was clicked: selects or clears every record.
    virtual void receiveLeftCheckBoxState(bool checked);

protected slots:
    virtual void headerClicked_Slot(bool checked);
    virtual void isCheckedRow(int row, int column);
    virtual void LoadData(int value);

protected:
    CDetailTablePage(int eraseType, const Traits& traits, QWidget* parent);

    // Takes over the page's table and record list once the form is built: the header box, the
    // check column's visibility and the connections of the contract.
    void InitContract(QTableWidget* table, std::unique_ptr<IDetailRecordList> records);

    // Builds the row of one record; the page makes its cell with CreateCheckCell.
    virtual void InsertRow(int record, int row) = 0;
    // The table rows of the whole list (pages that lay out sub rows count those too).
    virtual int TableRowCount() const;
    virtual int RowOfRecord(int record) const;
    // The record a row shows, or -1: by the row's key where the kind has one, else by position.
    virtual int RecordOfRow(int row) const;
    // A click on a column other than the check column.
    virtual void OtherColumnClicked(int row, int column);
    // The first batch is built: what a page does next (its first record's details).
    virtual void FirstBatchLoaded();
    // Whether the first batch ends in an event-loop turn of its own, not in the call that
    // opened or completed it.
    bool FirstLoadInTurn() const { return m_firstLoad.Timed(); }

    // A new check cell on the table for the row, in the state of its record, wired to the page.
    BRStyleTabelWidgetCheckBox* CreateCheckCell(int row, bool checked);
    // The row's check cell, or null while the row is not built.
    BRStyleTabelWidgetCheckBox* CheckCell(int row) const;

    bool GetAllCheckBoxStatus() const;
    void ScrollLoadData();
    void checkTitleCheckBox();
    void synchronizationOrgDataIsCheck(bool checked);
    // Every built cell and the header box to 2 or 0.
    void SetBuiltCellsChecked(bool checked);

    // The table set-up the pages share: column 1 hidden, no vertical header, no editing, whole
    // rows, last section stretching, a 40-pixel header and "Avenir" 12.
    static void SetUpTable(QTableWidget* table, int columns);
    static void SetColumnWidths(QTableWidget* table, std::initializer_list<int> widths);
    // Header labels (already translated by the page), "Avenir" 12 bold and the style sheet.
    static void SetHeader(QTableWidget* table, const QStringList& labels, const QString& sheet);
    // A centred item in the skin's font style with the given text colour.
    static QTableWidgetItem* MakeSkinItem(const QString& text, int fontStyle, const QColor& color);

    // The table and header style sheets of the Safari and bookmark pages.
    static const char* const kPlainTableSheet;
    static const char* const kPlainHeaderSheet;

    IDetailRecordList* Records() const { return m_pRecords.get(); }
    QTableWidget* Table() const { return m_pTable; }

    int m_nLastScrollValue = 0;
    int m_nEraseType = 0;
    BRStyleCheckBoxDH* m_pHeaderCheckBox = nullptr;

private:
    // False for a page built with its form only, which has no table or list to work on.
    bool Attached() const { return m_pTable && m_pRecords; }
    void SetHeaderState(Qt::CheckState state);
    // Builds up to nLimit rows from the top that are not built yet; the number built.
    int BuildMissingRows(int nLimit);
    // Builds up to nRows more of the first batch; whether some remain.
    bool ContinueFirstLoad(int nRows);

    Traits m_stTraits;
    QTableWidget* m_pTable = nullptr;
    std::unique_ptr<IDetailRecordList> m_pRecords;
    bool m_bFirstLoadPending = false;
    // The first batch's rows are built; FirstBatchLoaded is still due.
    bool m_bFirstRowsBuilt = false;
    int m_nFirstLoadBuilt = 0;
    // Rows of the first batch built per event-loop turn; a row with its cell widgets costs about
    // a millisecond.
    static constexpr int kFirstLoadSlice = 8;
    static constexpr int kRowsBeforeLooking = 3;
    static constexpr int kRowsAtOpening = 1;
    CTurnSlices m_firstLoad{kFirstLoadSlice, [this](int nRows) { return ContinueFirstLoad(nRows); }};
};
