#pragma once

#include <cstring>

#include <QString>

// A zero-terminated 8-bit text of a fixed-size field of the device library's records, read in
// the local encoding; a field without its terminating zero ends at the field's end.
template <std::size_t N> QString DeviceText(const char (&field)[N])
{
    return QString::fromLocal8Bit(field, static_cast<int>(strnlen(field, N)));
}

// Stands where an attachment lies in the text of a message or a note.
constexpr QChar kAttachmentPlaceholder(0xFFFC);
