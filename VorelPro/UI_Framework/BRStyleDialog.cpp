/*
 * Makes the dialog frameless and adds the shadow effect only when CWindowTranslucency::Apply
 * returns true; otherwise the window flags are all that is set here.
 */
#include "BRStyleDialog.h"

#include <QGraphicsDropShadowEffect>

#include "CWindowTranslucency.h"

BRStyleDialog::BRStyleDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint);
    if (!CWindowTranslucency::Apply(this)) {
        return;
    }
    QGraphicsDropShadowEffect* pShadow = new QGraphicsDropShadowEffect(this);
    pShadow->setOffset(0, 0);
    pShadow->setColor(QColor(62, 137, 255, 20));
    pShadow->setBlurRadius(10.0);
    setGraphicsEffect(pShadow);
}
