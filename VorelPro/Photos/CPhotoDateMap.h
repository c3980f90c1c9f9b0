#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QMap>
#include <QString>

#include "OneKeyRecords.h"

// The date-grouped form in which the photo pages hand their photos to the grid: day text
// "yyyy-MM-dd" to that day's entries, in record order.
using PhotoDateMap = QMap<QString, QList<PHOTO_DATA*>>;

// Builds the grid entries of a page from its PHOTO_INFO records and owns them, so they live
// exactly as long as the grid that points to them is not reloaded. GUI thread.
class CPhotoDateMap
{
public:
    // Which path of the record the grid loads the thumbnail from.
    enum PathSource
    {
        ePathLocal,    // PHOTO_INFO::strPath (the private-data photo list)
        ePathScanFile, // PHOTO_INFO::strFilePath (the one-key photo list)
    };

    CPhotoDateMap() = default;
    ~CPhotoDateMap() { Clear(); }
    CPhotoDateMap(const CPhotoDateMap&) = delete;
    CPhotoDateMap& operator=(const CPhotoDateMap&) = delete;

    // One new entry for each record whose strDate equals date, in list order, filed under date.
    QList<PHOTO_DATA*> AddDay(QList<PHOTO_INFO>* list, const QString& date, PathSource source);
    // AddDay for each of the dates, in one pass over the list.
    void AddDays(QList<PHOTO_INFO>* list, const QList<QString>& dates, PathSource source);
    // The same made a piece at a time: a new entry for the record, owned here and filed by the
    // caller; the day's entries filed under its date once it has them all.
    PHOTO_DATA* AddEntry(PHOTO_INFO& record, PathSource source) { return NewEntry(record, source); }
    void SetDay(const QString& date, const QList<PHOTO_DATA*>& entries) { m_map.insert(date, entries); }
    // Every entry takes its record's selection again (a page changed the records meanwhile).
    void TakeRecordsSelection();
    const PhotoDateMap& Map() const { return m_map; }
    int EntryCount() const { return static_cast<int>(m_vEntries.size()); }
    // Frees every entry (beside the GUI thread); the grid must have been cleared first.
    void Clear();

    // The local day of a device date (seconds since 2001-01-01 UTC) as "yyyy-MM-dd", the year
    // written as a plain number.
    static QString DayOf(quint64 nDeviceSeconds);
    // Appends each record's strDate in record order unless the list holds it already.
    static void CollectDates(const QList<PHOTO_INFO>& records, QList<QString>& dates);
    // Newest first: descending text order.
    static void SortNewestFirst(QList<QString>& dates);

private:
    PHOTO_DATA* NewEntry(PHOTO_INFO& record, PathSource source);

    PhotoDateMap m_map;
    std::vector<std::unique_ptr<PHOTO_DATA>> m_vEntries;
};
