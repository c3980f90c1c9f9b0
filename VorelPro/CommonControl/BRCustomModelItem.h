#pragma once

#include <QString>

// One row of the thumbnail table: tick, thumbnail file, name, format and size texts, and the
// owner's key and flag, which the model does not read. Plain value, used on the GUI thread.
class BRCustomModelItem
{
public:
    void createModelItem(bool checked, QString thumbnail, QString name, QString format, QString size, int key,
                         bool flag);

    bool bChecked = false;
    QString strThumbnail;
    QString strName;
    QString strFormat;
    QString strSize;
    int nKey = -1;
    bool bFlag = false;
};
