/*
 * Lays out a list of voice memos as a grid of tiles, five to a row, and reports their combined
 * check state. ShowAllVoiceMemo runs three steps whose order matters: InitData collects pointers
 * to the memos, UpdateVoiceMemoView sizes the table for them, and SltAddShowCtrl fills the cells.
 * Erase type 1 gets tiles with a check state, type 0 plain labels. Checks made on a tile, in the
 * menu or by the outer box are answered with checkCheckSignal.
 */
#include "VoiceMemos.h"
#include "CommonModule/ui_VoiceMemos.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

#include "CDetailTablePage.h"
#include "CommomImgCtrlLabel.h"
#include "CommonImgCtrl.h"
#include "CommonTools.h"
#include "ScanIsOverFlag.h"

namespace
{
constexpr int kColumns = 5;
constexpr int kColumnWidth = 120;
constexpr int kRowHeight = 131;
} // namespace

VoiceMemos::VoiceMemos(int eraseType, QList<VOICEMEMO>* list, QWidget* parent)
    : QWidget(parent), m_nEraseType(eraseType), m_pDataList(list), ui(std::make_unique<Ui::VoiceMemos>())
{
    ui->setupUi(this);
    InitCtrl();
}

// Builds the bare form without InitCtrl, so there is no list, menu, connection or event filter.
VoiceMemos::VoiceMemos(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::VoiceMemos>())
{
    ui->setupUi(this);
}

VoiceMemos::~VoiceMemos() = default;

void VoiceMemos::InitCtrl()
{
    m_strDefaultImage = CommonTools::GetGSkinImagePath() + "default_audio.png";
    QTableWidget* table = ui->tableWidget;
    table->verticalHeader()->hide();
    table->horizontalHeader()->hide();
    table->setFocusPolicy(Qt::NoFocus);
    table->setFrameShape(QFrame::NoFrame);
    table->setShowGrid(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);

    // Kept for the page's whole life and freed with it.
    m_pMenu = std::make_unique<QMenu>();
    m_pCheckAllAction = new QAction(tr("Check All"), m_pMenu.get());
    m_pUncheckAllAction = new QAction(tr("Uncheck All"), m_pMenu.get());
    m_pMenu->addAction(m_pCheckAllAction);
    m_pMenu->addAction(m_pUncheckAllAction);

    connect(m_pCheckAllAction, &QAction::triggered, this, &VoiceMemos::SltSelectAllVoiceMemo);
    connect(m_pUncheckAllAction, &QAction::triggered, this, &VoiceMemos::SltUnSelectVoiceMemo);
    connect(ui->tableWidget, &JStyleTableWidget::SglRightBtnClicked, this, &VoiceMemos::ShowMenu);

    table->setStyleSheet(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: "
        "rgb(229, 242, 255);gridline-color: rgb(238, 238, 238);border-color: rgb(203, 197, "
        "197);border: 0px solid #cbc5c5;");
    table->installEventFilter(this);
}

void VoiceMemos::ShowAllVoiceMemo()
{
    InitData();
    UpdateVoiceMemoView();
    SltAddShowCtrl();
}

bool VoiceMemos::DataIsChange() const
{
    // A missing list counts as empty. Only the sizes are compared, so memos edited or exchanged at
    // an equal count read as unchanged.
    const int size = m_pDataList ? m_pDataList->size() : 0;
    return size != m_obLShowVoiceMemo.size();
}

void VoiceMemos::LoadChangedData()
{
    ShowAllVoiceMemo();
}

void VoiceMemos::InitData()
{
    // The pointers lead into the elements of the list and hold only while it is not altered. After
    // memos are added or removed, this has to run again before the pointers are used.
    m_obLShowVoiceMemo.clear();
    if (!m_pDataList)
        return;
    // The page only reads the memos; taking their addresses must not detach the store's list.
    for (int i = 0; i < m_pDataList->size(); ++i)
        m_obLShowVoiceMemo.append(const_cast<VOICEMEMO*>(&m_pDataList->at(i)));
}

