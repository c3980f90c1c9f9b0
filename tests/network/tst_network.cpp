// The chat-image downloader against a local HTTP server.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <curl/curl.h>

#include "WeChatRecords.h"

#include "CtrlImageLoadThread.h"
#include "DefaultDownloadTask.h"
#include "HeadDownload.h"
#include "ImageLoadTask.h"
#include "LocalHttpServer.h"

namespace
{
using Route = CLocalHttpServer::Route;

// The first two arguments of SignalImageLoadEnd; the third, the tag, serves only to find the right
// signal.
struct Result
{
    bool bSuccess = false;
    QString strPath;
};

// The folder lies next to the test program, so init() can delete it as a whole without touching
// anything but downloads.
QString ImageFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/WeChatImage");
}

// The marker text keeps a file that cannot be opened apart from one that is there but empty.
QByteArray ReadFile(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Everything in the image folder, hidden files included, so leftovers of a failed download show.
QStringList FolderEntries()
{
    // Sorted by name, because the tests compare the list in order. A folder that does not exist
    // gives an empty list, so "nothing stored" also holds if the folder was never made.
    return QDir(ImageFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

// All tests share one local server and one spy on the single CHeadDownload object. A test sets a
// route, posts a record with a tag, waits until the spy holds a signal with that tag, then checks
// the signal, the record, the folder and the requests the server saw. init() empties what was
// collected, so counts refer to one test row.
class TestNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void download_namesFileByContentType_data();
    void download_namesFileByContentType();
    void download_failureStoresNothingAndLeavesRecord_data();
    void download_failureStoresNothingAndLeavesRecord();
    void download_biggerThanTheCapIsDroppedWithALogLine_data();
    void download_biggerThanTheCapIsDroppedWithALogLine();
    void download_failedRepeatKeepsEarlierPicture();
    void download_keepsUnsafeUserNamesInsideFolder_data();
    void download_keepsUnsafeUserNamesInsideFolder();
    void download_announcesEachResultOnceInPostingOrder();
    void download_writesBackOnlyToSharedRecordsStillAlive();
    void multiTransfer_headHandleRunsInMultiHandle();
    void imageLoadThread_reportsLoadResultAndRoundsPixmap();

private:
    Result WaitForResult(void* pTag);

    // Owned by the test object through its QObject parent, so cleanupTestCase leaves it alone.
    CLocalHttpServer* m_pServer = nullptr;
    QSignalSpy* m_pSpy = nullptr;
    // Only the addresses matter, as tags that tell downloads apart. Two downloads in one test need
    // different elements; another test may use an element again, since init() clears the spy.
    int m_obTags[16] = {};
};

void TestNetwork::initTestCase()
{
    // Requests must reach the test's own server, never a proxy.
    for (const char* pName :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
        qunsetenv(pName);
    }
    // For libcurl, "*" means that no host goes through a proxy, which also covers a proxy variable
    // not named above.
    qputenv("no_proxy", "*");
    m_pServer = new CLocalHttpServer(this);
    QVERIFY(m_pServer->IsListening());
    // The spy is attached before the first download is posted, so no result can be missed, and it
    // stays attached for the whole run.
    m_pSpy = new QSignalSpy(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
}

void TestNetwork::cleanupTestCase()
{
    delete m_pSpy;
    m_pSpy = nullptr;
}

// Runs before every test function and every data row. Routes are not cleared, which is why those
// set once in a _data function still serve all its rows.
void TestNetwork::init()
{
    QDir(ImageFolder()).removeRecursively();
    m_pSpy->clear();
    m_pServer->m_nConnections = 0;
    m_pServer->m_obLRequests.clear();
}

// Searches the recorded signals for the tag and takes the first match, so a result that arrived
// before the call is found as well. qWaitFor keeps the event loop running in between, which lets
// signals queued for this thread arrive.
Result TestNetwork::WaitForResult(void* pTag)
{
    Result result{false, QStringLiteral("<no result>")};
    const auto findResult = [&] {
        for (const QList<QVariant>& obLArgs : qAsConst(*m_pSpy)) {
            // The tag travels as a void pointer inside a QVariant and is compared by address; it
            // is never dereferenced.
            if (qvariant_cast<void*>(obLArgs.at(2)) == pTag) {
                result = {obLArgs.at(0).toBool(), obLArgs.at(1).toString()};
                return true;
            }
        }
        return false;
    };
    // Each transfer gives up after two one-second limits, so this bound is never reached; without
    // a result the callers' checks fail on "<no result>".
    if (!QTest::qWaitFor(findResult, 20000)) {
        // Only a warning, because QVERIFY returns without a value and cannot be used in a function
        // that returns a Result.
        qWarning("no result for this download");
    }
    return result;
}

void TestNetwork::download_namesFileByContentType_data()
{
    QTest::addColumn<bool>("bEmoji");
    QTest::addColumn<QByteArray>("baContentType");
    QTest::addColumn<QString>("strFileName");

    QTest::newRow("gif avatar") << false << QByteArray("image/gif") << "wxid_alice.gif";
    QTest::newRow("jpeg avatar") << false << QByteArray("image/jpeg") << "wxid_alice.jpg";
    // Among these rows only image/gif leads to .gif; a PNG and an answer without a type are both
    // stored as .jpg.
    QTest::newRow("png avatar") << false << QByteArray("image/png") << "wxid_alice.jpg";
    QTest::newRow("no content type") << false << QByteArray() << "wxid_alice.jpg";
    QTest::newRow("gif emoji") << true << QByteArray("image/gif") << "7.gif";
    QTest::newRow("jpeg emoji") << true << QByteArray("image/jpeg") << "7.jpg";
}

void TestNetwork::download_namesFileByContentType()
{
    QFETCH(bool, bEmoji);
    QFETCH(QByteArray, baContentType);
    QFETCH(QString, strFileName);

    m_pServer->SetRoute("/picture", Route{200, baContentType, "picture-bytes", 0});
    WeChatSession chat;
    chat.strUserName = "wxid_alice";
    chat.strHeadImgUrl = m_pServer->Url("/picture");
    // An emoji file is named after nIndex, here "7", and an avatar after the user name.
    WeChatSMSBase message;
    message.nIndex = 7;
    message.strEmojiUrl = m_pServer->Url("/picture");

    void* pTag = &m_obTags[0];
    if (bEmoji) {
        CHeadDownload::GetInitance()->PostDownloadWeChatEmojiTask(&message, pTag);
    } else {
        CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&chat, pTag);
    }
    const Result result = WaitForResult(pTag);

    const QString strExpected = ImageFolder() + QLatin1Char('/') + strFileName;
    QVERIFY(result.bSuccess);
    QCOMPARE(result.strPath, strExpected);
    QCOMPARE(ReadFile(strExpected), QByteArray("picture-bytes"));
    // The path has to reach the record too, in a different field for each kind of task.
    QCOMPARE(bEmoji ? message.strEmojiPath : chat.strHeadImgPath, strExpected);
    QCOMPARE(FolderEntries(), QStringList{strFileName});
    // Exactly one HEAD followed by one GET: a repeated or reversed request would fail here.
    QCOMPARE(m_pServer->m_obLRequests, (QStringList{"HEAD /picture", "GET /picture"}));
}

void TestNetwork::download_failureStoresNothingAndLeavesRecord_data()
{
    QTest::addColumn<QString>("strUrl");
    QTest::addColumn<int>("nConnections");

    m_pServer->SetRoute("/notfound", Route{404, "image/jpeg", "<html>not found</html>", 0});
    m_pServer->SetRoute("/error", Route{500, "image/jpeg", "oops", 0});
    m_pServer->SetRoute("/moved", Route{302, "image/jpeg", "elsewhere", 0});
    // The delay of 1500 outlasts the one-second limit of a transfer, so the "late" body must never
    // be stored.
    m_pServer->SetRoute("/slow", Route{200, "image/gif", "late", 1500});
    m_pServer->SetRoute("/ok", Route{200, "image/jpeg", "fine", 0});

    QTcpServer closedServer;
    // Without a port, listen takes a free one from the system. After close nobody answers there,
    // which gives an address that refuses connections.
    QVERIFY(closedServer.listen(QHostAddress::LocalHost));
    // The port has to be read while the server still listens; after close it is reported as 0.
    const QString strClosedUrl = QStringLiteral("http://127.0.0.1:%1/ok").arg(closedServer.serverPort());
    closedServer.close();

    // The file really exists, so the "file scheme" row cannot fail merely because there is nothing
    // to read. Opening it does not create folders, so Resources must already be there.
    const QString strLocalFile = QCoreApplication::applicationDirPath() + "/../Resources/local.jpg";
    QFile localFile(strLocalFile);
    QVERIFY(localFile.open(QIODevice::WriteOnly));
    localFile.write("local");
    localFile.close();

    // The last two rows point at the running server and its working /ok route. Only the missing or
    // foreign scheme can stop them, and any connection made would show in the count.
    const QString strPort = QString::number(QUrl(m_pServer->Url("/")).port());
    QTest::newRow("empty address") << QString() << 0;
    // Two connections are expected for each address that reaches the server, and none for one that
    // must be turned down before that.
    QTest::newRow("404 with a body") << m_pServer->Url("/notfound") << 2;
    QTest::newRow("500") << m_pServer->Url("/error") << 2;
    QTest::newRow("redirect not followed") << m_pServer->Url("/moved") << 2;
    QTest::newRow("slower than the limit") << m_pServer->Url("/slow") << 2;
    QTest::newRow("nobody listening") << strClosedUrl << 0;
    QTest::newRow("file scheme") << QUrl::fromLocalFile(strLocalFile).toString() << 0;
    QTest::newRow("ftp scheme") << QStringLiteral("ftp://127.0.0.1:%1/ok").arg(strPort) << 0;
    QTest::newRow("no scheme") << QStringLiteral("127.0.0.1:%1/ok").arg(strPort) << 0;
}

void TestNetwork::download_failureStoresNothingAndLeavesRecord()
{
    QFETCH(QString, strUrl);
    QFETCH(int, nConnections);

    WeChatSession chat;
    chat.strUserName = "wxid_bob";
    chat.strHeadImgUrl = strUrl;
    // Filled in beforehand, so that a failure which clears or overwrites the field is noticed.
    chat.strHeadImgPath = "/earlier/avatar.jpg";
    void* pTag = &m_obTags[1];
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&chat, pTag);
    const Result result = WaitForResult(pTag);

    QVERIFY(!result.bSuccess);
    // The path reported for a failure is a single blank, not an empty string.
    QCOMPARE(result.strPath, QString(" "));
    QCOMPARE(chat.strHeadImgPath, QString("/earlier/avatar.jpg"));
    QCOMPARE(FolderEntries(), QStringList());
    QCOMPARE(m_pServer->m_nConnections, nConnections);
    // A failure is announced exactly once, even though the server was contacted twice in some
    // rows.
    QCOMPARE(m_pSpy->count(), 1);
}

void TestNetwork::download_biggerThanTheCapIsDroppedWithALogLine_data()
{
    // 8 * 1024 * 1024 is 8388608, the number the expected log line below spells out.
    constexpr int kCap = 8 * 1024 * 1024;
    QTest::addColumn<int>("nBytes");
    QTest::addColumn<bool>("bWithoutLength");
    QTest::addColumn<bool>("bStored");
    QTest::newRow("exactly the cap") << kCap << false << true;
    // Here the size is known from the length header. In the next two rows there is none, so the
    // limit has to be noticed while the bytes come in.
    QTest::newRow("announced one byte more") << kCap + 1 << false << false;
    QTest::newRow("one byte more, no length") << kCap + 1 << true << false;
    QTest::newRow("far more, no length") << 3 * kCap << true << false;
}

void TestNetwork::download_biggerThanTheCapIsDroppedWithALogLine()
{
    QFETCH(int, nBytes);
    QFETCH(bool, bWithoutLength);
    QFETCH(bool, bStored);
    Route route{200, "image/jpeg", QByteArray(nBytes, 'x'), 0};
    route.bWithoutLength = bWithoutLength;
    m_pServer->SetRoute("/big", route);
    WeChatSession chat;
    chat.strUserName = "wxid_big";
    chat.strHeadImgUrl = m_pServer->Url("/big");
    if (!bStored) {
        // Has to be set before the download is posted. It also makes the test fail if the warning
        // never appears, so the log line itself is checked.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("wxid_big\\.jpg: the answer is larger than 8388608 bytes, dropped"));
    }
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&chat, &m_obTags[2]);
    const Result result = WaitForResult(&m_obTags[2]);
    QCOMPARE(result.bSuccess, bStored);
    QCOMPARE(FolderEntries(), bStored ? QStringList{"wxid_big.jpg"} : QStringList());
    if (bStored) {
        // A body of exactly 8388608 bytes must be stored in full, so the limit itself is still
        // allowed.
        QCOMPARE(QFileInfo(result.strPath).size(), qint64(nBytes));
    } else {
        QVERIFY(chat.strHeadImgPath.isEmpty());
    }
}

