#include "SkinPicture.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "CommonTools.h"

bool ShowsSkinPicture(const QLabel* pLabel, const QString& strSkinName)
{
    if (!pLabel) {
        return false;
    }
    const QPixmap shown = pLabel->pixmap(Qt::ReturnByValue);
    return !shown.isNull() && shown.toImage() == QImage(CommonTools::GetGSkinImagePath() + strSkinName)
                                                     .convertToFormat(shown.toImage().format());
}
