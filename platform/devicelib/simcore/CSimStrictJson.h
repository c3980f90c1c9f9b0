#pragma once

#include <QByteArray>
#include <QString>

// Checks that a text is strict JSON (RFC 8259, UTF-8, one value) before Qt's parser reads it: that
// parser also takes numbers such as "-2." or ".2e-3", unknown escapes and raw control characters
// in strings. One linear pass without recursion; no state, any thread.
class CSimStrictJson
{
public:
    // True when `json` is strict JSON; otherwise false with the byte offset of the fault and what
    // is wrong there.
    static bool Check(const QByteArray& json, qint64* pOffset, QString* pWhy);
};
