#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What a selective erase run that did not finish did, from its jobs' reports: the kinds (or
// apps) it erased and those it did not, by their kind keys in the erase kind map's order, and
// which of its two stages, the deletion and the fill passes, ended. The stopped and failure
// pages show it. GUI thread.
struct CEraseRunReport
{
    Q_DECLARE_TR_FUNCTIONS(CEraseRunReport)

public:
    QStringList obLErased;      // kinds whose every erase job ended erased
    QStringList obLNotErased;   // kinds of the run that failed or never ran
    bool bDeletionDone = false; // the run's erase jobs all ran and every kind was erased
    bool bFillChosen = false;   // the security level asked for fill passes
    bool bFillDone = false;     // they all ended in success

    bool FillLeftUndone() const { return bFillChosen && !bFillDone; }
    // "Erased: Message, Note"; empty when nothing was erased.
    QString ErasedLine() const;
    // "Not erased: Call History"; empty when every kind was erased.
    QString NotErasedLine() const;
    // The kinds' shown names, in their order, as one list.
    static QString NamesOf(const QStringList& obLKeys);
};
