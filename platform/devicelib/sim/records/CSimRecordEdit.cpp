/*
 * Erases records by rebuilding a JSON array without the entries a test drops. Qt hands out nested
 * arrays and objects as values, so each changed child is stored back into its parent, level by
 * level, up to the caller's array. Erasing deleted children also collects the parents that lost
 * one, and only their numbers are then checked for an emptied list.
 */
#include "CSimRecordEdit.h"

#include <QJsonObject>

#include "CSimRecordJson.h"

namespace
{
template <typename Drop> bool Filter(QJsonArray& records, Drop drop)
{
    QJsonArray kept;
    for (const QJsonValue& value : records)
        if (!drop(value.toObject()))
            kept.append(value);
    // Entries are only ever left out, so equal sizes mean nothing was dropped. Compared before
    // records is overwritten.
    const bool bChanged = kept.size() != records.size();
    records = kept;
    return bChanged;
}

bool RemoveNestedIn(QJsonValue& value, const CSimRecordEdit::RidSet& rids)
{
    bool bChanged = false;
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        bChanged =
            Filter(array, [&](const QJsonObject& entry) { return rids.count(CSimRecordJson::Rid(entry)); });
        // Matching entries are gone by now, so only the survivors are searched deeper.
        for (int i = 0; i < array.size(); ++i) {
            QJsonValue item = array.at(i);
            if (RemoveNestedIn(item, rids)) {
                array[i] = item;
                bChanged = true;
            }
        }
        value = array;
    } else if (value.isObject()) {
        QJsonObject object = value.toObject();
        // keys() returns a list of its own, so removing or inserting members does not disturb the
        // loop.
        for (const QString& key : object.keys()) {
            QJsonValue child = object.value(key);
            // A matching child goes with everything below it.
            if (child.isObject() && rids.count(CSimRecordJson::Rid(child.toObject()))) {
                object.remove(key);
                bChanged = true;
            } else if ((child.isArray() || child.isObject()) && RemoveNestedIn(child, rids)) {
                object.insert(key, child);
                bChanged = true;
            }
        }
        value = object;
    }
    return bChanged;
}
} // namespace

bool CSimRecordEdit::RemoveDeleted(QJsonArray& records)
{
    return Filter(records, [](const QJsonObject& entry) { return CSimRecordJson::IsDeleted(entry); });
}

bool CSimRecordEdit::RemoveTop(QJsonArray& records, const RidSet& rids)
{
    return Filter(records,
                  [&](const QJsonObject& entry) { return rids.count(CSimRecordJson::Rid(entry)) != 0; });
}

bool CSimRecordEdit::RemoveDeletedChildren(QJsonArray& parents, const char* key, const RidSet* pParents)
{
    bool bChanged = false;
    RidSet touched;
    for (int i = 0; i < parents.size(); ++i) {
        QJsonObject parent = parents.at(i).toObject();
        const int64_t nRid = CSimRecordJson::Rid(parent);
        if (pParents && !pParents->count(nRid))
            continue;
        QJsonArray children = parent.value(key).toArray();
        if (RemoveDeleted(children)) {
            parent.insert(key, children);
            parents[i] = parent;
            // A parent whose list was already empty lost nothing here, so it is not noted.
            touched.insert(nRid);
            bChanged = true;
        }
    }
    // Runs after the loop because dropping parents would shift the indexes; touched is filled only
    // when bChanged is already true.
    RemoveEmptied(parents, key, touched);
    return bChanged;
}

bool CSimRecordEdit::RemoveNested(QJsonArray& records, const RidSet& rids)
{
    if (rids.empty())
        return false;
    // The walk starts at the array itself, so top-level records are matched too.
    QJsonValue value = records;
    const bool bChanged = RemoveNestedIn(value, rids);
    records = value.toArray();
    return bChanged;
}

bool CSimRecordEdit::RemoveEmptied(QJsonArray& parents, const char* key, const RidSet& emptiedFrom)
{
    return Filter(parents, [&](const QJsonObject& entry) {
        // A missing or non-array member reads as an empty array and counts as emptied.
        return emptiedFrom.count(CSimRecordJson::Rid(entry)) && entry.value(key).toArray().isEmpty();
    });
}
