#pragma once

#include <QString>

// The local day texts of many device dates in a row, as CPhotoDateMap::DayOf writes them. The
// time zone is read once when the object is made rather than at every date, which on a system
// without TZ set costs a file check per date; consecutive dates of one day share one text. Make
// one per pass over a list, on the thread that uses it.
class CLocalDayTexts
{
public:
    CLocalDayTexts();

    // The local day of a device date (seconds since 2001-01-01 UTC) as "yyyy-MM-dd".
    QString DayOf(quint64 nDeviceSeconds);

private:
    int m_nLastDayKey = -1;
    QString m_strLastDay;
};
