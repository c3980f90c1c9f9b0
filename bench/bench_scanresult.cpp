// Measures the scan of a large simulated device by the erase-private-data scan result: from the
// first load signal to a filled category tree, the time from the last loader's end to the tree,
// and the peak memory per record; then the opening of the photo page and of the message page.
// Each with the longest stall of the GUI thread. Prints one line per figure.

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
#include <QTimer>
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
#include "StallMeter.h"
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
            QJsonObject message{{"date", 700000000 + c * 100 + m}, {"text", QString("message %1").arg(m)}};
            // Every fiftieth message carries a picture, a day apart, for the attachment page.
            if (m == 3) {
                const QJsonObject file{{"name", QString("IMG_%1.JPG").arg(c)},
                                       {"file", QString("/nonexistent/bench/IMG_%1.JPG").arg(c)},
                                       {"mime", "image/jpeg"},
                                       {"size", 200000}};
                message.insert("attachments", QJsonArray{QJsonObject{{"date", 700000000 - c * 86400},
                                                                     {"name", file.value("name")},
                                                                     {"files", QJsonArray{file}}}});
            }
            messages.append(message);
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

// Clicks the category row and runs events a while; the seconds to the page shown and the
// longest stall meanwhile.
struct Opening
{
    double dSeconds = -1;
    double dStallMs = -1;
};

Opening OpenCategory(BRScanResultView* page, const QString& strKey)
{
    Opening opening;
    QTreeWidget* tree = page->ui.treeWidget_Scan_Type;
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(3) == strKey) {
            row = tree->topLevelItem(i);
        }
    }
    if (!row) {
        return opening;
    }
    StallMeter stall;
    stall.Start();
    QElapsedTimer clock;
    QTimer::singleShot(0, [&] {
        clock.start();
        emit tree->itemClicked(row, 0);
        page->grab();
        opening.dSeconds = clock.nsecsElapsed() / 1e9;
    });
    QTest::qWait(300);
    stall.Stop();
    opening.dStallMs = stall.LongestMs();
    return opening;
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

    StallMeter scanStall;
    scanStall.Start();
    fixture.StackOf(eErasePrivateDataModel)->widget(0)->findChild<QPushButton*>("pushButton_scan")->click();
    if (!QTest::qWaitFor([page]() { return page->ui.btnBack->isEnabled(); }, 600000)) {
        out << "scan did not end\n";
        return 1;
    }
    const qint64 scanMs = sinceFirstLoad.elapsed();
    scanStall.Stop();
    const qint64 records = qint64(kConversations) * kMessagesPerConversation + kPhotos + kCalls;
    const qint64 peakKb = PeakKb();
    out << "records: " << records << "\n";
    out << "first load signal to filled tree: " << scanMs << " ms\n";
    out << "last loader's end to filled tree: " << lastLoadToTreeMs << " ms (limit 1000 ms)\n";
    out << "tree: " << page->ui.treeWidget_Scan_Type->topLevelItem(0)->text(2).replace('\n', ' ') << "\n";
    out << "peak memory: " << peakKb << " kB, " << (peakKb - baselineKb) * 1024.0 / records
        << " bytes per record above the connected window\n";
    out << "longest GUI stall during the scan: " << scanStall.LongestMs() << " ms (target under 50 ms)\n";
    for (const char* key : {"Photo & Video", "Message", "SMS Attachment"}) {
        const Opening opening = OpenCategory(page, key);
        out << "opening the " << key << " page: " << opening.dSeconds * 1000 << " ms, longest GUI stall "
            << opening.dStallMs << " ms (target under 50 ms)\n";
    }
    out.flush();
    fixture.Unplug(device);
    fixture.TearDown();
    return lastLoadToTreeMs >= 0 && lastLoadToTreeMs <= 1000 ? 0 : 2;
}
