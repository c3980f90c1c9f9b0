#pragma once

#include <QList>
#include <QString>

#include "OneKeyRecords.h"

class CLocalDayTexts;
class ImagePreviewControls;
class QLayout;

// What the two photo pages built from day blocks do alike: grouping their records by day and
// handling the list of blocks, one per day. GUI thread.
class CPhotoDayBlocks
{
public:
    // Gives each record its day and checks it; dates becomes each day once, newest first, and
    // counts the number of records of each. The day texts of the pass come from one converter.
    static void GroupByDay(QList<PHOTO_INFO>& records, QString (*pDayOf)(const PHOTO_INFO&, CLocalDayTexts&),
                           QList<QString>& dates, QList<int>& counts);
    // Takes the blocks the layout holds out of it, frees them and empties the list.
    static void Clear(QList<ImagePreviewControls*>& blocks, QLayout* pLayout);
    // Checked when every block is checked, unchecked when every one is unchecked, else partly;
    // nUnmade more days whose blocks are not made yet count with unmadeState.
    static Qt::CheckState StateOf(const QList<ImagePreviewControls*>& blocks, int nUnmade = 0,
                                  Qt::CheckState unmadeState = Qt::Checked);
    // Checks or unchecks every photo and every day box.
    static void SetAll(const QList<ImagePreviewControls*>& blocks, bool bChecked);
};
