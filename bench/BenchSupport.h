#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What the benchmark programs share: timing, peak memory, child runs and the printed lines.
// Plain functions, main thread.
class BenchSupport
{
public:
    // Wall-clock seconds the work takes.
    static double Seconds(const std::function<void()>& work);
    // The fastest of the given number of runs, so one slow run (a cold cache) does not count.
    static double BestSeconds(int rounds, const std::function<void()>& work);
    // The middle value (the mean of the two middle ones for an even count); 0 for none.
    static double Median(std::vector<double> values);
    // The machine's load average over the last minute, and its number of processors: the
    // figures of a run are read beside them.
    static double MachineLoad();
    static int Cores();
    // The process's peak resident size so far (VmHWM), in KiB; -1 when unknown.
    static qint64 PeakKiB();
    // The process's resident size now (VmRSS), in KiB; -1 when unknown.
    static qint64 ResidentKiB();
    // The part of it no file backs (RssAnon), in KiB; -1 when unknown.
    static qint64 AnonymousKiB();
    // The resident part of the main thread's heap ([heap] in smaps), in KiB; the rest of the
    // anonymous memory is the other threads' heaps, their stacks and separately mapped blocks.
    static qint64 MainHeapKiB();

    // The environment with HOME, the XDG folders and TMPDIR inside the folder (made here), so a
    // run sees no settings or devices of another.
    static QProcessEnvironment FreshHome(const QString& folder);
    // Runs the program and returns its standard output; empty, with a warning, when it fails.
    static QByteArray Run(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& env);
    // The "key value" lines a child printed, as a table.
    static QMap<QString, double> Figures(const QByteArray& output);

    // "value/anchor" as a ratio text ("1.23x"), "-" without an anchor.
    static QString Ratio(double value, double anchor);
    static void Print(const QString& line);
};
