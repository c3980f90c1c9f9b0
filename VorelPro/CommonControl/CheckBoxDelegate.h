#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

#include <memory>

class QCheckBox;

// The delegate of the thumbnail table: paints the check column as a skinned box and the
// thumbnail column from the row's image file, and flips a row's tick when its box is pressed.
// Lives on the GUI thread.
class CheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CheckBoxDelegate(QObject* parent = nullptr);
    ~CheckBoxDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The 12 x 12 box inside a check cell.
    static QRect CheckBoxRect(const QRect& cell);

private:
    std::unique_ptr<QCheckBox> m_pPrototype;
    std::unique_ptr<QPixmap> m_pThumbnail;
};
