#pragma once

#include <QImage>
#include <QString>

class QAbstractButton;
class QLabel;

// Whether the label shows the picture of that name in the skin image folder, pixel for pixel.
// GUI thread.
bool ShowsSkinPicture(const QLabel* pLabel, const QString& strSkinName);

// The indicator of a check box or radio button as the button draws it now, where its style
// places it. GUI thread.
QImage DrawnIndicator(QAbstractButton* pButton);
