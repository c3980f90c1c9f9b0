/*
 * Watches for one program file in a loop on its own thread: a round waits about a second, writes
 * candidate processes to a listing file, reads it back and signals the first entry that matches.
 * The listing step only preselects; the path is compared in full when the file is read and again,
 * against /proc, just before SIGKILL. Stop clears the running flag under the wait mutex, wakes the
 * wait and joins, and the destructor goes through it.
 */
#include "CheckItunesThread.h"

#include <csignal>

#include <climits>

#include <sys/stat.h>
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

// A process's own files under /proc, or nothing when it is another user's or gone.
bool IsOwnProcess(const QByteArray& procFolder)
{
    struct stat info;
    return ::stat(procFolder.constData(), &info) == 0 && info.st_uid == ::getuid();
}

QString ExecutableOf(const QByteArray& procFolder)
{
    // readlink writes no terminating zero, so the string is built from the returned length; a
    // failed call gives -1 and an empty path.
    char buffer[PATH_MAX + 1];
    const ssize_t nLength = ::readlink((procFolder + "/exe").constData(), buffer, PATH_MAX);
    return nLength > 0 ? QFile::decodeName(QByteArray(buffer, static_cast<int>(nLength))) : QString();
}

// One listing field: a path with a control character or blank could split or add lines.
QString ListingField(QString text)
{
    // FindAndEndItunes splits lines at blanks: "/opt/My App" becomes "/opt/My?App" and stays one
    // field.
    for (QChar& ch : text) {
        if (ch.category() == QChar::Other_Control || ch.isSpace()) {
            ch = QLatin1Char('?');
        }
    }
    return text;
}

QByteArray ProcFolder(qint64 pid)
{
    return "/proc/" + QByteArray::number(pid);
}
} // namespace

std::atomic<int> CheckItunesThread::s_nCycle{0};
std::atomic<double> CheckItunesThread::s_dTimeScale{1.0};

CheckItunesThread::CheckItunesThread(void (*callback)(), QObject* parent)
    : QThread(parent), m_pfnCallback(callback), m_strWatchedExecutable(QString::fromLatin1(kItunesPath))
{
    // Both defaults read m_strWatchedExecutable when they are called, so a later
    // SetWatchedExecutable reaches them too.
    m_fnListingSource = [this](const QString& listingPath) {
        AppendProcessListing(listingPath, m_strWatchedExecutable);
    };
    m_fnSignalSender = [this](qint64 pid) { EndOwnProcess(pid, m_strWatchedExecutable); };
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

void CheckItunesThread::SetWatchedExecutable(const QString& executable)
{
    m_strWatchedExecutable = executable;
}

void CheckItunesThread::AppendProcessListing(const QString& listingPath, const QString& executable)
{
    QFile listing(listingPath);
    if (!listing.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        return;
    }
    // Only the program file counts, never the arguments, which any process may set to anything.
    const QString programName = QFileInfo(executable).fileName();
    QTextStream out(&listing);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || pid <= 0 || !IsOwnProcess(ProcFolder(pid))) {
            continue;
        }
        const QString program = ExecutableOf(ProcFolder(pid));
        // A loose match on the whole path: for the name iTunes, a program iTunesHelper is listed
        // too, and the exact comparison in FindAndEndItunes drops it.
        if (!programName.isEmpty() && program.contains(programName)) {
            out << pid << " ?? 0:00.00 " << ListingField(program) << "\n";
        }
    }
}

bool CheckItunesThread::EndOwnProcess(qint64 pid, const QString& executable)
{
    // The listing is a file: what it names is checked again against the running process.
    if (pid <= 0 || pid == static_cast<qint64>(::getpid()) || !IsOwnProcess(ProcFolder(pid)) ||
        ExecutableOf(ProcFolder(pid)) != executable) {
        return false;
    }
    // kill reads 0 and negative ids as process groups, which is why the check above demands a
    // positive pid.
    return ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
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
    // The 20th round resets the counter and allows a new report, so an iTunes that keeps coming
    // back is reported again.
    if (++s_nCycle >= kReportWindow) {
        s_nCycle = 0;
        m_bReported = false;
    }
    {
        // The flag is tested under the mutex that Stop holds while clearing it; otherwise the wake
        // could fall between the test and the wait and be missed.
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
    bool found = false;
    if (listing.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&listing);
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        while (!found && !in.atEnd()) {
            const QStringList fields = in.readLine().trimmed().split(blanks, Qt::SkipEmptyParts);
            // A line holds pid, tty, time and path, so the path is field 3; shorter lines are
            // skipped.
            if (fields.size() <= 3 || fields.at(3) != m_strWatchedExecutable) {
                continue;
            }
            found = true;
            bool isNumber = false;
            const qint64 pid = fields.at(0).toLongLong(&isNumber);
            // toLongLong also accepts a sign, as in +412, so the digit pattern is needed to refuse
            // such a field. The entry counts as found even when no signal is sent.
            if (isNumber && pid > 0 && digits.match(fields.at(0)).hasMatch() && m_fnSignalSender) {
                m_fnSignalSender(pid);
            }
        }
        listing.close();
    }
    QFile::remove(listingPath);
    return found;
}

void CheckItunesThread::CheckItunesSoftIsRunning()
{
    const QString listingPath = ListingFilePath();
    // Opening for append creates the file but not its folder.
    QDir().mkpath(QFileInfo(listingPath).absolutePath());
    // A listing left by an earlier round or put there by someone else is never read as ours.
    QFile::remove(listingPath);
    if (m_fnListingSource) {
        m_fnListingSource(listingPath);
    }
    // FindAndEndItunes stands first so that it still runs when this window has had its report.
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
    // A thread cannot join itself, so a stop from the watcher's own callback only clears the flag,
    // and the loop ends after that round.
    if (QThread::currentThread() != this) {
        wait();
        m_endWatch.WaitForEnd();
    }
}
