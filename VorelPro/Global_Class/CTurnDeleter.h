#pragma once

#include <functional>
#include <list>

#include <QObject>

#include "CTurnSlices.h"

// Deletes what a page built by the thousand (the tiles of a photo grid, a table's rows) a slice
// per event-loop turn, after the page has let go of it, so a million records never go at once
// on the GUI thread. One per application, a child of the application object, which finishes
// what is left when it goes. GUI thread.
class CTurnDeleter : public QObject
{
public:
    // Deletes up to nBudget objects; whether some are left.
    using Piece = std::function<bool(int nBudget)>;

    // Objects deleted per turn: a few milliseconds of work.
    static constexpr int kSlice = 2000;

    // The piece runs a slice per turn, after those added before it; without an application
    // object it runs to its end at once.
    static void Add(Piece piece);
    // Runs every piece to its end now.
    static void Finish();
    // Whether pieces wait (tests).
    static bool IsBusy();

    ~CTurnDeleter() override;

private:
    explicit CTurnDeleter(QObject* pParent);
    static CTurnDeleter* Instance(bool bCreate);
    bool Step(int nBudget);

    std::list<Piece> m_obLPieces;
    CTurnSlices m_slices{kSlice, [this](int nBudget) { return Step(nBudget); }};
};
