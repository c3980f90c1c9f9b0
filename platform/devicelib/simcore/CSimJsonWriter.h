#pragma once

#include <functional>

#include <QByteArray>
#include <QJsonObject>

// Writes a JSON object as compact text, byte for byte what QJsonDocument::toJson(Compact) makes,
// in pieces of a few hundred kilobytes handed to a sink as they are made: a large profile is
// never held as text whole, and the disk can take the first pieces while the rest is made. A
// long array is written by a few threads side by side, a few runs of its elements at a time. Whole
// numbers, the most common values of a profile, are written without a detour through a double's
// text. Holds no state; used from any thread.
class CSimJsonWriter
{
public:
    // A piece is handed on once it holds this much.
    static constexpr int kPieceBytes = 256 * 1024;
    // A piece of the text; false stops the writing.
    using Sink = std::function<bool(const QByteArray& piece)>;
    // False when the sink refused a piece. Tests make the pieces small.
    static bool WriteCompact(const QJsonObject& root, const Sink& sink, int nPieceBytes = kPieceBytes);
    // The whole text at once (small documents, tests).
    static QByteArray CompactText(const QJsonObject& root);
};
