/*
 * Draws two columns of a table itself and leaves the others to the base delegate. One check box
 * that is never shown serves as a stamp: it is put in a row's state, rendered to a pixmap and kept
 * in Qt's application-wide pixmap cache. Both drawn columns read Qt::UserRole, the state in column
 * 0 and the image path in column 1. A press inside the box writes the same role back to the model;
 * painting and hit test share CheckBoxRect, so they agree.
 */
#include "CheckBoxDelegate.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

#include "BRCheckBoxStyleSheet.h"

CheckBoxDelegate::CheckBoxDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_pPrototype(std::make_unique<QCheckBox>()),
      m_pThumbnail(std::make_unique<QPixmap>())
{
    const QString files[6] = {"checkbox2_normal.png",        "checkbox2_hover.png",
                              "checkbox2_selected.png",      "checkbox2_selected_hover.png",
                              "checkbox2_half_selected.png", "checkbox2_half_selected_hover.png"};
    // The box is rendered at the size it is drawn in the cell: a larger picture shrunk to it
    // would lose its right and bottom edges.
    const QSize box = CheckBoxRect(QRect()).size();
    m_pPrototype->setStyleSheet(BRCheckBoxStyleSheet::Build(
        "QCheckBox::indicator:unchecked { border-image: url(%1);}", files, box.width()));
    m_pPrototype->setMaximumSize(box);
    m_pPrototype->resize(box);
}

// Defined here, where QCheckBox is a complete type, as unique_ptr needs it to delete.
CheckBoxDelegate::~CheckBoxDelegate() = default;

// A cell at (100, 40) gives a box at (128, 60), whatever the cell's size.
QRect CheckBoxDelegate::CheckBoxRect(const QRect& cell)
{
    return QRect(cell.x() + 28, cell.y() + 20, 12, 12);
}

void CheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    switch (index.column()) {
    case 0: {
        const bool bSelected = option.state & QStyle::State_Selected;
        const int nState = index.model()->data(index, Qt::UserRole).toInt();
        if (nState == Qt::Checked)
            m_pPrototype->setCheckState(Qt::Checked);
        else if (nState == Qt::Unchecked)
            m_pPrototype->setCheckState(Qt::Unchecked);
        const QString key = QString("CHECKBOX:%1.%2").arg(bSelected ? 1 : 0).arg(nState);
        QPixmap pixmap(m_pPrototype->size());
        if (!QPixmapCache::find(key, &pixmap)) {
            // A new pixmap's content is undefined, so it is cleared before the box is drawn over
            // it.
            pixmap.fill(Qt::transparent);
            m_pPrototype->render(&pixmap, QPoint(0, 0), QRegion(),
                                 QWidget::DrawWindowBackground | QWidget::DrawChildren);
            QPixmapCache::insert(key, pixmap);
        }
        painter->drawPixmap(CheckBoxRect(option.rect), pixmap);
        break;
    }
    case 1: {
        const QString path = index.model()->data(index, Qt::UserRole).toString();
        // A path that fails to load gives a null pixmap, and the cell stays empty instead of
        // showing the previous row's picture.
        m_pThumbnail->load(path);
        if (!m_pThumbnail->isNull()) {
            painter->drawPixmap(
                QRect(option.rect.x() + 26, option.rect.y() + 4, 48, 41),
                m_pThumbnail->scaled(48, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        break;
    }
    default:
        QStyledItemDelegate::paint(painter, option, index);
        break;
    }
}

bool CheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress && index.column() == 0) {
        const QMouseEvent* pMouse = static_cast<QMouseEvent*>(event);
        if (CheckBoxRect(option.rect).contains(pMouse->pos())) {
            // Any non-zero state counts as ticked, so a press on 2 stores false.
            const bool bChecked = model->data(index, Qt::UserRole).toBool();
            model->setData(index, QVariant(!bChecked), Qt::UserRole);
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
