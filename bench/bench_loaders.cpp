// Every private-data loader through the engine against the simulated device library, on a
// generated device at a tenth and at the full size, against a plain JSON parse of the same
// profile. Each size runs in a child process of its own, so its peak memory is its own.
//   bench_loaders [scale]          (1: 100 000 messages in 2 000 conversations, 2 000 contacts,
//                                   20 000 photos, 10 000 calls; the tenth is run beside it)
//   bench_loaders --json <profile>     (child: the anchor)
//   bench_loaders --load <profile>     (child: the loaders)
//   bench_loaders --write <profile> [scale]  (writes the profile only, for a profiler)
//   bench_loaders --cycles <profile>   (child: memory after one and after four plug, load,
//                                       unplug cycles)
//   bench_loaders --erase <profile> <scratch>  (child: a selective erase of one and of 1 000
//                                       conversations against writing the profile once)
//   bench_loaders --write-photos <profile>  (writes that device's profile only)
//   bench_loaders --photoplug <profile>  (child: plugging a device whose photo files are made by
//                                       the library, against a parse of its profile)

#include <malloc.h>

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QSaveFile>
#include <QTemporaryDir>

#include "CSimDeviceControl.h"

#include "Controller.h"
#include "CtrlDevManager.h"
#include "GlobalData.h"
#include "TaskCallback.h"

#include "BenchDevice.h"
#include "BenchSupport.h"
#include "EngineStarter.h"
#include "SimDeviceFixture.h"
#include "StallMeter.h"
#include "WaitUntil.h"

namespace
{
// Seconds counted from 2001-01-01: 600000000 / 86400 is 6944 whole days, which lands on the day
// named here.
constexpr quint32 kFirstDate = 600000000; // 2020-01-06
// Children per size, the sizes taking turns; the plug and loaders are told by their median.
constexpr int kLoadRuns = 7;

using DeviceSize = BenchDevice::Size;

// A loader as the engine runs it: how it is posted, the signal that ends it and its records.
struct Loader
{
    // Also the stem of the figure key ("calls" gives "calls_s"): LoadChild() prints it,
    // LoadersSeconds() and Report() look it up, so it holds no space.
    const char* szName;
    // The bare name; Run() adds "()", so only a signal without parameters can be named. A name
    // that matches none leaves nothing connected, and the wait would have no end.
    const char* szSignal;
    std::function<void(CController*)> post;
    // The number of records to divide the loader's time by, for a device of the given size; null
    // for a loader told by its time alone.
    std::function<int(const DeviceSize&)> records;
};

// The order matters: EraseSeconds() and EraseChild() take entry 0 as the messages, and
// PhotoPlugChild() takes entry 2 as the photos. LoadChild() runs them top to bottom, so a cost
// shared by several loaders falls on the first that needs it.
const Loader kLoaders[] = {
    // The first loader that names numbers reads the contacts too.
    {"messages", "signalLoadSMSData", [](CController* c) { c->PostLoadSMSDataTask(); },
     [](const DeviceSize& s) { return s.nMessages + s.nConversations + s.nContacts; }},
    {"calls", "signalLoadCallLogData", [](CController* c) { c->PostLoadCallLogDataTask(); },
     [](const DeviceSize& s) { return s.nCalls; }},
    {"photos", "signalLoadPhotoAndVideoData", [](CController* c) { c->PostLoadPhotoAndVideoDataTask(); },
     [](const DeviceSize& s) { return s.nPhotos; }},
    {"notes", "signalLoadNoteData", [](CController* c) { c->PostLoadNoteDataTask(); }, nullptr},
    {"calendar", "signalLoadCallendarData", [](CController* c) { c->PostLoadCallendarDataTask(); }, nullptr},
    {"history", "signalLoadSafariHistoryData", [](CController* c) { c->PostLoadSafariHistoryDataTask(); },
     nullptr},
    {"cookies", "signalLoadSafariCookieData", [](CController* c) { c->PostLoadSafariCookieDataTask(); },
     nullptr},
    {"cache", "signalLoadSafariCacheData", [](CController* c) { c->PostLoadSafariCacheDataTask(); }, nullptr},
    {"bookmarks", "signalLoadBookMarkData", [](CController* c) { c->PostLoadBookMarkDataTask(); }, nullptr},
    {"voicememos", "signalLoadVoiceMemosData", [](CController* c) { c->PostLoadVoiceMemosDataTask(); },
     nullptr},
    {"whatsapp", "signalLoadWhatsAppData",
     [](CController* c) { c->PostLoadWhatsAppDataTask(eEraseExistingRecords); }, nullptr},
    {"wechat", "signalLoadWeChatData",
     [](CController* c) { c->PostLoadWeChatDataTask(eEraseExistingRecords); }, nullptr},
    {"viber", "signalLoadViberData", [](CController* c) { c->PostLoadViberDataTask(eEraseExistingRecords); },
     nullptr},
    {"line", "signalLoadLineData", [](CController* c) { c->PostLoadLineDataTask(eEraseExistingRecords); },
     nullptr},
    {"kik", "signalLoadKikData", [](CController* c) { c->PostLoadKikDataTask(eEraseExistingRecords); },
     nullptr},
};
} // namespace

