/*
 * Gives the vertical scroll bar its style sheet at construction.
 */
#include "BRStyleTreeWidget.h"

#include <QScrollBar>

#include "BRScrollBarStyle.h"

BRStyleTreeWidget::BRStyleTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    verticalScrollBar()->setStyleSheet(BRScrollBarStyle::Grey());
}
