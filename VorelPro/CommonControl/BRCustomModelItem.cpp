/*
 * Fills a table row in one call, overwriting all seven fields, so a row object can be reused.
 */
#include "BRCustomModelItem.h"

void BRCustomModelItem::createModelItem(bool checked, QString thumbnail, QString name, QString format,
                                        QString size, int key, bool flag)
{
    bChecked = checked;
    strThumbnail = thumbnail;
    strName = name;
    strFormat = format;
    strSize = size;
    nKey = key;
    bFlag = flag;
}