// Ends the event loop when the engine's signal arrives. GUI thread.
class CSignalWaiter : public QObject
{
    Q_OBJECT

public:
    // Posts the loader and runs events until its signal; the seconds that took.
    double Run(const Loader& loader)
    {
        const QMetaObject* meta = CTaskCallback::GetInstance()->metaObject();
        const QMetaMethod signal = meta->method(meta->indexOfSignal(QByteArray(loader.szSignal) + "()"));
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("Arrived()"));
        // Queued, so Arrived() runs from the event loop even if the signal comes while post() is
        // still running. A direct call would quit a loop that has not started, and exec() would
        // then wait for a signal already gone.
        const QMetaObject::Connection connection =
            connect(CTaskCallback::GetInstance(), signal, this, slot, Qt::QueuedConnection);
        const double seconds = BenchSupport::Seconds([&] {
            loader.post(CController::GetInstance());
            m_loop.exec();
        });
        // One waiter serves many loaders in turn; a connection left behind would let an earlier
        // loader's signal end a later wait.
        disconnect(connection);
        return seconds;
    }

public slots:
    void Arrived() { m_loop.quit(); }

private:
    QEventLoop m_loop;
};

namespace
{
QByteArray ReadProfile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Prints one line for the parent to read back. Ten significant digits keep a KiB count whole:
// 1234567 prints as such, where the default six would give 1.23457e+06.
void Figure(const QString& key, double value)
{
    BenchSupport::Print(QStringLiteral("%1 %2").arg(key).arg(value, 0, 'g', 10));
}

int JsonChild(const QString& path)
{
    // Taken before the file is read, so the rise covers the profile's bytes as well as the parsed
    // document.
    const qint64 baseline = BenchSupport::ResidentKiB();
    const QByteArray bytes = ReadProfile(path);
    // Counts the top-level keys, not the device's records; zero means that the file could not be
    // read or held no JSON object with keys.
    int records = 0;
    const double best =
        BenchSupport::BestSeconds(3, [&] { records = QJsonDocument::fromJson(bytes).object().size(); });
    if (records == 0) {
        return 1;
    }
    Figure("json_s", best);
    Figure("json_peak_rise_kib", double(BenchSupport::PeakKiB() - baseline));
    return 0;
}

// Waits until entry 0 of the manager's list is this very pointer, so no other device may be listed
// ahead of it. Gives null, after a warning, both for a failed plug and for a wait that ran out;
// the callers then end with 1.
IBaseDevice* PlugAndList(IBaseDevice* device)
{
    CCtrlDevManager* list = CController::GetInstance()->GetDevManager();
    if (!device || !WaitUntil([&] { return list->GetDeviceFromList(0).pIBaseDevice == device; })) {
        qWarning("the device did not connect");
        return nullptr;
    }
    return device;
}

// Needs a QApplication, which the callers build first, and a view that outlives the engine's run.
// The simulation is set up first, so that the engine starts against the simulated library.
void StartEngine(QObject* view)
{
    SimDeviceFixture::SetUpSimulation();
    EngineStarter::Start(view);
}

// The callers unplug first; the wait lets that hot-plug work finish while the controller is still
// up, and only then is it shut down.
void StopEngine()
{
    CSimDeviceControl::WaitForHotPlugIdle(kWaitUntilMs);
    CController::GetInstance()->Shutdown();
}

// What the process holds once the allocator has given back what it can.
double TrimmedResidentKiB()
{
    malloc_trim(0);
    return double(BenchSupport::ResidentKiB());
}

// 20 000 photos named by files of the media folder, none of them there yet.
QByteArray PhotoDeviceProfile()
{
    QJsonObject profile = SimDeviceFixture::Profile(QStringLiteral("bench-photos"));
    profile.insert("timing", QJsonObject{{"privateLoadMs", 0}, {"connectMs", 0}});
    QJsonArray photos;
    for (int i = 0; i < 20000; ++i) {
        const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 5, 10, QLatin1Char('0'));
        // The dates climb by 4099 s a photo: photo 1 gets 600004099 and the last, 19999 * 4099 =
        // 81975901 later, 681975901. That stays under the modulus of 90000000, so no two photos
        // share a date. The sum becomes a double, which holds it exactly, because QJsonValue has
        // no unsigned constructor.
        photos.append(QJsonObject{{"name", name},
                                  {"file", "DCIM/" + name},
                                  {"date", double(kFirstDate + quint32(i) * 4099u % 90000000u)},
                                  {"size", 1000000 + i},
                                  {"kind", 0}});
    }
    // Replaces the fixture's whole data object, so the data holds photos and nothing else.
    profile.insert("data", QJsonObject{{"photos", photos}});
    return SimDeviceFixture::ToJson(profile);
}

