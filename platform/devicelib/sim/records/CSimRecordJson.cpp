#include "CSimRecordJson.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QVarLengthArray>

#include "CSimMedia.h"
#include "CSimNumbers.h"
#include "CSimSideBySide.h"

namespace
{
// Keys whose text is part of what the record stores on the device.
const char* const kStoredTexts[] = {"text", "content", "body", "title"};
} // namespace

std::string CSimRecordJson::Text(const QJsonObject& entry, const char* key)
{
    return Utf8(entry.value(QLatin1String(key)).toString());
}

const QJsonArray CSimRecordJson::Children(const QJsonObject& entry, const char* key)
{
    return entry.value(QLatin1String(key)).toArray();
}

std::string CSimRecordJson::Utf8(const QString& text)
{
    const QChar* pChars = text.constData();
    const int nLength = text.size();
    std::string ascii(static_cast<size_t>(nLength), '\0');
    for (int i = 0; i < nLength; ++i) {
        const ushort nCode = pChars[i].unicode();
        if (nCode >= 0x80)
            return text.toStdString();
        ascii[static_cast<size_t>(i)] = static_cast<char>(nCode);
    }
    return ascii;
}

uint64_t CSimRecordJson::Unsigned(const QJsonObject& entry, const char* key, uint64_t nDefault)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return value.isDouble() ? CSimNumbers::ToUInt64(value.toDouble()) : nDefault;
}

uint32_t CSimRecordJson::Unsigned32(const QJsonObject& entry, const char* key, uint32_t nDefault)
{
    return static_cast<uint32_t>(std::min<uint64_t>(Unsigned(entry, key, nDefault), UINT32_MAX));
}

int32_t CSimRecordJson::Signed32(const QJsonObject& entry, const char* key, int32_t nDefault)
{
    return static_cast<int32_t>(qBound<int64_t>(INT32_MIN, Signed(entry, key, nDefault), INT32_MAX));
}

int64_t CSimRecordJson::Signed(const QJsonObject& entry, const char* key, int64_t nDefault)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return value.isDouble() ? CSimNumbers::ToInt64(value.toDouble()) : nDefault;
}

double CSimRecordJson::Real(const QJsonObject& entry, const char* key, double dDefault)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    return value.isDouble() ? value.toDouble() : dDefault;
}

bool CSimRecordJson::Flag(const QJsonObject& entry, const char* key)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : value.toDouble() != 0.0;
}

std::string CSimRecordJson::DecimalText(const QJsonObject& entry, const char* key)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    if (value.isString())
        return value.toString().toStdString();
    if (!value.isDouble())
        return std::string();
    const double dValue = value.toDouble();
    if (dValue == std::floor(dValue))
        return QString::number(CSimNumbers::ToInt64(dValue)).toStdString();
    QString text = QString::number(dValue, 'f', 6);
    while (text.endsWith('0'))
        text.chop(1);
    return text.toStdString();
}

std::string CSimRecordJson::LocalFile(const QString& strMediaPath, const QJsonObject& entry, const char* key)
{
    const QString file = entry.value(QLatin1String(key)).toString();
    // Many entries name no such file (a photo without a still of its own) or one this build
    // found already: nothing to resolve, and the entry need not be told apart from others.
    if (file.isEmpty())
        return std::string();
    const QString known = CSimMedia::FolderScope::KnownFile(strMediaPath, file);
    if (!known.isEmpty())
        return Utf8(known);
    // The record's number and the key tell the entry apart from others naming the same file.
    const QString strEntry = QString::number(Rid(entry)) + "." + QLatin1String(key);
    if (!CSimMedia::IsMadeKey(key))
        return Utf8(CSimMedia::Resolve(strMediaPath, file, strEntry));
    const qint64 nSize = CSimNumbers::ToInt64(entry.value(QLatin1String("size")).toDouble());
    return Utf8(CSimMedia::Provide(strMediaPath, file, nSize, strEntry));
}

qint64 CSimRecordJson::Bytes(const QJsonValue& value)
{
    qint64 nBytes = 0;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue& item : array)
            nBytes = CSimNumbers::AddSaturated(nBytes, Bytes(item));
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        nBytes = CSimNumbers::ToInt64(std::max(0.0, object.value(QLatin1String("size")).toDouble()));
        for (const char* key : kStoredTexts)
            nBytes = CSimNumbers::AddSaturated(
                nBytes, qint64(object.value(QLatin1String(key)).toString().toUtf8().size()));
        for (const QJsonValue& child : object)
            if (child.isArray() || child.isObject())
                nBytes = CSimNumbers::AddSaturated(nBytes, Bytes(child));
    }
    return nBytes;
}

qint64 CSimRecordJson::FreedBytes(const QJsonArray& before, const QJsonArray& after)
{
    qint64 nBefore = 0;
    qint64 nAfter = 0;
    int nNext = 0; // the first record of after not matched yet
    for (const QJsonValue& old : before) {
        if (nNext < after.size()) {
            const QJsonValue now = after.at(nNext);
            if (Rid(now.toObject()) == Rid(old.toObject())) {
                ++nNext;
                if (now == old)
                    continue;
                nAfter = CSimNumbers::AddSaturated(nAfter, Bytes(now));
            }
        }
        nBefore = CSimNumbers::AddSaturated(nBefore, Bytes(old));
    }
    for (; nNext < after.size(); ++nNext)
        nAfter = CSimNumbers::AddSaturated(nAfter, Bytes(after.at(nNext)));
    return std::max<qint64>(0, nBefore - nAfter);
}

