#pragma once

#include <cstddef>
#include <string>

#include <QByteArray>
#include <QString>

// Small file and text helpers of the Runwright tests. Any thread.

std::string S(const QString& text);

// Whether the whole content was written.
bool WriteFile(const QString& path, const QByteArray& bytes);

// The file's content, or "<unreadable>" so a comparison shows the failure.
QByteArray ReadFile(const QString& path);

// A literal with the NUL bytes it holds, without its terminator.
template <size_t N> QByteArray Bytes(const char (&text)[N])
{
    return QByteArray(text, int(N - 1));
}
