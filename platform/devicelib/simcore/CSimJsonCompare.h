#pragma once

#include <QJsonValue>

// Whether two JSON documents hold the same values: the same types, texts and keys, and numbers
// of the same double value and sign. QJsonValue's own == also compares how Qt stores a number:
// a whole number between 2^53 and 2^63 that Qt's parser keeps as a 64-bit integer is unequal to
// the same number once it has been put into another object, which stores it as a double,
// though both read and write the same. No state; any thread.
class CSimJsonCompare
{
public:
    static bool SameValue(const QJsonValue& a, const QJsonValue& b);
};