namespace
{
constexpr int64_t kMaxRid = int64_t(1) << 53;

// A whole number from 1 to 2^53.
bool ValidRidNumber(double dRid, int64_t* pRid)
{
    if (!(dRid >= 1.0 && dRid <= static_cast<double>(kMaxRid)) || dRid != std::floor(dRid))
        return false;
    *pRid = static_cast<int64_t>(dRid);
    return true;
}

bool ValidRid(const QJsonObject& record, int64_t* pRid)
{
    const QJsonValue value = record.value(QLatin1String("rid"));
    return value.isDouble() && ValidRidNumber(value.toDouble(), pRid);
}

struct RidScan
{
    std::unordered_set<int64_t> seen;
    int64_t nHighest = 0;
    int64_t nRecords = 0;
    bool bRenumber = false;
};

// The number a record's "rid" holds, read as ValidRid reads it.
bool ValidRid(const QCborMap& record, int64_t* pRid)
{
    const QCborValue value = record.value(QLatin1String("rid"));
    if (value.isInteger())
        return ValidRidNumber(static_cast<double>(value.toInteger()), pRid);
    return value.isDouble() && ValidRidNumber(value.toDouble(), pRid);
}

// Looks only: the highest number and whether any record needs a new one. It reads the CBOR
// form Qt holds a JSON value in, which shares its data and tells a member's type without
// making a copy of the member's text.
void ScanRids(const QCborValue& value, bool bRecord, RidScan& scan)
{
    if (value.isArray()) {
        const QCborArray array = value.toArray();
        for (auto it = array.cbegin(); it != array.cend(); ++it)
            if ((*it).isMap() || (*it).isArray())
                ScanRids(*it, true, scan);
        return;
    }
    const QCborMap object = value.toMap();
    int64_t nRid = 0;
    if (bRecord) {
        ++scan.nRecords;
        if (ValidRid(object, &nRid) && scan.seen.insert(nRid).second)
            scan.nHighest = std::max(scan.nHighest, nRid);
        else
            scan.bRenumber = true;
    }
    for (auto it = object.cbegin(); it != object.cend(); ++it)
        if (it.value().isMap() || it.value().isArray())
            ScanRids(it.value(), true, scan);
}

struct RidNumbering
{
    std::unordered_set<int64_t> kept;
    int64_t nNext = 1;
    bool bAnyValid = true; // false when the scan met no valid number: every record takes a new one
};

// Moves the container out of its holder, so that the holder no longer shares it: a change to a
// container held twice would copy it whole first.
template <typename Container> Container TakeOut(QJsonValue& value, Container (QJsonValue::*convert)() const)
{
    Container container = (value.*convert)();
    value = QJsonValue();
    return container;
}

// The places of the object's members that hold containers, read in the CBOR form Qt keeps the
// object in: taking each member as a QJsonValue would copy every text only to find it is none.
// The view is gone when this returns, so the object is again the only holder of its data.
QVarLengthArray<int, 8> ContainerMembers(const QJsonObject& object)
{
    QVarLengthArray<int, 8> members;
    const QCborMap view = QCborMap::fromJsonObject(object);
    int nMember = 0;
    for (auto it = view.cbegin(); it != view.cend(); ++it, ++nMember)
        if (it.value().isMap() || it.value().isArray())
            members.append(nMember);
    return members;
}

// Keeps the first record with each valid number, in document order, and numbers the others.
// Each child is moved out of its parent while it is numbered and put back after, so a value
// that is the only holder of its tree is numbered where it lies, without copying a record.
bool Renumber(QJsonValue& value, bool bRecord, RidNumbering& numbering)
{
    bool bChanged = false;
    if (value.isArray()) {
        QJsonArray array = TakeOut(value, &QJsonValue::toArray);
        for (int i = 0; i < array.size(); ++i) {
            QJsonValue item = array.at(i);
            if (!item.isObject() && !item.isArray())
                continue;
            array[i] = QJsonValue();
            bChanged = Renumber(item, true, numbering) || bChanged;
            array[i] = item;
        }
        value = array;
        return bChanged;
    }
    QJsonObject object = TakeOut(value, &QJsonValue::toObject);
    int64_t nRid = 0;
    if (bRecord && !(numbering.bAnyValid && ValidRid(object, &nRid) && numbering.kept.insert(nRid).second)) {
        // A whole number, as a parsed profile holds one: saved without floating-point formatting.
        object.insert(QLatin1String("rid"), QJsonValue(static_cast<qint64>(numbering.nNext++)));
        bChanged = true;
    }
    for (const int nMember : ContainerMembers(object)) {
        const auto it = object.begin() + nMember;
        QJsonValue child = it.value();
        it.value() = QJsonValue();
        bChanged = Renumber(child, true, numbering) || bChanged;
        it.value() = child;
    }
    value = object;
    return bChanged;
}
// Below this many records a list is numbered by one thread.
constexpr int64_t kRecordsPerThread = 2048;
constexpr int kMostThreads = 8;

// Below this many items a list is scanned by one thread.
constexpr int kItemsPerScanRun = 256;

// Folds the scan of a later run into this one, as if one scan had gone on.
void Join(RidScan& scan, const RidScan& later)
{
    for (int64_t nRid : later.seen)
        if (!scan.seen.insert(nRid).second)
            scan.bRenumber = true;
    scan.nHighest = std::max(scan.nHighest, later.nHighest);
    scan.nRecords += later.nRecords;
    scan.bRenumber = scan.bRenumber || later.bRenumber;
}

// Scans a list's items in runs side by side; recordsBefore gets the records before each item
// and the whole count last.
RidScan ScanList(const QJsonArray& array, std::vector<int64_t>& recordsBefore)
{
    const int nItems = array.size();
    const int nRuns = CSimSideBySide::Threads(
        int(std::min<int64_t>(nItems / CSimSideBySide::SmallestRun(kItemsPerScanRun), kMostThreads)),
        kMostThreads);
    std::vector<RidScan> scans(static_cast<size_t>(nRuns));
    std::vector<int64_t> itemRecords(static_cast<size_t>(nItems), 0);
    CSimSideBySide::Run(nRuns, [&](int run) {
        RidScan& scan = scans[size_t(run)];
        for (int i = int(int64_t(nItems) * run / nRuns); i < int(int64_t(nItems) * (run + 1) / nRuns); ++i) {
            const int64_t nBefore = scan.nRecords;
            const QJsonValue item = array.at(i);
            if (item.isObject() || item.isArray())
                ScanRids(QCborValue::fromJsonValue(item), true, scan);
            itemRecords[size_t(i)] = scan.nRecords - nBefore;
        }
    });
    for (size_t run = 1; run < scans.size(); ++run)
        Join(scans.front(), scans[run]);
    recordsBefore.reserve(size_t(nItems) + 1);
    for (int64_t nRecords : itemRecords)
        recordsBefore.push_back(recordsBefore.back() + nRecords);
    return std::move(scans.front());
}

// A list no record of which has a valid number: each record takes the next number in document
// order, so each item's first number is known from the records before it, and runs of items are
// numbered side by side. recordsBefore[i] counts the records of the items before item i.
void NumberFreshList(QJsonValue& value, const std::vector<int64_t>& recordsBefore, int64_t nFirst)
{
    QJsonArray array = TakeOut(value, &QJsonValue::toArray);
    const int nItems = array.size();
    // Each item taken out, so that it alone holds its records while they are numbered.
    std::vector<QJsonValue> items(static_cast<size_t>(nItems));
    for (int i = 0; i < nItems; ++i) {
        items[size_t(i)] = array.at(i);
        array[i] = QJsonValue();
    }
    const int64_t nRecords = recordsBefore.back();
    const int nThreads = CSimSideBySide::Threads(
        int(std::min<int64_t>(nRecords / CSimSideBySide::SmallestRun(kRecordsPerThread), 64)), kMostThreads);
    const auto numberRun = [&](int nBegin, int nEnd) {
        RidNumbering numbering;
        numbering.bAnyValid = false;
        numbering.nNext = nFirst + recordsBefore[size_t(nBegin)];
        for (int i = nBegin; i < nEnd; ++i)
            if (items[size_t(i)].isObject() || items[size_t(i)].isArray())
                Renumber(items[size_t(i)], true, numbering);
    };
    const std::vector<int> bounds =
        CSimSideBySide::EvenRuns(recordsBefore, CSimSideBySide::SharedRuns(nThreads));
    CSimSideBySide::RunShared(nThreads, int(bounds.size()) - 1,
                              [&](int run) { numberRun(bounds[size_t(run)], bounds[size_t(run) + 1]); });
    for (int i = 0; i < nItems; ++i)
        array[i] = items[size_t(i)];
    value = array;
}
} // namespace

bool CSimRecordJson::NumberRecords(QJsonValue& value, int64_t& nNext)
{
    if (!value.isArray() && !value.isObject())
        return false;
    RidScan scan;
    // A list's records are counted item by item, for numbering it side by side.
    std::vector<int64_t> recordsBefore{0};
    if (value.isArray())
        scan = ScanList(value.toArray(), recordsBefore);
    else
        ScanRids(QCborValue::fromJsonValue(value), false, scan);
    nNext = std::max(nNext, scan.nHighest + 1);
    if (!scan.bRenumber)
        return false;
    if (value.isArray() && scan.seen.empty()) {
        NumberFreshList(value, recordsBefore, nNext);
        nNext += scan.nRecords;
        return true;
    }
    RidNumbering numbering;
    numbering.nNext = nNext;
    numbering.bAnyValid = !scan.seen.empty();
    Renumber(value, false, numbering);
    nNext = numbering.nNext;
    return true;
}
