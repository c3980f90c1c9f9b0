/*
 * Wraps photo records in grid entries and files them by the day text in strDate. NewEntry makes
 * each entry and stores it in m_vEntries, while the map's lists hold plain pointers to the same
 * entries. The entries in turn point back into the caller's record list. The static helpers
 * prepare the day texts: DayOf writes one, CollectDates gathers the distinct ones and
 * SortNewestFirst orders them.
 */
#include "CPhotoDateMap.h"

#include <algorithm>
#include <functional>

#include <QDateTime>
#include <QHash>
#include <QSet>

#include "CBackgroundWork.h"
#include "LoaderText.h"
namespace
{

constexpr qint64 kDeviceEpochOffset = CLoaderText::kEpochOffset;

} // namespace

PHOTO_DATA* CPhotoDateMap::NewEntry(PHOTO_INFO& record, PathSource source)
{
    auto entry = std::make_unique<PHOTO_DATA>();
    entry->strPath = source == ePathLocal ? record.strPath : record.strFilePath;
    entry->nSize = record.nSize;
    entry->strDate = record.strDate;
    entry->nKind = record.nKind;
    entry->bIsChecked = record.bIsChecked;
    // The entry keeps the record's address, so the caller's list must not move or free its records
    // while entries are in use.
    entry->pPhotoInfo = &record;
    m_vEntries.push_back(std::move(entry));
    // The entry is a heap object of its own, so this pointer stays valid when the vector grows.
    return m_vEntries.back().get();
}

QList<PHOTO_DATA*> CPhotoDateMap::AddDay(QList<PHOTO_INFO>* list, const QString& date, PathSource source)
{
    QList<PHOTO_DATA*> day;
    if (!list) {
        return day;
    }
    for (PHOTO_INFO& record : *list) {
        if (record.strDate == date) {
            day.append(NewEntry(record, source));
        }
    }
    // A date without records is filed with an empty list. Filing a date again replaces its list,
    // but the earlier entries stay owned until Clear.
    m_map.insert(date, day);
    return day;
}

void CPhotoDateMap::AddDays(QList<PHOTO_INFO>* list, const QList<QString>& dates, PathSource source)
{
    if (!list) {
        return;
    }
    QHash<QString, QList<PHOTO_DATA*>> days;
    days.reserve(dates.size());
    // Each wanted date starts with an empty list, so it reaches the map even when no record
    // matches.
    for (const QString& date : dates) {
        days.insert(date, QList<PHOTO_DATA*>());
    }
    for (PHOTO_INFO& record : *list) {
        const auto day = days.find(record.strDate);
        if (day != days.end()) {
            day->append(NewEntry(record, source));
        }
    }
    for (auto day = days.cbegin(); day != days.cend(); ++day) {
        m_map.insert(day.key(), day.value());
    }
}

void CPhotoDateMap::TakeRecordsSelection()
{
    for (const std::unique_ptr<PHOTO_DATA>& entry : m_vEntries) {
        if (entry->pPhotoInfo) {
            entry->bIsChecked = entry->pPhotoInfo->bIsChecked;
        }
    }
}

void CPhotoDateMap::Clear()
{
    // A photo list of a large device frees hundreds of thousands of entries: beside the GUI thread.
    CBackgroundWork::Release(m_map);
    CBackgroundWork::Release(m_vEntries);
}

QString CPhotoDateMap::DayOf(quint64 nDeviceSeconds)
{
    const QDate day =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(nDeviceSeconds) + kDeviceEpochOffset).date();
    return QString::number(day.year()) + day.toString(QStringLiteral("-MM-dd"));
}

void CPhotoDateMap::CollectDates(const QList<PHOTO_INFO>& records, QList<QString>& dates)
{
    // Starts from the texts already in the list, so calls for several record lists can extend one
    // date list without duplicates.
    QSet<QString> known(dates.cbegin(), dates.cend());
    for (const PHOTO_INFO& record : records) {
        if (!known.contains(record.strDate)) {
            known.insert(record.strDate);
            dates.append(record.strDate);
        }
    }
}

void CPhotoDateMap::SortNewestFirst(QList<QString>& dates)
{
    // Equal texts are interchangeable, so any descending sort gives the swapping sort's order.
    std::sort(dates.begin(), dates.end(), std::greater<QString>());
}
