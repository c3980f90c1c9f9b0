#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

#include "BRCustomModelItem.h"

// The model of a file table with a check box and a thumbnail per row. It owns its rows: rows
// that leave through clear() or updateDate() and the rows left at destruction are deleted.
// Lives on the GUI thread.
class BRCustomWidget : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit BRCustomWidget(QObject* parent = nullptr);
    ~BRCustomWidget() override;

    // The model's own row list; owners append rows through it and then call updateDate.
    QVector<BRCustomModelItem*>* dataModel();
    void updateDate(QVector<BRCustomModelItem*> rows);
    // Empties (and frees) the rows without telling the views; updateDate follows.
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVector<BRCustomModelItem*> m_vRows;
    QStringList m_strLHeaders;
};