void TestNetwork::download_failedRepeatKeepsEarlierPicture()
{
    m_pServer->SetRoute("/carol", Route{200, "image/jpeg", "first picture", 0});
    WeChatSession chat;
    chat.strUserName = "wxid_carol";
    chat.strHeadImgUrl = m_pServer->Url("/carol");
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&chat, &m_obTags[2]);
    const Result first = WaitForResult(&m_obTags[2]);
    QVERIFY(first.bSuccess);

    // Same address and same record; only the answer changes, so the second download aims at the
    // file the first one wrote.
    m_pServer->SetRoute("/carol", Route{404, "image/jpeg", "error page", 0});
    // A new tag is needed: the first result is still in the spy, and waiting for the old tag would
    // return that success at once.
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&chat, &m_obTags[3]);
    QVERIFY(!WaitForResult(&m_obTags[3]).bSuccess);

    // The old bytes must survive, so a download may not empty or replace the target before it has
    // succeeded.
    QCOMPARE(ReadFile(first.strPath), QByteArray("first picture"));
    QCOMPARE(chat.strHeadImgPath, first.strPath);
    QCOMPARE(FolderEntries(), QStringList{"wxid_carol.jpg"});
}

void TestNetwork::download_keepsUnsafeUserNamesInsideFolder_data()
{
    QTest::addColumn<QString>("strUserName");
    QTest::addColumn<QString>("strFileName");

    // Each slash or backslash turns into one underscore and dots stay: "../../escape" gives
    // ".._.._escape" and then ".jpg".
    QTest::newRow("parent") << "../escape"
                            << ".._escape.jpg";
    QTest::newRow("two parents") << "../../escape"
                                 << ".._.._escape.jpg";
    QTest::newRow("sub folder") << "sub/escape"
                                << "sub_escape.jpg";
    QTest::newRow("absolute") << "/tmp/escape"
                              << "_tmp_escape.jpg";
    QTest::newRow("backslash") << "..\\escape"
                               << ".._escape.jpg";
    // With nothing to replace, the two dots and ".jpg" join to "...jpg", an ordinary file name.
    QTest::newRow("dot dot alone") << ".."
                                   << "...jpg";
}