int PhotoPlugChild(int argc, char** argv, const QString& path)
{
    QApplication app(argc, argv);
    QObject view;
    StartEngine(&view);
    const QByteArray bytes = ReadProfile(path);
    const double parse = BenchSupport::BestSeconds(3, [&] { QJsonDocument::fromJson(bytes).object(); });
    IBaseDevice* device = nullptr;
    // Runs from the text to a listed device, so copying the bytes into a std::string counts as
    // part of the plug.
    const double plug = BenchSupport::Seconds(
        [&] { device = PlugAndList(CSimDeviceControl::PlugJson(bytes.toStdString())); });
    if (!device) {
        return 1;
    }
    Figure("photo_parse_s", parse);
    Figure("photo_plug_s", plug);
    CSignalWaiter waiter;
    Figure("photo_load_s", waiter.Run(kLoaders[2]));
    CSimDeviceControl::Unplug(device);
    StopEngine();
    return 0;
}

int CyclesChild(int argc, char** argv, const QString& path)
{
    QApplication app(argc, argv);
    QObject view;
    StartEngine(&view);
    const std::string profile = ReadProfile(path).toStdString();
    CSignalWaiter waiter;
    for (int cycle = 1; cycle <= 4; ++cycle) {
        IBaseDevice* device = PlugAndList(CSimDeviceControl::PlugJson(profile));
        if (!device) {
            return 1;
        }
        for (const Loader& loader : kLoaders) {
            waiter.Run(loader);
        }
        // Unplug, then wait for the hot-plug work, then deliver the events still in the queue:
        // what those hold would otherwise count as memory kept after the unplug.
        CSimDeviceControl::Unplug(device);
        CSimDeviceControl::WaitForHotPlugIdle(kWaitUntilMs);
        QCoreApplication::processEvents();
        // Cycle 1 carries what is allocated once and kept; what cycle 4 adds is growth over three
        // more cycles. 400 MiB after one and 440 MiB after four is 1.1x, the target.
        if (cycle == 1 || cycle == 4) {
            Figure(QStringLiteral("rss_after_%1_kib").arg(cycle), TrimmedResidentKiB());
        }
    }
    StopEngine();
    return 0;
}

