/*
 * Reads typed values out of the loosely typed profile JSON and manages the "rid" numbers that
 * identify records. The readers return a default instead of failing when a key is absent or has
 * the wrong type. Bytes, AssignRids and HighestRid walk nested arrays and objects recursively;
 * callers take the highest id first and number from above it, so new ids do not collide with those
 * in the same records.
 */
#include "CSimRecordJson.h"

#include <algorithm>
#include <cmath>

#include "CSimMedia.h"

namespace
{
// Keys whose text is part of what the record stores on the device.
const char* const kStoredTexts[] = {"text", "content", "body", "title"};
} // namespace

std::string CSimRecordJson::Text(const QJsonObject& entry, const char* key)
{
    return entry.value(key).toString().toStdString();
}

// Accepts booleans as 1 or 0 and clamps negatives, so -3 gives 0. A number written as a string is
// not parsed and gives the default.
uint64_t CSimRecordJson::Unsigned(const QJsonObject& entry, const char* key, uint64_t nDefault)
{
    const QJsonValue value = entry.value(key);
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return value.isDouble() ? static_cast<uint64_t>(std::max(0.0, value.toDouble())) : nDefault;
}

int64_t CSimRecordJson::Signed(const QJsonObject& entry, const char* key, int64_t nDefault)
{
    const QJsonValue value = entry.value(key);
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return value.isDouble() ? static_cast<int64_t>(value.toDouble()) : nDefault;
}

double CSimRecordJson::Real(const QJsonObject& entry, const char* key, double dDefault)
{
    const QJsonValue value = entry.value(key);
    return value.isDouble() ? value.toDouble() : dDefault;
}

// Any non-zero number counts as true; a string, even "1", counts as false.
bool CSimRecordJson::Flag(const QJsonObject& entry, const char* key)
{
    const QJsonValue value = entry.value(key);
    return value.isBool() ? value.toBool() : value.toDouble() != 0.0;
}

std::string CSimRecordJson::DecimalText(const QJsonObject& entry, const char* key)
{
    const QJsonValue value = entry.value(key);
    if (value.isString())
        return value.toString().toStdString();
    if (!value.isDouble())
        return std::string();
    const double dValue = value.toDouble();
    // Whole numbers skip the trimming below, which would turn "700.000000" into "700." with a
    // stray point.
    if (dValue == std::floor(dValue))
        return QString::number(static_cast<qint64>(dValue)).toStdString();
    QString text = QString::number(dValue, 'f', 6);
    // 12.5 is first written as "12.500000" and trimmed to "12.5".
    while (text.endsWith('0'))
        text.chop(1);
    return text.toStdString();
}

std::string CSimRecordJson::LocalFile(const QString& strMediaPath, const QJsonObject& entry, const char* key)
{
    return CSimMedia::Resolve(strMediaPath, entry.value(key).toString()).toStdString();
}

// Adds the declared size and the UTF-8 length of the stored texts, then whatever is nested: a
// message with the text "hi" and an attachment of size 500 counts 502. A negative size counts as
// 0.
qint64 CSimRecordJson::Bytes(const QJsonValue& value)
{
    qint64 nBytes = 0;
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            nBytes += Bytes(item);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        nBytes += static_cast<qint64>(std::max(0.0, object.value("size").toDouble()));
        for (const char* key : kStoredTexts)
            nBytes += object.value(key).toString().toUtf8().size();
        for (const QJsonValue& child : object)
            if (child.isArray() || child.isObject())
                nBytes += Bytes(child);
    }
    return nBytes;
}

// Gives an id to each nested object without a numeric "rid" and leaves existing ids alone. An
// object passed in directly is not numbered itself, only its contents. The counter is a reference,
// so numbering runs on through all levels.
void CSimRecordJson::AssignRids(QJsonValue& value, int64_t& nNext)
{
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            QJsonValue item = array.at(i);
            if (item.isObject() && !item.toObject().value("rid").isDouble()) {
                QJsonObject object = item.toObject();
                object.insert("rid", static_cast<double>(nNext++));
                item = object;
            }
            AssignRids(item, nNext);
            // The element was a copy, so it must be written back to keep its own id and those set
            // deeper down.
            array[i] = item;
        }
        value = array;
    } else if (value.isObject()) {
        // Records held inside a record (a message's attachment) are records of their own.
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            QJsonValue child = it.value();
            if (child.isObject() && !child.toObject().value("rid").isDouble()) {
                QJsonObject record = child.toObject();
                record.insert("rid", static_cast<double>(nNext++));
                child = record;
            }
            if (child.isArray() || child.isObject()) {
                AssignRids(child, nNext);
                it.value() = child;
            }
        }
        value = object;
    }
}

// Returns 0 when nothing is nested or numbered, so a caller that adds 1 starts at 1.
int64_t CSimRecordJson::HighestRid(const QJsonValue& value)
{
    int64_t nHighest = 0;
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            nHighest = std::max(nHighest, HighestRid(item));
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        nHighest = Rid(object);
        for (const QJsonValue& child : object)
            if (child.isArray() || child.isObject())
                nHighest = std::max(nHighest, HighestRid(child));
    }
    return nHighest;
}