void TestNetwork::download_keepsUnsafeUserNamesInsideFolder()
{
    QFETCH(QString, strUserName);
    QFETCH(QString, strFileName);

    m_pServer->SetRoute("/avatar", Route{200, "image/jpeg", "avatar", 0});
    WeChatSession chat;
    chat.strUserName = strUserName;
    chat.strHeadImgUrl = m_pServer->Url("/avatar");
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(&chat, &m_obTags[4]);
    const Result result = WaitForResult(&m_obTags[4]);

    QVERIFY(result.bSuccess);
    QCOMPARE(result.strPath, ImageFolder() + QLatin1Char('/') + strFileName);
    QCOMPARE(FolderEntries(), QStringList{strFileName});
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // These are the places where the unchanged names would have ended up: "../escape" next to the
    // program, "../../escape" one folder higher, and "sub/escape" in a new folder.
    QVERIFY(!programFolder.exists("escape.jpg"));
    QVERIFY(!QFileInfo::exists(programFolder.absoluteFilePath("../escape.jpg")));
    QVERIFY(!QFileInfo::exists(ImageFolder() + "/sub"));
}

void TestNetwork::download_announcesEachResultOnceInPostingOrder()
{
    m_pServer->SetRoute("/a", Route{200, "image/gif", "a", 0});
    // Posted second, so the quicker downloads behind it show whether results wait for their turn.
    m_pServer->SetRoute("/slow", Route{200, "image/jpeg", "late", 1500});
    m_pServer->SetRoute("/e", Route{200, "image/jpeg", "e", 0});

    WeChatSession chatA;
    chatA.strUserName = "a";
    chatA.strHeadImgUrl = m_pServer->Url("/a");
    WeChatSession chatSlow;
    chatSlow.strUserName = "slow";
    chatSlow.strHeadImgUrl = m_pServer->Url("/slow");
    WeChatSession chatEmpty;
    chatEmpty.strUserName = "empty";
    WeChatSession chatMissing;
    chatMissing.strUserName = "missing";
    // No route is set for this path, and the download is expected to fail.
    chatMissing.strHeadImgUrl = m_pServer->Url("/missing");
    WeChatSMSBase emoji;
    emoji.nIndex = 3;
    emoji.strEmojiUrl = m_pServer->Url("/e");

    CHeadDownload* pDownload = CHeadDownload::GetInitance();
    // The downloader is given the addresses of local records, so they have to stay alive until
    // their results are in; waiting for the last one sees to that.
    pDownload->PostDownloadWeChatHeadImageTask(&chatA, &m_obTags[5]);
    pDownload->PostDownloadWeChatHeadImageTask(&chatSlow, &m_obTags[6]);
    pDownload->PostDownloadWeChatHeadImageTask(&chatEmpty, &m_obTags[7]);
    pDownload->PostDownloadWeChatEmojiTask(&emoji, &m_obTags[8]);
    pDownload->PostDownloadWeChatHeadImageTask(&chatMissing, &m_obTags[9]);
    pDownload->PostDownloadWeChatHeadImageTask(&chatA, &m_obTags[10]);
    // Results come in posting order, so once the last one is in, every other one is too.
    WaitForResult(&m_obTags[10]);

    const QList<void*> obLExpectedTags = {&m_obTags[5], &m_obTags[6], &m_obTags[7],
                                          &m_obTags[8], &m_obTags[9], &m_obTags[10]};
    // In posting order: a, slow, empty, emoji, missing and a again.
    const QList<bool> obLExpectedSuccess = {true, false, false, true, false, true};
    // Compared first, so that the index in the loop stays inside both expected lists.
    QCOMPARE(m_pSpy->count(), obLExpectedTags.size());
    for (int i = 0; i < m_pSpy->count(); ++i) {
        QCOMPARE(qvariant_cast<void*>(m_pSpy->at(i).at(2)), obLExpectedTags.at(i));
        QCOMPARE(m_pSpy->at(i).at(0).toBool(), obLExpectedSuccess.at(i));
    }
    QCOMPARE(chatA.strHeadImgPath, ImageFolder() + "/a.gif");
    QCOMPARE(emoji.strEmojiPath, ImageFolder() + "/3.jpg");
    QCOMPARE(chatSlow.strHeadImgPath, QString());
    // The two downloads of record a share one file name and leave one file; the slow, empty and
    // missing ones leave nothing.
    QCOMPARE(FolderEntries(), (QStringList{"3.jpg", "a.gif"}));
    // The same address posted twice is fetched twice, so the second result does not come from a
    // cache.
    QCOMPARE(m_pServer->m_obLRequests.count("GET /a"), 2);
}

