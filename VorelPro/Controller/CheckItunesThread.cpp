#include "CheckItunesThread.h"

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include "PlatformSystem.h"

namespace
{
const char kItunesPath[] = "/Applications/iTunes.app/Contents/MacOS/iTunes";
constexpr int kRoundMs = 1000;
constexpr int kReportWindow = 20;

// What "ps -ax | grep iTunes" appends, read from /proc: one line per process whose command
// line mentions iTunes, the program path in the fourth field.
void AppendProcessListing(const QString& listingPath)
{
    QFile listing(listingPath);
    if (!listing.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        return;
    }
    QTextStream out(&listing);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        entry.toLongLong(&isPid);
        QFile cmdline(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
        if (!isPid || !cmdline.open(QIODevice::ReadOnly)) {
            continue;
        }
        QByteArray command = cmdline.readAll();
        command.replace('\0', ' ');
        const QString text = QString::fromLocal8Bit(command).trimmed();
        if (text.contains(QStringLiteral("iTunes"))) {
            out << entry << " ?? 0:00.00 " << text << "\n";
        }
    }
}

void KillProcess(qint64 pid)
{
    if (pid > 0 && pid != static_cast<qint64>(::getpid())) {
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
}
} // namespace

std::atomic<int> CheckItunesThread::s_nCycle{0};
std::atomic<double> CheckItunesThread::s_dTimeScale{1.0};

CheckItunesThread::CheckItunesThread(void (*callback)(), QObject* parent)
    : QThread(parent), m_pfnCallback(callback), m_fnListingSource(AppendProcessListing),
      m_fnSignalSender(KillProcess)
{
}

CheckItunesThread::~CheckItunesThread()
{
    Stop();
}

void CheckItunesThread::SetListingSource(ListingSource source)
{
    m_fnListingSource = std::move(source);
}

void CheckItunesThread::SetSignalSender(SignalSender sender)
{
    m_fnSignalSender = std::move(sender);
}

QString CheckItunesThread::ListingFilePath()
{
    return QString::fromStdString(PlatformSystem::PreferencesFolder()) + QStringLiteral("loopiTunes.txt");
}

void CheckItunesThread::SetTimeScale(double scale)
{
    s_dTimeScale = scale;
}

void CheckItunesThread::run()
{
    while (m_bRunning) {
        RunRound();
    }
}

void CheckItunesThread::RunRound()
{
    if (++s_nCycle >= kReportWindow) {
        s_nCycle = 0;
        m_bReported = false;
    }
    {
        QMutexLocker locker(&m_mtxWait);
        const int waitMs = static_cast<int>(kRoundMs * s_dTimeScale);
        if (m_bRunning && waitMs > 0) {
            m_waitCondition.wait(&m_mtxWait, static_cast<unsigned long>(waitMs));
        }
    }
    if (m_bRunning) {
        CheckItunesSoftIsRunning();
    }
}

bool CheckItunesThread::FindAndEndItunes(const QString& listingPath)
{
    QFile listing(listingPath);
    if (listing.size() <= 0 || !listing.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    bool found = false;
    QTextStream in(&listing);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().trimmed().split(blanks, Qt::SkipEmptyParts);
        if (fields.size() > 3 && fields.at(3) == QLatin1String(kItunesPath)) {
            found = true;
            bool isNumber = false;
            const qint64 pid = fields.at(0).toLongLong(&isNumber);
            if (isNumber && m_fnSignalSender) {
                m_fnSignalSender(pid);
            }
            break;
        }
    }
    listing.close();
    QFile::remove(listingPath);
    return found;
}

void CheckItunesThread::CheckItunesSoftIsRunning()
{
    const QString listingPath = ListingFilePath();
    QDir().mkpath(QFileInfo(listingPath).absolutePath());
    if (m_fnListingSource) {
        m_fnListingSource(listingPath);
    }
    if (FindAndEndItunes(listingPath) && !m_bReported) {
        m_bReported = true;
        if (m_pfnCallback) {
            m_pfnCallback();
        }
    }
}

void CheckItunesThread::closeThread(bool stop)
{
    qDebug() << "closeThread";
    qDebug() << "20181019called!";
    // Ends the thread by a clean join rather than terminating it where it stands.
    Stop();
    m_bRunning = !stop;
}

void CheckItunesThread::CloseProcess(unsigned long) {}

void CheckItunesThread::Stop()
{
    {
        QMutexLocker locker(&m_mtxWait);
        m_bRunning = false;
        m_waitCondition.wakeAll();
    }
    if (QThread::currentThread() != this) {
        wait();
    }
}
