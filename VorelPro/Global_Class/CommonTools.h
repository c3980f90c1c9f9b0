#pragma once

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QList>
#include <QMap>
#include <QString>

#include "OneKeyRecords.h"
#include "SettingsRecords.h"

namespace BRFoundation
{
class CSimpleCrypt;
}

// The application's shared helpers: program folder, skin image folder and style sheet, size
// texts, the program folder's settings files, the link tables and ending processes by name.
// One process-wide instance; everything but SortInsert, SortInsertFrom and fromStdTString is used
// on the GUI thread, those three on the controller worker for lists only it writes at that time.
class CommonTools
{
public:
    static CommonTools* GetInstence();

    // The running program's folder, ending with a separator ("/" alone when unknown).
    static QString GetAppDirPath();
    static void SetGSkinImagePath(const QString& folder);
    static QString GetGSkinImagePath();

    // Registers a style sheet file; with rewriteUrls its "url(:/" references name the image folder.
    static void appenQss(const QString& fileName, bool rewriteUrls);
    // Joins the registered style sheets in file-name order and applies them to the application.
    static void LoadQssStyleFile(const QString& imageFolder, const QString& qssFolder);

    // Creates the file empty when it is missing; whatever stands under the name stays as it is.
    static void MakeFile(QString path);
    // Ends the current user's processes named exactly `name` (SIGTERM, no shell).
    static void KillProcess(QString name);
    static bool SaveDevUUID(QString uuid);
    static void ResetAppWorkSpaceDir();

    static QString GetSizeText(quint64 bytes, int decimals);
    // Divides by the divisor while the value is above 1024, at most nMaxCount times; returns the
    // number of divisions.
    static int GetDoubleMultiple(const double& value, const double& divisor, double& result,
                                 int nMaxCount = std::numeric_limits<int>::max());
    static QString GetTextPostfix(const int& count);

    static quint64 getTotalSize(QList<ScanResultInfo>& list);
    static quint64 getTotalSize(QList<PHOTO_INFO>& list);
    static quint64 getTotalSize(QList<AppResultInfo>& list);
    // Bytes a temporary-files clean of the connected device is estimated to release; 0: none.
    static quint64 getCacheSize();

    static QString fromStdTString(std::string text);

    // Inserts a copy of the item into a list kept newest first by the record's date.
    template <typename T> static void SortInsert(QList<T>& list, T& item);
    // Puts list[from] .. list[size - 1] where SortInsert would have put them one after the
    // other into list[0, from) (as SortInsert left it): the same order, without moving the
    // rest of the list for every item.
    template <typename T> static void SortInsertFrom(QList<T>& list, int from);

    // "clean.ini" in the program folder: one group per device.
    static void ReadDevHistoryRecord(std::vector<DEV_HISTORY_RECORD>& records);
    static void WriteDevHistoryRecord(const std::vector<DEV_HISTORY_RECORD>& records);
    // "CleanSizeConfig.ini" in the program folder: one group per device.
    static void ReadTimeConfig(std::vector<tagLCInfo>& records);
    static void WriteTimeConfig(const std::vector<tagLCInfo>& records);
    // The INI group a device key is kept under: "/" and "\" would nest groups, so they become "_".
    static QString IniGroupName(const QString& deviceKey);
    // The device's record among those read from a settings file (DEV_HISTORY_RECORD, tagLCInfo):
    // the first kept under the key's INI group, letter case counting unless told otherwise;
    // end() when there is none.
    template <typename Records>
    static auto FindDeviceRecord(Records& records, const QString& deviceKey,
                                 Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive);

    static QString GetLanguageAppDataDir();
    static QString GetLanguageDir();
    // The folder of the link tables: the application-data language folder when it exists.
    static QString GetLanguageDefaultURL();
    // Looks the key up in the current language's link table; the outputs stay as they are when
    // nothing matches.
    static void ReadXMLGetUrl(QString key, int& isShow, QString& url);
    // The plain address of an enciphered link-table value; "" without a usable key.
    QString GetDecryptUrl(QString cipherText);
    static QString decryptURL(QString cipherText);
    static bool IsURL(QString text);
    // Opens the key's link in the browser when it deciphers to an http or https address.
    void OpenXmlUrl(QString key);
    static void CustomLink(QString key, int& isShow, QString& url);
    // The two lookups above on a table already in memory; a table that does not parse or nests
    // too deeply leaves the outputs as they are.
    static void ReadXMLGetUrlFromData(const QByteArray& table, const QString& key, int& isShow, QString& url);
    static void CustomLinkFromData(const QByteArray& table, const QString& key, int& isShow, QString& url);
    static void CheckPackageType();
    // Copies the folder's *.xml files into the target folder, keeping files already there.
    static void CopyLangXml(const QString& sourceFolder, const QString& targetFolder);
    static bool CheckNetworkIsValid();

private:
    CommonTools();
    ~CommonTools();
    CommonTools(const CommonTools&) = delete;
    CommonTools& operator=(const CommonTools&) = delete;

    // Where SortInsert's search ends in a list of `size` records, newest first, of which `later`
    // are newer than the new one and `equal` as new.
    static int SortInsertPosition(int size, int later, int equal);
    // The swaps that bring records of these dates into SortInsertFrom's order.
    static std::vector<std::pair<int, int>> SortInsertSwaps(const std::vector<quint32>& dates, int from);

    static quint32 SortDate(const PHOTO_INFO& record) { return record.nDateKey; }
    template <typename T> static quint32 SortDate(const T& record)
    {
        return static_cast<quint32>(record.nDate);
    }

    std::unique_ptr<BRFoundation::CSimpleCrypt> m_pSimpleCrypt; // made at first use, with the key
    bool m_bCryptTried = false;

    static CommonTools m_pCommonTools;
    static QMap<QString, bool> m_qssMap;
    static QString m_strImagePath;
};

// Whether the host name resolves; blocks for the lookup.
bool IsNetworkAlive(const QString& host);

template <typename Records>
auto CommonTools::FindDeviceRecord(Records& records, const QString& deviceKey,
                                   Qt::CaseSensitivity caseSensitivity)
{
    const QString group = IniGroupName(deviceKey);
    return std::find_if(std::begin(records), std::end(records), [&](const auto& record) {
        return record.strDeviceKey.compare(group, caseSensitivity) == 0;
    });
}

template <typename T> void CommonTools::SortInsert(QList<T>& list, T& item)
{
    const quint32 nDate = SortDate(item);
    int hi = list.size();
    int lo = 0;
    int mid = hi / 2;
    while (lo != hi) {
        const quint32 nAt = SortDate(list.at(mid));
        if (nAt > nDate) {
            lo = mid + 1;
        } else if (nAt < nDate) {
            hi = mid;
        } else {
            break;
        }
        mid = (lo + hi) / 2;
    }
    list.insert(mid, item);
}

template <typename T> void CommonTools::SortInsertFrom(QList<T>& list, int from)
{
    std::vector<quint32> dates;
    dates.reserve(size_t(list.size()));
    for (const T& item : qAsConst(list)) {
        dates.push_back(SortDate(item));
    }
    for (const std::pair<int, int>& swap : SortInsertSwaps(dates, from)) {
        list.swapItemsAt(swap.first, swap.second);
    }
}
