#pragma once

#include <QString>

class QLabel;

// Whether the label shows the picture of that name in the skin image folder, pixel for pixel.
// GUI thread.
bool ShowsSkinPicture(const QLabel* pLabel, const QString& strSkinName);
