#include "CTurnDeleter.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>
#include <QPointer>

namespace
{
QPointer<CTurnDeleter> s_pInstance;
constexpr int kBetweenLooks = 200;
} // namespace

CTurnDeleter::CTurnDeleter(QObject* pParent) : QObject(pParent) {}

CTurnDeleter::~CTurnDeleter()
{
    m_slices.Stop();
    Step(std::numeric_limits<int>::max());
}

CTurnDeleter* CTurnDeleter::Instance(bool bCreate)
{
    if (!s_pInstance && bCreate && QCoreApplication::instance()) {
        s_pInstance = new CTurnDeleter(QCoreApplication::instance());
    }
    return s_pInstance;
}

void CTurnDeleter::Add(Piece piece)
{
    CTurnDeleter* pDeleter = Instance(true);
    if (!pDeleter) {
        while (piece(std::numeric_limits<int>::max())) {
        }
        return;
    }
    const bool bIdle = pDeleter->m_obLPieces.empty();
    pDeleter->m_obLPieces.push_back(std::move(piece));
    // The first slice waits for the next turn: the caller's own work ends first.
    if (bIdle) {
        pDeleter->m_slices.Run(0);
    }
}

void CTurnDeleter::Finish()
{
    if (CTurnDeleter* pDeleter = Instance(false)) {
        pDeleter->m_slices.Finish();
    }
}

bool CTurnDeleter::IsBusy()
{
    CTurnDeleter* pDeleter = Instance(false);
    return pDeleter && !pDeleter->m_obLPieces.empty();
}

bool CTurnDeleter::Step(int nBudget)
{
    // A budget of 0 only plans the first turn.
    if (nBudget == 0) {
        return !m_obLPieces.empty();
    }
    while (!m_obLPieces.empty()) {
        // Taken out while it runs: a deletion may add a piece of its own. A turn gives each run
        // a part of its budget and looks at its time between them.
        Piece piece = std::move(m_obLPieces.front());
        m_obLPieces.pop_front();
        bool bMore = true;
        for (int nLeft = nBudget; bMore && nLeft > 0 && m_slices.InTime(); nLeft -= kBetweenLooks) {
            bMore = piece(std::min(nLeft, kBetweenLooks));
        }
        if (bMore) {
            m_obLPieces.push_front(std::move(piece));
            return true;
        }
        if (nBudget != std::numeric_limits<int>::max()) {
            // One piece's end per turn is enough work.
            return !m_obLPieces.empty();
        }
    }
    return false;
}