void TestNetwork::download_writesBackOnlyToSharedRecordsStillAlive()
{
    m_pServer->SetRoute("/shared", Route{200, "image/jpeg", "shared", 0});
    auto pKept = WeChatSessionPtr::create();
    pKept->strUserName = "kept";
    pKept->strHeadImgUrl = m_pServer->Url("/shared");
    auto pDropped = WeChatSessionPtr::create();
    pDropped->strUserName = "dropped";
    pDropped->strHeadImgUrl = m_pServer->Url("/shared");
    WeChatSMSPtr pDroppedEmoji = QSharedPointer<WeChatSMSInfo>::create();
    pDroppedEmoji->nIndex = 5;
    pDroppedEmoji->strEmojiUrl = m_pServer->Url("/shared");

    CHeadDownload* pDownload = CHeadDownload::GetInitance();
    // data() passes a plain pointer, so the call itself does not share ownership and the resets
    // below drop the last reference held here.
    pDownload->PostDownloadWeChatHeadImageTask(pDropped.data(), &m_obTags[13]);
    pDownload->PostDownloadWeChatEmojiTask(pDroppedEmoji.data(), &m_obTags[14]);
    // Posted last, because results come in posting order: once it has reported, the two dropped
    // ones have as well.
    pDownload->PostDownloadWeChatHeadImageTask(pKept.data(), &m_obTags[15]);
    // A new load frees these records before their downloads report.
    pDropped.reset();
    pDroppedEmoji.reset();

    QVERIFY(WaitForResult(&m_obTags[15]).bSuccess);
    QCOMPARE(m_pSpy->count(), 3);
    for (const QList<QVariant>& obLArgs : qAsConst(*m_pSpy)) {
        // A record that is gone does not turn its download into a failure; it is still stored and
        // announced, only the writing back is left out.
        QVERIFY(obLArgs.at(0).toBool());
    }
    QCOMPARE(pKept->strHeadImgPath, ImageFolder() + "/kept.jpg");
    QCOMPARE(FolderEntries(), (QStringList{"5.jpg", "dropped.jpg", "kept.jpg"}));
}

