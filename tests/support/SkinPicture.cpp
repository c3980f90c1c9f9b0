/*
 * Turns what a widget displays into images, either to match a label against a skin file or to cut
 * the indicator out of a grabbed button.
 */
#include "SkinPicture.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "CommonTools.h"

bool ShowsSkinPicture(const QLabel* pLabel, const QString& strSkinName)
{
    if (!pLabel) {
        return false;
    }
    const QPixmap shown = pLabel->pixmap(Qt::ReturnByValue);
    // The file is converted to the shown format because QImage treats images of different formats
    // as unequal. The null check keeps an empty label from matching an unreadable file.
    return !shown.isNull() && shown.toImage() == QImage(CommonTools::GetGSkinImagePath() + strSkinName)
                                                     .convertToFormat(shown.toImage().format());
}

QImage DrawnIndicator(QAbstractButton* pButton)
{
    if (!pButton) {
        return QImage();
    }
    QStyleOptionButton option;
    option.initFrom(pButton);
    // Any button other than a QRadioButton is measured as a check box.
    const QStyle::SubElement indicator =
        qobject_cast<QRadioButton*>(pButton) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    const QRect rect = pButton->style()->subElementRect(indicator, &option, pButton);
    return pButton->grab().toImage().copy(rect).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