// Posts a message erase of the first n conversations the store holds and waits for its end.
double EraseSeconds(CSignalWaiter& waiter, int nConversations)
{
    // Loads the messages again before each erase, so the ids come from the store as it stands;
    // this load is not in the returned time.
    waiter.Run(kLoaders[0]);
    CController::IdList ids;
    const QList<SMS_SESSION>& sessions = CGlobalData::GetInstance()->m_obLSmsSession;
    // Takes what there is: with 600 sessions held, a request for 1000 posts 600 ids.
    for (int i = 0; i < nConversations && i < sessions.size(); ++i) {
        ids.push_back(sessions.at(i).nID);
    }
    // Dressed as a loader so that the waiter can run it. The lambda holds its own copy of the ids;
    // the records are null since Run() does not use them.
    const Loader erase{"erase", "signalEraseSMSData",
                       [ids](CController* c) { c->PostEraseSMSDataTask(eEraseExistingRecords, ids); },
                       nullptr};
    return waiter.Run(erase);
}

int EraseChild(int argc, char** argv, const QString& path, const QString& scratch)
{
    QApplication app(argc, argv);
    QObject view;
    StartEngine(&view);
    // The erase saves to the file the device was plugged from, so it works on a copy: the given
    // profile is read again by later runs.
    const QString file = scratch + "/erased.json";
    // QFile::copy() refuses to overwrite, so a file left from before has to go first.
    QFile::remove(file);
    if (!QFile::copy(path, file)) {
        return 1;
    }
    IBaseDevice* device = PlugAndList(CSimDeviceControl::PlugFile(file.toStdString()));
    if (!device) {
        return 1;
    }
    // The anchor: the device's profile as the erase finds it (its messages read, so numbered),
    // written once, compact.
    CSignalWaiter waiter;
    waiter.Run(kLoaders[0]);
    // Snapshot and parse happen outside the timed part; each round below pays for the compact text
    // and the write.
    const QJsonObject snapshot =
        QJsonDocument::fromJson(QByteArray::fromStdString(CSimDeviceControl::Snapshot(device))).object();
    const double write = BenchSupport::BestSeconds(3, [&] {
        QFile out(scratch + "/written.json");
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QJsonDocument(snapshot).toJson(QJsonDocument::Compact));
        }
    });
    // The same write as the library saves a profile: replaced atomically and synced to disk.
    const double save = BenchSupport::BestSeconds(3, [&] {
        QSaveFile out(scratch + "/saved.json");
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QJsonDocument(snapshot).toJson(QJsonDocument::Compact));
            out.commit();
        }
    });
    Figure("write_once_s", write);
    Figure("save_once_s", save);
    // One meter spans both erases and the message load that EraseSeconds() runs ahead of each, so
    // a stall in any of the four counts.
    StallMeter stall;
    stall.Start();
    Figure("erase_1_s", EraseSeconds(waiter, 1));
    Figure("erase_1000_s", EraseSeconds(waiter, 1000));
    stall.Stop();
    Figure("erase_stall_ms", stall.LongestMs());
    CSimDeviceControl::Unplug(device);
    StopEngine();
    return 0;
}

