/*
 * Accepts each press without calling the base handler, so the press itself selects no cell and
 * does not travel on to the parent widget.
 */
#include "JStyleTableWidget.h"

#include <QMouseEvent>
#include <QScrollBar>

#include "BRScrollBarStyle.h"

JStyleTableWidget::JStyleTableWidget(QWidget* parent) : QTableWidget(parent)
{
    verticalScrollBar()->setStyleSheet(BRScrollBarStyle::Light());
}

void JStyleTableWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        emit SglRightBtnClicked();
    e->accept();
}
