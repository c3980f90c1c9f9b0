// Measures the scan of a large simulated device by the erase-private-data scan result: from the
// first load signal to a filled category tree, the time from the last loader's end to the tree,
// and the peak memory per record. Prints one line per figure.

#include <atomic>
#include <chrono>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextStream>
#include <QTreeWidget>
#include <QtTest>

#include "BRErasePrivateDataModel.h"
#include "BRScanResultView.h"
#include "CSimDeviceControl.h"
#include "MainView.h"
#include "MainWindowFixture.h"
#include "MixedProfile.h"
#include "ScreenTimeScale.h"
#include "TaskCallback.h"

namespace
{

constexpr int kConversations = 2000;
constexpr int kMessagesPerConversation = 50;
constexpr int kPhotos = 20000;
constexpr int kCalls = 10000;

// Peak resident memory of the process so far, in kB.
qint64 PeakKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

QJsonObject LargeProfile()
{
    QJsonObject profile = MixedProfile::Json("BENCH-1");
    QJsonObject data;
    QJsonArray conversations;
    for (int c = 0; c < kConversations; ++c) {
        QJsonArray messages;
        for (int m = 0; m < kMessagesPerConversation; ++m) {
            messages.append(
                QJsonObject{{"date", 700000000 + c * 100 + m}, {"text", QString("message %1").arg(m)}});
        }
        conversations.append(
            QJsonObject{{"recipients", QString::number(5550000 + c)}, {"messages", messages}});
    }
    QJsonArray photos;
    for (int p = 0; p < kPhotos; ++p) {
        photos.append(QJsonObject{{"name", QString("IMG_%1.JPG").arg(p)},
                                  {"file", QString("p/%1.jpg").arg(p)},
                                  {"date", 699000000 + p},
                                  {"size", 1000},
                                  {"kind", 0}});
    }
    QJsonArray calls;
    for (int c = 0; c < kCalls; ++c) {
        calls.append(QJsonObject{{"number", QString::number(5560000 + c)},
                                 {"date", 700001000 + c},
                                 {"duration", 60},
                                 {"type", 1}});
    }
    data.insert("messages", conversations);
    data.insert("photos", photos);
    data.insert("calls", calls);
    profile.insert("data", data);
    return profile;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    MainWindowFixture fixture;
    if (!fixture.SetUp()) {
        out << "set-up failed\n";
        return 1;
    }
    // The end-of-scan wait is a fixed second; it is left out so the figures show the work.
    ScreenTimeScale::SetForTests(0);
    const QByteArray profile = QJsonDocument(LargeProfile()).toJson(QJsonDocument::Compact);
    IBaseDevice* device = fixture.PlugAndConnect(profile);
    if (!device || !fixture.SwitchToModule(eErasePrivateDataModel)) {
        out << "device not connected\n";
        return 1;
    }
    BRScanResultView* page = BRErasePrivateDataModel::GetInstance()->pScanPrivateFileResultView;
    const qint64 baselineKb = PeakKb();

    QElapsedTimer sinceFirstLoad;
    qint64 lastLoadToTreeMs = -1;
    // The moment the last loader ends, taken on its own thread as it signals.
    std::atomic<qint64> lastLoadEndNs{0};
    auto nowNs = []() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    QObject listening;
    QObject::connect(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadSMSData, &listening, [&]() {
        if (!sinceFirstLoad.isValid()) {
            sinceFirstLoad.start();
        }
    });
    QObject::connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWeChatData, &listening,
        [&]() { lastLoadEndNs = nowNs(); }, Qt::DirectConnection);
    // Queued behind the page's own slot, which filters, counts and fills the tree.
    QObject::connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWeChatData, &listening,
        [&]() { lastLoadToTreeMs = (nowNs() - lastLoadEndNs) / 1000000; }, Qt::QueuedConnection);

    fixture.StackOf(eErasePrivateDataModel)->widget(0)->findChild<QPushButton*>("pushButton_scan")->click();
    if (!QTest::qWaitFor([page]() { return page->ui.btnBack->isEnabled(); }, 600000)) {
        out << "scan did not end\n";
        return 1;
    }
    const qint64 scanMs = sinceFirstLoad.elapsed();
    const qint64 records = qint64(kConversations) * kMessagesPerConversation + kPhotos + kCalls;
    const qint64 peakKb = PeakKb();
    out << "records: " << records << "\n";
    out << "first load signal to filled tree: " << scanMs << " ms\n";
    out << "last loader's end to filled tree: " << lastLoadToTreeMs << " ms (limit 1000 ms)\n";
    out << "tree: " << page->ui.treeWidget_Scan_Type->topLevelItem(0)->text(2).replace('\n', ' ') << "\n";
    out << "peak memory: " << peakKb << " kB, " << (peakKb - baselineKb) * 1024.0 / records
        << " bytes per record above the connected window\n";
    out.flush();
    fixture.Unplug(device);
    fixture.TearDown();
    return lastLoadToTreeMs >= 0 && lastLoadToTreeMs <= 1000 ? 0 : 2;
}
