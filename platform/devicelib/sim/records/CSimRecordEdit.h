#pragma once

#include <cstdint>
#include <set>

#include <QJsonArray>

// The erase operations on a kind's profile array. Each answers whether it removed anything.
class CSimRecordEdit
{
public:
    using RidSet = std::set<int64_t>;

    static bool RemoveDeleted(QJsonArray& records);
    static bool RemoveTop(QJsonArray& records, const RidSet& rids);
    // Deleted children (key "messages") of the chosen parents, of every parent when pParents is
    // null; parents left without children go too.
    static bool RemoveDeletedChildren(QJsonArray& parents, const char* key, const RidSet* pParents);
    // Every object at any depth whose record number is in the set.
    static bool RemoveNested(QJsonArray& records, const RidSet& rids);
    // Parents of the set whose child array under key has become empty.
    static bool RemoveEmptied(QJsonArray& parents, const char* key, const RidSet& emptiedFrom);
};
