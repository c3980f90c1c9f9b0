/*
 * Walks two JSON values in step, recursing into arrays by index and objects by key, and stops at
 * the first difference.
 */
#include "CSimJsonCompare.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonObject>

bool CSimJsonCompare::SameValue(const QJsonValue& a, const QJsonValue& b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case QJsonValue::Double:
        // 0.0 == -0.0 is true, so the sign bits are compared as well.
        return a.toDouble() == b.toDouble() && std::signbit(a.toDouble()) == std::signbit(b.toDouble());
    case QJsonValue::Array: {
        const QJsonArray first = a.toArray();
        const QJsonArray second = b.toArray();
        if (first.size() != second.size())
            return false;
        for (int i = 0; i < first.size(); ++i)
            if (!SameValue(first.at(i), second.at(i)))
                return false;
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject first = a.toObject();
        const QJsonObject second = b.toObject();
        // Equal sizes let the loop below test only the first iterator for its end.
        if (first.size() != second.size())
            return false;
        // Both in key order.
        for (auto it = first.constBegin(), other = second.constBegin(); it != first.constEnd(); ++it, ++other)
            if (it.key() != other.key() || !SameValue(it.value(), other.value()))
                return false;
        return true;
    }
    default:
        // Strings, booleans, null and undefined have no number inside, so Qt's own comparison is
        // enough.
        return a == b;
    }
}