int LoadChild(int argc, char** argv, const QString& path)
{
    QApplication app(argc, argv);
    // The peak before the engine and the device exist, so the rises below include both.
    const qint64 baseline = BenchSupport::PeakKiB();
    SimDeviceFixture::SetUpSimulation();
    QObject view;
    EngineStarter::Start(&view);
    // Not const, since the buffer is given up after the plug: the swap with an empty string
    // releases it, where clear() would keep the capacity.
    std::string profile = ReadProfile(path).toStdString();
    CCtrlDevManager* list = CController::GetInstance()->GetDevManager();
    IBaseDevice* device = nullptr;
    bool bConnected = false;
    // The library numbers the records while it plugs the device: shown apart from the loads.
    const double plugSeconds = BenchSupport::Seconds([&] {
        device = CSimDeviceControl::PlugJson(profile);
        bConnected = device && WaitUntil([&] { return list->GetDeviceFromList(0).pIBaseDevice == device; });
    });
    // The text is not the loaders' memory.
    std::string().swap(profile);
    if (!bConnected) {
        qWarning("the device did not connect");
        return 1;
    }
    Figure("plug_s", plugSeconds);
    // Read before the first loader. The peak never falls, so peak_rise_kib below is at least this
    // value, and a loader that stays under the plug's peak adds nothing to it.
    Figure("plugged_peak_rise_kib", double(BenchSupport::PeakKiB() - baseline));
    CSignalWaiter waiter;
    StallMeter stall;
    stall.Start();
    for (const Loader& loader : kLoaders) {
        Figure(QStringLiteral("%1_s").arg(loader.szName), waiter.Run(loader));
    }
    stall.Stop();
    Figure("load_stall_ms", stall.LongestMs());
    Figure("peak_rise_kib", double(BenchSupport::PeakKiB() - baseline));
    // The last figure printed; Measured() takes it as the sign that a load child got this far.
    Figure("peak_kib", double(BenchSupport::PeakKiB()));
    CSimDeviceControl::Unplug(device);
    CSimDeviceControl::WaitForHotPlugIdle(kWaitUntilMs);
    CController::GetInstance()->Shutdown();
    return 0;
}

// What the rounds gather for one size. The two maps are merged by KeepBest(), so their figures can
// come from different rounds, while the two vectors gain one entry per good round, in step, for
// their medians.
struct SizeFigures
{
    DeviceSize size;
    QString path; // of its profile
    QMap<QString, double> json;
    QMap<QString, double> loads;
    // Each run's plug and loaders over its own parse, the two children run back to back.
    std::vector<double> plugAndLoadRatios;
    std::vector<double> machineLoads; // the load average as each run ended
};

// Adds up the loaders in the table alone; plug_s ends in the same suffix but is left out, and a
// loader without a figure counts as 0.
double LoadersSeconds(const QMap<QString, double>& loads)
{
    double total = 0;
    for (const Loader& loader : kLoaders) {
        total += loads.value(QStringLiteral("%1_s").arg(loader.szName));
    }
    return total;
}

// Microseconds per record: 0.5 s over 100000 records is 5.000 us. The lower bound of 1 keeps an
// empty device from dividing by zero.
QString Micro(double seconds, int records)
{
    return QStringLiteral("%1 us").arg(seconds * 1e6 / std::max(1, records), 8, 'f', 3);
}