// Drives the head request of one task by hand, without the shared downloader, to show that its
// handle works in a libcurl multi handle.
void TestNetwork::multiTransfer_headHandleRunsInMultiHandle()
{
    m_pServer->SetRoute("/multi", Route{200, "image/gif", "body", 0});
    WeChatSession chat;
    chat.strUserName = "multi";
    chat.strHeadImgUrl = m_pServer->Url("/multi");
    CDefaultDownloadTask task(&chat, nullptr);
    CURLM* pMulti = curl_multi_init();
    task.InitHttpHeadCurl(pMulti, 0);
    task.InitHttpHeadCurl(pMulti, 1); // past the end of the address list: nothing added
    QCOMPARE(CNetworkTask::InitCurlMultiSelect(pMulti), int(CURLM_OK));

    // Starts at 1 so that the loop is entered; curl_multi_perform then stores the number of
    // transfers still running.
    int nRunning = 1;
    while (nRunning > 0) {
        QCOMPARE(int(curl_multi_perform(pMulti, &nRunning)), int(CURLM_OK));
        if (nRunning > 0) {
            // Waits at most 10 milliseconds, because the local server belongs to this thread and
            // can answer only when processEvents gets its turn. A long wait would stall both
            // sides.
            curl_multi_poll(pMulti, nullptr, 0, 10, nullptr);
            QCoreApplication::processEvents();
        }
    }
    QTRY_COMPARE(m_pServer->m_obLRequests, QStringList{"HEAD /multi"});
    // A head request on its own must not even create the image folder.
    QVERIFY(!QFileInfo::exists(ImageFolder()));
    curl_multi_cleanup(pMulti);
}

