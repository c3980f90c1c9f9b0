/*
 * Sets the look and the selection rules of the table once, in the constructor, through style
 * sheets for header, scroll bars and cells and through an item delegate.
 */
#include "BRStyleTableWidget.h"

#include <QHeaderView>
#include <QScrollBar>

#include "BRScrollBarStyle.h"
#include "CKitSkin.h"
#include "NoFocusDelegate.h"

BRStyleTableWidget::BRStyleTableWidget(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->setMinimumHeight(40);
    horizontalHeader()->setStyleSheet(
        QString("QHeaderView::section{background-color: #A0CDFF; color: #444444;"
                " border: 1px solid #FF0000;}"
                "QHeaderView::section:checked{background-color: #A0CDFF;}"
                "QHeaderView::down-arrow{image: url(%1);}"
                "QHeaderView::up-arrow{image: url(%2);}")
            .arg(CKitSkin::Image("down_arrow.png"), CKitSkin::Image("up_arrow.png")));
    horizontalScrollBar()->setStyleSheet(BRScrollBarStyle::LightHorizontalTable());
    verticalScrollBar()->setStyleSheet(BRScrollBarStyle::Grey());
    // The selection colours equal the normal ones, so this sheet gives a selected row no
    // highlight.
    setStyleSheet("color: black;background-color: #ffffff;alternate-background-color: #ffffff;"
                  "selection-color: black;selection-background-color: #ffffff;gridline-color: #e8e8e8;"
                  "border: 0px solid #A0CDFF;border-color: #A0CDFF;");
    // setItemDelegate takes no ownership; the table frees the delegate because it is its parent.
    setItemDelegate(new NoFocusDelegate(this));
    verticalHeader()->hide();
    // This stops editing started by the user, while code can still change the items.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}
