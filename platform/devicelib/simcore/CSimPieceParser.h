#pragma once

#include <QByteArray>
#include <QJsonObject>

// Parses a large JSON object the way QJsonDocument::fromJson does, in pieces on several threads:
// the containers of the top levels (a profile's groups and their record lists) are split into
// their members and elements, and runs of those are parsed side by side, then put together.
// Declines, leaving the whole parse to Qt, whenever the pieces might not give Qt's document: a
// text that is not an object, a key twice in a split object, nesting near Qt's limit, a piece Qt
// refuses. Holds no state; used from any thread.
class CSimPieceParser
{
public:
    struct Options
    {
        // Texts shorter than this are left to one parse.
        qsizetype nSmallest = 1024 * 1024;
        // Runs parsed side by side; 0 for one per core, up to eight.
        int nPieces = 0;
    };

    // True with the document's object in `pRoot`; false when declined (pRoot untouched).
    static bool Parse(const QByteArray& json, QJsonObject* pRoot);
    static bool Parse(const QByteArray& json, const Options& options, QJsonObject* pRoot);
};
