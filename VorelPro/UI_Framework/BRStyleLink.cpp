/*
 * Swaps the words none and underline throughout the label's text as the pointer enters and leaves.
 */
#include "BRStyleLink.h"

BRStyleLink::BRStyleLink(QWidget* parent) : QLabel(parent) {}

void BRStyleLink::enterEvent(QEvent* e)
{
    setText(text().replace("none", "underline", Qt::CaseSensitive));
    QLabel::enterEvent(e);
}

void BRStyleLink::leaveEvent(QEvent* e)
{
    setText(text().replace("underline", "none", Qt::CaseSensitive));
    QLabel::leaveEvent(e);
}