void Report(const SizeFigures& small, const SizeFigures& full)
{
    BenchSupport::Print(
        QStringLiteral("Loaders through the engine, against a QJsonDocument parse of the profile"));
    for (const SizeFigures* figures : {&small, &full}) {
        BenchSupport::Print("  " + BenchDevice::Describe(figures->size));
        const double total = LoadersSeconds(figures->loads);
        const double json = figures->json.value("json_s");
        const double rise = figures->loads.value("peak_rise_kib");
        BenchSupport::Print(QStringLiteral("    JSON parse (anchor) %1 s, %2 per record")
                                .arg(json, 0, 'f', 3)
                                .arg(Micro(json, figures->size.Records())));
        BenchSupport::Print(
            QStringLiteral("    all loaders         %1 s, %2 per record   %3 of the parse (target 4x)")
                .arg(total, 0, 'f', 3)
                .arg(Micro(total, figures->size.Records()))
                .arg(BenchSupport::Ratio(total, json)));
        const double plug = figures->loads.value("plug_s");
        BenchSupport::Print(QStringLiteral("    plug-in to listed   %1 s, %2 of the parse")
                                .arg(plug, 0, 'f', 3)
                                .arg(BenchSupport::Ratio(plug, json)));
        BenchSupport::Print(QStringLiteral("    plug-in and loaders %1 s, %2 of the parse")
                                .arg(plug + total, 0, 'f', 3)
                                .arg(BenchSupport::Ratio(plug + total, json)));
        // The line above divides best figures that may come from different rounds; this one takes
        // the median of ratios formed inside each round, where a slow machine slows both sides.
        // The run count is the number of ratios, so a round with a failed child is missing from
        // it.
        BenchSupport::Print(
            QStringLiteral("    plug-in and loaders %1x of the parse, median of %2 runs side by side "
                           "(target 3x; load %3 on %4 cores)")
                .arg(BenchSupport::Median(figures->plugAndLoadRatios), 0, 'f', 2)
                .arg(figures->plugAndLoadRatios.size())
                .arg(BenchSupport::Median(figures->machineLoads), 0, 'f', 1)
                .arg(BenchSupport::Cores()));
        BenchSupport::Print(
            QStringLiteral("    longest GUI stall   %1 ms while the loaders ran (target under 50 ms)")
                .arg(figures->loads.value("load_stall_ms"), 0, 'f', 1));
        // The rise is in KiB: 204800 KiB is 200 MiB, and over 100000 records 204800 * 1024 /
        // 100000 gives 2097 bytes each, just over the target.
        BenchSupport::Print(
            QStringLiteral("    peak memory         %1 MiB in all, rise %2 MiB: %3 bytes per record "
                           "(target under 2048)")
                .arg(figures->loads.value("peak_kib") / 1024, 0, 'f', 1)
                .arg(rise / 1024, 0, 'f', 1)
                .arg(rise * 1024 / figures->size.Records(), 0, 'f', 0));
    }
    BenchSupport::Print(QStringLiteral("  cost per record: tenth size, full size, growth (target 1.3x)"));
    for (const Loader& loader : kLoaders) {
        const QString key = QStringLiteral("%1_s").arg(loader.szName);
        if (!loader.records) {
            BenchSupport::Print(QStringLiteral("    %1 no records; %2 s and %3 s")
                                    .arg(loader.szName, -11)
                                    .arg(small.loads.value(key), 0, 'f', 4)
                                    .arg(full.loads.value(key), 0, 'f', 4));
            continue;
        }
        // Growth compares cost per record: 0.1 s for 10000 records is 10 us, 1.3 s for 100000 is
        // 13 us, a growth of 1.3x. A loader whose time rises in step with the records stays at 1x.
        const double perSmall = small.loads.value(key) / loader.records(small.size);
        const double perFull = full.loads.value(key) / loader.records(full.size);
        BenchSupport::Print(
            QStringLiteral("    %1 %2  %3  %4   (%5 s at full size)")
                .arg(loader.szName, -11)
                .arg(Micro(perSmall, 1), Micro(perFull, 1), BenchSupport::Ratio(perFull, perSmall))
                .arg(full.loads.value(key), 0, 'f', 3));
    }
}

// The engine's debug lines would be timed too.
QProcessEnvironment QuietHome(const QString& folder)
{
    QProcessEnvironment env = BenchSupport::FreshHome(folder);
    env.insert("QT_LOGGING_RULES", "*.debug=false");
    return env;
}

// Other work on the machine only ever adds time: each figure's best run counts, and the
// highest peak.
void KeepBest(QMap<QString, double>& held, const QMap<QString, double>& run)
{
    // The key's suffix picks the rule: "_s" keeps the lowest, the rest, such as "_kib" and "_ms",
    // the highest. A plug_s of 2.0 then 1.7 ends at 1.7, a load_stall_ms of 12 then 30 at 30. An
    // empty run, from a failed child, changes nothing.
    for (auto it = run.begin(); it != run.end(); ++it) {
        const bool time = it.key().endsWith("_s");
        const auto before = held.constFind(it.key());
        if (before == held.constEnd() || (time ? it.value() < *before : it.value() > *before)) {
            held.insert(it.key(), it.value());
        }
    }
}