void TestNetwork::imageLoadThread_reportsLoadResultAndRoundsPixmap()
{
    const QString strPicture = QCoreApplication::applicationDirPath() + "/../Resources/picture.png";
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(strPicture));

    CCtrlImageLoadThread thread;
    thread.start();
    auto* pGood = new CImageLoadTask(strPicture, &m_obTags[11]);
    auto* pBad = new CImageLoadTask(strPicture + ".missing", &m_obTags[12]);
    QList<QList<QVariant>> obLResults;
    for (CImageLoadTask* pTask : {pGood, pBad}) {
        // Connected before the task is queued, so the result cannot arrive unseen. With this
        // object as context, a signal from the worker thread is queued to the test's thread, and
        // the list needs no lock.
        connect(pTask, &CImageLoadTask::SignalImageLoadOver, this,
                [&obLResults](bool bOk, const QString& strPath, void* pTag) {
                    obLResults.append({bOk, strPath, QVariant::fromValue(pTag)});
                });
        thread.AddTaskToQueue(pTask);
    }
    QTRY_COMPARE(obLResults.size(), 2);
    // The results are expected in the order the tasks were queued: the existing picture first,
    // then the missing one.
    QCOMPARE(obLResults.at(0).at(0).toBool(), true);
    QCOMPARE(qvariant_cast<void*>(obLResults.at(0).at(2)), static_cast<void*>(&m_obTags[11]));
    QCOMPARE(obLResults.at(1).at(0).toBool(), false);
    QCOMPARE(obLResults.at(1).at(1).toString(), strPicture + ".missing");

    QPixmap nullPixmap;
    // A null pixmap has to come back as null, not as an empty circle.
    QVERIFY(CImageLoadTask::PixmapToRound(nullPixmap).isNull());
    // scaled ignores the aspect ratio by default, so this is exactly 10 by 20: neither square nor
    // of the size expected below.
    QPixmap picture = QPixmap::fromImage(image.scaled(10, 20));
    const QPixmap rounded = CImageLoadTask::PixmapToRound(picture);
    QCOMPARE(rounded.size(), QSize(30, 30));
    QVERIFY(rounded.hasAlpha());
    const QImage roundedImage = rounded.toImage();
    // In a 30 by 30 picture the corner lies about 21 pixels from the centre, outside a circle of
    // radius 15, so it is fully transparent while the centre is opaque.
    QCOMPARE(qAlpha(roundedImage.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(roundedImage.pixel(15, 15)), 255);
}

// QPixmap needs a GUI application object, so the variant without a GUI would not do here.
QTEST_MAIN(TestNetwork)
#include "tst_network.moc"
