#pragma once

#include <QJsonValue>
#include <QtGlobal>

// Numbers read from a profile are clamped into the range of their target before they are
// converted, and sums of sizes saturate: a hand-edited profile can hold any JSON number.
class CSimNumbers
{
public:
    // The value clamped into [nLow, nHigh] (NaN gives nLow) and then converted.
    static qint64 ClampToRange(double dValue, qint64 nLow, qint64 nHigh);
    static qint64 ToInt64(double dValue);
    static quint64 ToUInt64(double dValue);
    static int ToInt(double dValue);
    // As QJsonValue::toInt: a whole number inside the int range, else the default.
    static int IntOf(const QJsonValue& value, int nDefault = 0);

    static qint64 AddSaturated(qint64 nA, qint64 nB);
    static quint64 AddSaturated(quint64 nA, quint64 nB);
};