void VoiceMemos::UpdateVoiceMemoView()
{
    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    if (m_obLShowVoiceMemo.isEmpty() || width() <= 0)
        return;
    table->setColumnCount(kColumns);
    for (int column = 0; column < kColumns; ++column)
        table->setColumnWidth(column, kColumnWidth);
    const int count = m_obLShowVoiceMemo.size();
    // Rounds up to whole rows: 10 memos take 2 rows, 11 take 3.
    const int rows = count % kColumns == 0 ? count / kColumns : count / kColumns + 1;
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        table->setRowHeight(row, kRowHeight);
}

void VoiceMemos::SltAddShowCtrl()
{
    QTableWidget* table = ui->tableWidget;
    const int count = m_obLShowVoiceMemo.size();
    if (count == 0)
        return;
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            // Cells map to memos row by row: with five columns, row 2 and column 3 hold memo 13.
            const int k = r * table->columnCount() + c;
            // Only the last row can be short, so leaving the inner loop is enough: with 11 memos,
            // row 2 ends after its first cell.
            if (k >= count)
                break;
            const VOICEMEMO* memo = m_obLShowVoiceMemo.at(k);
            if (!memo)
                continue;
            qDebug() << "eraseType======>" << m_nEraseType;
            if (m_nEraseType == 1) {
                auto* tile = new CommonImgCtrl(m_strDefaultImage, QString::number(memo->bIsDeleted),
                                               memo->strName, true, true, k, memo->strName);
                tile->setFixedSize(125, 132);
                // Each tile reports its own change, and the slot then recounts the whole grid.
                connect(tile, &CommonImgCtrl::signalVideoIsChecked, this,
                        &VoiceMemos::slotCheckedSingleAppVideoState);
                // The table takes ownership of the tile, so the page must not delete it.
                table->setCellWidget(r, c, tile);
            } else if (m_nEraseType == 0) {
                auto* tile = new CommomImgCtrlLabel(m_strDefaultImage, memo->strName);
                tile->setFixedSize(116, 131);
                table->setCellWidget(r, c, tile);
            }
        }
    }
}

template <typename Visit> void VoiceMemos::ForEachTile(Visit visit) const
{
    const QTableWidget* table = ui->tableWidget;
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            auto* tile = qobject_cast<CommonImgCtrl*>(table->cellWidget(r, c));
            // Labels of erase type 0 fail the cast and are not visited. Leaving the row at the
            // first miss works because InitData stores no null pointers, so tiles fill a row from
            // the left without gaps.
            if (!tile)
                break;
            visit(tile);
        }
    }
}

void VoiceMemos::SetAllTiles(bool checked)
{
    // Ignored until the scan is over, whether the call comes from the menu or from the outer check
    // box.
    if (!ScanIsOverFlag)
        return;
    if (m_nEraseType == 1)
        ForEachTile([checked](CommonImgCtrl* tile) { tile->SetCheckBoxState(checked); });
    // Sent after the tiles are switched, so the last state reported is the one asked for, whatever
    // single tiles signalled on the way. An empty list reports nothing.
    if (m_pDataList && !m_pDataList->isEmpty())
        emit checkCheckSignal(checked ? Qt::Checked : Qt::Unchecked);
}

void VoiceMemos::SltSelectAllVoiceMemo()
{
    SetAllTiles(true);
}

void VoiceMemos::SltUnSelectVoiceMemo()
{
    SetAllTiles(false);
}

void VoiceMemos::receiveLeftCheckBoxState(bool checked)
{
    SetAllTiles(checked);
}

// The arguments are not needed, as the state is counted afresh from the tiles.
void VoiceMemos::slotCheckedSingleAppVideoState(QString, bool)
{
    if (!m_pDataList || m_pDataList->isEmpty())
        return;
    int checked = 0;
    // The comparison binds tighter than the addition, so each checked tile adds 1 and others 0.
    ForEachTile([&checked](CommonImgCtrl* tile) { checked += tile->GetCheckBoxState() == Qt::Checked; });
    const int total = m_pDataList->size();
    // The total is that of the list: 3 checked tiles out of 5 memos pass 3, 2 and 5.
    emit checkCheckSignal(CDetailTablePage::HeaderState(checked, total - checked, total));
}

void VoiceMemos::ShowMenu()
{
    if (!ScanIsOverFlag)
        return;
    m_pMenu->popup(QCursor::pos());
}

bool VoiceMemos::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->tableWidget && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        m_pMenu->popup(QCursor::pos());
        // Returning true consumes the press, so the table does not handle it as well.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