void ReportCyclesAndErase(const QString& scratch, const SizeFigures& full)
{
    const QString self = QCoreApplication::applicationFilePath();
    QMap<QString, double> cycles;
    QMap<QString, double> erase;
    for (int run = 0; run < 3; ++run) {
        // Made and removed with each round, so each cycles child starts from an empty home.
        QTemporaryDir home(scratch + "/cycle-home-XXXXXX");
        KeepBest(cycles, BenchSupport::Figures(
                             BenchSupport::Run(self, {"--cycles", full.path}, QuietHome(home.path()))));
        // Serves as home and as scratch folder, so the profile copies the child writes go away
        // with the round.
        QTemporaryDir eraseHome(scratch + "/erase-home-XXXXXX");
        KeepBest(erase, BenchSupport::Figures(BenchSupport::Run(
                            self, {"--erase", full.path, eraseHome.path()}, QuietHome(eraseHome.path()))));
    }
    const QString photoProfile = scratch + "/photo-device.json";
    QFile photoFile(photoProfile);
    QMap<QString, double> photos;
    if (photoFile.open(QIODevice::WriteOnly) && photoFile.write(PhotoDeviceProfile()) > 0) {
        photoFile.close();
        for (int run = 0; run < 3; ++run) {
            // A home of its own each time, so the photo files are made anew.
            QTemporaryDir home(scratch + "/photo-home-XXXXXX");
            KeepBest(photos, BenchSupport::Figures(BenchSupport::Run(self, {"--photoplug", photoProfile},
                                                                     QuietHome(home.path()))));
        }
    }
    BenchSupport::Print(QStringLiteral("  a device of 20 000 photos whose files the library makes"));
    BenchSupport::Print(
        QStringLiteral("    JSON parse (anchor) %1 s").arg(photos.value("photo_parse_s"), 0, 'f', 3));
    BenchSupport::Print(
        QStringLiteral("    plug-in to listed   %1 s, %2 of the parse (target 2x)")
            .arg(photos.value("photo_plug_s"), 0, 'f', 3)
            .arg(BenchSupport::Ratio(photos.value("photo_plug_s"), photos.value("photo_parse_s"))));
    BenchSupport::Print(
        QStringLiteral("    first photo load    %1 s").arg(photos.value("photo_load_s"), 0, 'f', 3));
    // Each is the highest of three runs, since "_kib" keys keep the maximum, so the two need not
    // come from the same child.
    const double one = cycles.value("rss_after_1_kib");
    const double four = cycles.value("rss_after_4_kib");
    BenchSupport::Print(QStringLiteral("  plug, load, unplug cycles of the full device"));
    BenchSupport::Print(QStringLiteral("    resident after one  %1 MiB").arg(one / 1024, 0, 'f', 1));
    BenchSupport::Print(QStringLiteral("    resident after four %1 MiB, %2 of after one (target 1.1x)")
                            .arg(four / 1024, 0, 'f', 1)
                            .arg(BenchSupport::Ratio(four, one)));
    const double write = erase.value("write_once_s");
    BenchSupport::Print(QStringLiteral("  selective message erase on the full device, saved to its file"));
    BenchSupport::Print(
        QStringLiteral("    profile written once, compact (anchor) %1 s").arg(write, 0, 'f', 3));
    const double save = erase.value("save_once_s");
    BenchSupport::Print(
        QStringLiteral("    the same, replaced atomically and synced as the library saves %1 s")
            .arg(save, 0, 'f', 3));
    BenchSupport::Print(QStringLiteral("    longest GUI stall   %1 ms during the erases (target under 50 ms)")
                            .arg(erase.value("erase_stall_ms"), 0, 'f', 1));
    for (const char* key : {"erase_1_s", "erase_1000_s"}) {
        BenchSupport::Print(
            QStringLiteral("    %1 %2 s, %3 of the write (target 1.2x), %4 of the synced save")
                .arg(QString(key).section('_', 1, 1) + " conversation(s)", -22)
                .arg(erase.value(key), 0, 'f', 3)
                .arg(BenchSupport::Ratio(erase.value(key), write))
                .arg(BenchSupport::Ratio(erase.value(key), save)));
    }
}

