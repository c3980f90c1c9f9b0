#include "CPhotoDateMap.h"

#include <QDateTime>

namespace
{

constexpr qint64 kDeviceEpochOffset = 978307200;

} // namespace

QList<PHOTO_DATA*> CPhotoDateMap::AddDay(QList<PHOTO_INFO>* list, const QString& date, PathSource source)
{
    QList<PHOTO_DATA*> day;
    if (!list) {
        return day;
    }
    for (PHOTO_INFO& record : *list) {
        if (record.strDate != date) {
            continue;
        }
        auto entry = std::make_unique<PHOTO_DATA>();
        entry->strPath = source == ePathLocal ? record.strPath : record.strFilePath;
        entry->nSize = record.nSize;
        entry->strDate = record.strDate;
        entry->nKind = record.nKind;
        entry->bIsChecked = record.bIsChecked;
        entry->pPhotoInfo = &record;
        day.append(entry.get());
        m_vEntries.push_back(std::move(entry));
    }
    m_map.insert(date, day);
    return day;
}

void CPhotoDateMap::Clear()
{
    m_map.clear();
    m_vEntries.clear();
}

QString CPhotoDateMap::DayOf(quint64 nDeviceSeconds)
{
    const QDate day =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(nDeviceSeconds) + kDeviceEpochOffset).date();
    return QString::number(day.year()) + day.toString(QStringLiteral("-MM-dd"));
}

void CPhotoDateMap::CollectDates(const QList<PHOTO_INFO>& records, QList<QString>& dates)
{
    for (const PHOTO_INFO& record : records) {
        if (!dates.contains(record.strDate)) {
            dates.append(record.strDate);
        }
    }
}

void CPhotoDateMap::SortNewestFirst(QList<QString>& dates)
{
    for (int i = 0; i < dates.size(); ++i) {
        for (int j = i + 1; j < dates.size(); ++j) {
            if (dates.at(i) < dates.at(j)) {
                dates.swapItemsAt(i, j);
            }
        }
    }
}
