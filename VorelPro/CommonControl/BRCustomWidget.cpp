/*
 * Serves a list of heap-allocated rows to Qt views as a five-column table. Owners append through
 * the pointer from dataModel() and then pass the list to updateDate(), whose model reset makes the
 * views read it again. Texts go out under the display role, while the tick and the thumbnail path
 * travel under Qt::UserRole, so a delegate has to draw them.
 */
#include "BRCustomWidget.h"

#include <QSet>

namespace
{
enum Column
{
    eColumnCheck = 0,
    eColumnThumbnail = 1,
    eColumnName = 2,
    eColumnFormat = 3,
    eColumnSize = 4
};
} // namespace

BRCustomWidget::BRCustomWidget(QObject* parent) : QAbstractTableModel(parent)
{
    // columnCount() is the length of this list, so a new column needs an entry here as well as in
    // Column, in the same order.
    m_strLHeaders << tr("") << tr("Thumbnail") << tr("Name") << tr("Format") << tr("Size");
}

BRCustomWidget::~BRCustomWidget()
{
    qDeleteAll(m_vRows);
}

QVector<BRCustomModelItem*>* BRCustomWidget::dataModel()
{
    return &m_vRows;
}

void BRCustomWidget::updateDate(QVector<BRCustomModelItem*> rows)
{
    // The new list may repeat rows the model already holds, so only rows absent from it are
    // deleted: going from A, B to B, C frees A and keeps B.
    const QSet<BRCustomModelItem*> kept(rows.cbegin(), rows.cend());
    for (BRCustomModelItem* pRow : qAsConst(m_vRows)) {
        if (!kept.contains(pRow))
            delete pRow;
    }
    m_vRows = rows;
    beginResetModel();
    endResetModel();
}

void BRCustomWidget::clear()
{
    qDeleteAll(m_vRows);
    m_vRows.clear();
}

int BRCustomWidget::rowCount(const QModelIndex&) const
{
    return m_vRows.size();
}

int BRCustomWidget::columnCount(const QModelIndex&) const
{
    return m_strLHeaders.size();
}

QVariant BRCustomWidget::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_vRows.size())
        return QVariant();
    const BRCustomModelItem* pRow = m_vRows[index.row()];
    switch (role) {
    case Qt::TextAlignmentRole:
        return static_cast<int>(Qt::AlignCenter);
    case Qt::UserRole:
        if (index.column() == eColumnCheck)
            return pRow->bChecked ? static_cast<int>(Qt::Checked) : static_cast<int>(Qt::Unchecked);
        if (index.column() == eColumnThumbnail)
            return pRow->strThumbnail;
        return QVariant();
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case eColumnName:
            return pRow->strName;
        case eColumnFormat:
            return pRow->strFormat;
        case eColumnSize:
            return pRow->strSize;
        default:
            return QVariant();
        }
    default:
        return QVariant();
    }
}

bool BRCustomWidget::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::UserRole || index.column() != eColumnCheck || index.row() < 0 ||
        index.row() >= m_vRows.size())
        return false;
    // The integer 1 ticks the row and other numbers clear it, including 2, which data() returns as
    // Qt::Checked.
    m_vRows[index.row()]->bChecked = value.toInt() == 1;
    return true;
}

QVariant BRCustomWidget::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Rows are numbered from 1 for the reader, so section 0 is headed 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section >= 0 && section < m_strLHeaders.size())
        return m_strLHeaders[section];
    return QString();
}

Qt::ItemFlags BRCustomWidget::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return QAbstractTableModel::flags(index);
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