bool PrepareSize(double scale, const QString& scratch, SizeFigures& figures)
{
    figures.size = BenchDevice::SizeAt(scale);
    // The record count is in the name, so the two sizes get files of their own in one scratch
    // folder.
    figures.path = QStringLiteral("%1/profile-%2.json").arg(scratch).arg(figures.size.Records());
    return BenchDevice::Write(figures.path, figures.size);
}

void MeasureOnce(const QString& scratch, SizeFigures& figures)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QMap<QString, double> json = BenchSupport::Figures(
        BenchSupport::Run(self, {"--json", figures.path}, QuietHome(scratch + "/json-home")));
    QTemporaryDir home(scratch + "/load-home-XXXXXX");
    const QMap<QString, double> loads =
        BenchSupport::Figures(BenchSupport::Run(self, {"--load", figures.path}, QuietHome(home.path())));
    KeepBest(figures.json, json);
    KeepBest(figures.loads, loads);
    // Both children must have delivered, and a zero parse time is never divided by. 1.0 s of plug
    // and 2.0 s of loaders over a parse of 1.2 s gives 2.5. Ratio and machine load are added
    // together, so the two lists stay the same length.
    if (json.value("json_s") > 0 && loads.contains("plug_s")) {
        figures.plugAndLoadRatios.push_back((loads.value("plug_s") + LoadersSeconds(loads)) /
                                            json.value("json_s"));
        figures.machineLoads.push_back(BenchSupport::MachineLoad());
    }
}

// One good run of each child is enough, since the maps keep figures across rounds.
bool Measured(const SizeFigures& figures)
{
    return figures.json.contains("json_s") && figures.loads.contains("peak_kib");
}
} // namespace

int main(int argc, char** argv)
{
    // The child modes come first and return from here: those that need an application object build
    // a QApplication of their own, and Qt allows one per process.
    if (argc > 2 && QByteArray(argv[1]) == "--json") {
        return JsonChild(QString::fromLocal8Bit(argv[2]));
    }
    if (argc > 2 && QByteArray(argv[1]) == "--load") {
        return LoadChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    if (argc > 2 && QByteArray(argv[1]) == "--write-photos") {
        QFile file(QString::fromLocal8Bit(argv[2]));
        return file.open(QIODevice::WriteOnly) && file.write(PhotoDeviceProfile()) > 0 ? 0 : 1;
    }
    if (argc > 2 && QByteArray(argv[1]) == "--photoplug") {
        return PhotoPlugChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    if (argc > 2 && QByteArray(argv[1]) == "--cycles") {
        return CyclesChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    if (argc > 3 && QByteArray(argv[1]) == "--erase") {
        return EraseChild(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc > 2 && QByteArray(argv[1]) == "--write") {
        return BenchDevice::Write(QString::fromLocal8Bit(argv[2]),
                                  BenchDevice::SizeAt(argc > 3 ? atof(argv[3]) : 1.0))
                   ? 0
                   : 1;
    }
    QCoreApplication app(argc, argv);
    const double scale = app.arguments().value(1, "1").toDouble();
    // Holds the profiles and the homes, and is removed with them when main() returns.
    QTemporaryDir scratch(QDir::tempPath() + "/bench_loaders-XXXXXX");
    SizeFigures small, full;
    // The smaller size gets 0.1 at the default scale. Both profiles must exist before the first
    // round, as the children read them by path.
    if (!PrepareSize(scale / 10, scratch.path(), small) || !PrepareSize(scale, scratch.path(), full)) {
        qWarning("the profiles could not be written");
        return 1;
    }
    // The sizes take turns, so a slow spell of the machine falls on both alike.
    for (int run = 0; run < kLoadRuns; ++run) {
        MeasureOnce(scratch.path(), small);
        MeasureOnce(scratch.path(), full);
    }
    if (!Measured(small) || !Measured(full)) {
        qWarning("a measuring child failed");
        return 1;
    }
    Report(small, full);
    ReportCyclesAndErase(scratch.path(), full);
    return 0;
}

#include "bench_loaders.moc"
