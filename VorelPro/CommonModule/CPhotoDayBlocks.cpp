/*
 * Groups photo records by day and handles the blocks built from those days as one set. GroupByDay
 * fixes the order of the days and the size of each group. SetAll pushes one state down into the
 * blocks, and StateOf folds their states back into one. Clear ends the blocks it takes out of the
 * layout, so pointers to them kept elsewhere dangle afterwards.
 */
#include "CPhotoDayBlocks.h"

#include <QHash>
#include <QLayout>

#include "CLocalDayTexts.h"
#include "CPhotoDateMap.h"
#include "ImagePreviewControls.h"

void CPhotoDayBlocks::GroupByDay(QList<PHOTO_INFO>& records,
                                 QString (*pDayOf)(const PHOTO_INFO&, CLocalDayTexts&), QList<QString>& dates,
                                 QList<int>& counts)
{
    CLocalDayTexts days;
    QHash<QString, int> perDay;
    for (PHOTO_INFO& record : records) {
        record.strDate = pDayOf(record, days);
        record.bIsChecked = true;
        ++perDay[record.strDate];
    }
    // Hash keys come in no fixed order, so the sort decides it; counts is filled afterwards and
    // counts[i] therefore belongs to dates[i].
    dates = perDay.keys();
    CPhotoDateMap::SortNewestFirst(dates);
    counts.clear();
    counts.reserve(dates.size());
    for (const QString& date : qAsConst(dates)) {
        counts.append(perDay.value(date));
    }
}

void CPhotoDayBlocks::Clear(QList<ImagePreviewControls*>& blocks, QLayout* pLayout)
{
    const int nCount = pLayout ? qMin(blocks.size(), pLayout->count()) : 0;
    for (int i = 0; i < nCount; ++i) {
        ImagePreviewControls* block = blocks.at(i);
        block->deleteImageControl();
        pLayout->removeWidget(block);
        delete block;
    }
    blocks.clear();
}

Qt::CheckState CPhotoDayBlocks::StateOf(const QList<ImagePreviewControls*>& blocks, int nUnmade,
                                        Qt::CheckState unmadeState)
{
    int nChecked = unmadeState == Qt::Checked ? nUnmade : 0;
    int nUnchecked = unmadeState == Qt::Unchecked ? nUnmade : 0;
    for (ImagePreviewControls* block : blocks) {
        const int nState = block->getPreviewControlCheckBoxStates();
        nChecked += nState == Qt::Checked ? 1 : 0;
        nUnchecked += nState == Qt::Unchecked ? 1 : 0;
    }
    // Two checked blocks with nUnmade 3 and an unchecked unmadeState give 2 and 3 of 5, so partly
    // checked. With no days, 0 equals 0 and the answer is checked.
    const int nBlocks = blocks.size() + nUnmade;
    if (nChecked == nBlocks) {
        return Qt::Checked;
    }
    return nUnchecked == nBlocks ? Qt::Unchecked : Qt::PartiallyChecked;
}

void CPhotoDayBlocks::SetAll(const QList<ImagePreviewControls*>& blocks, bool bChecked)
{
    for (ImagePreviewControls* block : blocks) {
        block->setImageControlStates(bChecked);
        block->setImagePreviewControlCheckBoxStates(bChecked);
    }
}
