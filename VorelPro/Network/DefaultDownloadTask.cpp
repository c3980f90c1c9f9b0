/*
 * Fetches one chat picture, an avatar or a message's emoji, over HTTP into an image folder beside
 * the program. DoTask works blocking on the calling thread: a header-only request picks the file
 * suffix, a temporary file is opened, WriteFile streams the body into it, and FinishFile renames
 * or deletes it before the end signal goes out. The file path, temporary path and open file are
 * members shared by these steps, so their order matters. Two further methods only prepare
 * transfers and add them to a caller's libcurl multi handle.
 */
#include "DefaultDownloadTask.h"

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <curl/curl.h>

#include "WeChatRecords.h"

namespace
{
// Caps a whole request, not just its connect phase. DoTask makes two requests in a row, so the
// waits add up.
constexpr long kTimeoutSeconds = 1;
// More than any real avatar or emoji; a bigger answer is dropped instead of filling the disk.
constexpr size_t kMaxImageBytes = 8 * 1024 * 1024;
const char kFailedPath[] = " ";

// Only web addresses are fetched; libcurl would otherwise also read files or guess a scheme.
bool IsWebAddress(const QString& strUrl)
{
    return strUrl.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           strUrl.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// The record's name becomes exactly one file name inside the image folder.
QString SafeFileName(const QString& strName)
{
    // Replaces character by character, so the length stays the same: "../x" becomes ".._x" and can
    // no longer leave the folder.
    QString strSafe = strName;
    for (QChar& ch : strSafe) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.unicode() < 0x20 ||
            ch.unicode() == 0x7f) {
            ch = QLatin1Char('_');
        }
    }
    return strSafe;
}

// Shared by every request. Redirects are not switched on, so a 3xx answer is not followed and
// later fails the 2xx check. libcurl copies the address, so baUrl may be a temporary here.
void SetWebOptions(CURL* pCurl, const QByteArray& baUrl)
{
    curl_easy_setopt(pCurl, CURLOPT_URL, baUrl.constData());
    curl_easy_setopt(pCurl, CURLOPT_PROTOCOLS_STR, "http,https");
    // The download thread must not be interrupted by the resolver's alarm signal.
    curl_easy_setopt(pCurl, CURLOPT_NOSIGNAL, 1L);
}
} // namespace

CDefaultDownloadTask::CDefaultDownloadTask(WeChatSession* pChat, void* pTaskIndex)
    : m_pChat(pChat), m_pTaskIndex(pTaskIndex)
{
    m_vecUrls.append(pChat->strHeadImgUrl);
    m_strFileName = pChat->strUserName;
    Init();
}

CDefaultDownloadTask::CDefaultDownloadTask(WeChatSMSBase* pMessage, void* pTaskIndex)
    : m_pMessage(pMessage), m_pTaskIndex(pTaskIndex)
{
    m_vecUrls.append(pMessage->strEmojiUrl);
    // Index 42 ends up as 42.jpg or 42.gif; the suffix is known only after the header request.
    m_strFileName = QString::number(pMessage->nIndex);
    Init();
}

CDefaultDownloadTask::~CDefaultDownloadTask()
{
    // Once DoTask has ended there is no temporary path left and this changes nothing.
    FinishFile(false);
    for (void* pCurl : qAsConst(m_vecCurls)) {
        // Also takes the handle out of a multi handle it was added to.
        curl_easy_cleanup(static_cast<CURL*>(pCurl));
    }
}

// m_strFilePath names the folder until InitFileStream turns it into the picture's full path, so a
// task object serves one run.
void CDefaultDownloadTask::Init()
{
    if (m_strFilePath.isEmpty()) {
        m_strFilePath = QCoreApplication::applicationDirPath() + QStringLiteral("/WeChatImage");
    }
}

QByteArray CDefaultDownloadTask::UrlUtf8() const
{
    return m_vecUrls.value(0).toUtf8();
}

void CDefaultDownloadTask::DoTask()
{
    QMutexLocker locker(&m_mutexTask);
    bool bSuccess = false;
    // An exception must not skip the signal below, which reports the end of the task in either
    // case.
    try {
        bSuccess = StartDownload();
    } catch (...) {
        bSuccess = false;
    }
    // Covers the early returns and exceptions that leave the temporary file behind; after a
    // completed FinishFile it is a no-op.
    if (!bSuccess) {
        FinishFile(false);
    }
    // The lock is still held here, so a directly connected slot runs under it.
    emit SignalDownloadTaskEnd(bSuccess, bSuccess ? m_strFilePath : QString::fromLatin1(kFailedPath),
                               m_pTaskIndex);
}

bool CDefaultDownloadTask::StartDownload()
{
    const QString strUrl = m_vecUrls.value(0);
    if (strUrl.isEmpty() || !IsWebAddress(strUrl)) {
        return false;
    }
    // The header request comes first because its content type decides the name the file will get.
    if (!InitFileStream(DownloadHttpHead())) {
        return false;
    }
    CURL* pCurl = curl_easy_init();
    if (!pCurl) {
        return false;
    }
    // CURLOPT_PRIVATE keeps only the pointer, so this array has to outlive the handle.
    const QByteArray baUrl = UrlUtf8();
    SetWebOptions(pCurl, baUrl);
    curl_easy_setopt(pCurl, CURLOPT_WRITEFUNCTION, &CDefaultDownloadTask::WriteFile);
    curl_easy_setopt(pCurl, CURLOPT_HEADER, 0L);
    curl_easy_setopt(pCurl, CURLOPT_PRIVATE, baUrl.constData());
    curl_easy_setopt(pCurl, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(pCurl, CURLOPT_WRITEDATA, m_pDownloadFile);
    curl_easy_setopt(pCurl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Refuses a file whose announced length is over the cap; WriteFile enforces the same cap when
    // no length was announced.
    curl_easy_setopt(pCurl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxImageBytes));
    const CURLcode nResult = curl_easy_perform(pCurl);
    long nStatus = 0;
    curl_easy_getinfo(pCurl, CURLINFO_RESPONSE_CODE, &nStatus);
    curl_off_t nReceived = 0;
    curl_easy_getinfo(pCurl, CURLINFO_SIZE_DOWNLOAD_T, &nReceived);
    curl_easy_cleanup(pCurl);
    // A write error can also come from a full disk, so the received count must exceed the cap
    // before the size is blamed.
    if (nResult == CURLE_FILESIZE_EXCEEDED ||
        (nResult == CURLE_WRITE_ERROR && nReceived > static_cast<curl_off_t>(kMaxImageBytes))) {
        qWarning("chat image %s: the answer is larger than %zu bytes, dropped", qPrintable(m_strFilePath),
                 kMaxImageBytes);
    }
    // An error page is not a picture: only a 2xx answer is stored.
    return FinishFile(nResult == CURLE_OK && nStatus >= 200 && nStatus < 300);
}

QString CDefaultDownloadTask::DownloadHttpHead()
{
    // The fallback when the request fails or names another type: "image/gif" gives .gif,
    // "image/png" stays .jpg.
    QString strSuffix = QStringLiteral(".jpg");
    CURL* pCurl = curl_easy_init();
    if (!pCurl) {
        return strSuffix;
    }
    const QByteArray baUrl = UrlUtf8();
    SetWebOptions(pCurl, baUrl);
    curl_easy_setopt(pCurl, CURLOPT_HEADER, 1L);
    curl_easy_setopt(pCurl, CURLOPT_NOBODY, 1L);
    // Without a callback libcurl would print the headers to standard output.
    curl_easy_setopt(pCurl, CURLOPT_WRITEFUNCTION, &CDefaultDownloadTask::WriteHeadFile);
    curl_easy_setopt(pCurl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_perform(pCurl);
    char* pContentType = nullptr;
    if (curl_easy_getinfo(pCurl, CURLINFO_CONTENT_TYPE, &pContentType) == CURLE_OK && pContentType &&
        std::strstr(pContentType, "gif")) {
        strSuffix = QStringLiteral(".gif");
    }
    // The content type string belongs to the handle, so it is read before this cleanup.
    curl_easy_cleanup(pCurl);
    return strSuffix;
}

bool CDefaultDownloadTask::InitFileStream(const QString& suffix)
{
    const QString strFolder = m_strFilePath;
    if (!QFileInfo::exists(strFolder)) {
        QDir().mkdir(strFolder);
    }
    // Checks the outcome instead of mkdir's result: this also accepts a folder another thread has
    // just made and rejects a plain file of that name.
    if (!QFileInfo(strFolder).isDir()) {
        return false;
    }
    m_strFilePath = strFolder + QLatin1Char('/') + SafeFileName(m_strFileName) + suffix;

    // The picture is written beside its final name and renamed once complete, so a failed
    // download never replaces a picture stored earlier.
    QByteArray baTemplate = QFile::encodeName(strFolder + QStringLiteral("/.download.XXXXXX"));
    // mkstemp overwrites the X characters in place, so baTemplate then holds the real name.
    const int nFd = mkstemp(baTemplate.data());
    if (nFd < 0) {
        return false;
    }
    // mkstemp creates the file readable by its owner alone; the rename would keep that mode.
    fchmod(nFd, 0644);
    m_strTempPath = QFile::decodeName(baTemplate);
    m_pDownloadFile = fdopen(nFd, "wb");
    if (!m_pDownloadFile) {
        close(nFd);
        // No stream exists yet, so the descriptor is closed by hand and FinishFile just deletes
        // the temporary file.
        return FinishFile(false);
    }
    return true;
}

// Ends the download either way and returns true only if the picture is stored under its final
// name. Clearing both the stream and the temporary path makes repeated calls harmless.
bool CDefaultDownloadTask::FinishFile(bool bTransferred)
{
    bool bStored = bTransferred;
    if (m_pDownloadFile) {
        // fclose stands first so that it runs even after a failed transfer. Its result counts
        // because buffered data may reach the disk only now.
        bStored = (std::fclose(m_pDownloadFile) == 0) && bStored;
        m_pDownloadFile = nullptr;
    }
    if (m_strTempPath.isEmpty()) {
        return false;
    }
    const QByteArray baTemp = QFile::encodeName(m_strTempPath);
    // Both names lie in the same folder, so the rename replaces an older picture in one step.
    bStored = bStored && std::rename(baTemp.constData(), QFile::encodeName(m_strFilePath).constData()) == 0;
    if (!bStored) {
        unlink(baTemp.constData());
    }
    m_strTempPath.clear();
    return bStored;
}

size_t CDefaultDownloadTask::WriteFile(char* data, size_t size, size_t count, void* file)
{
    if (!file) {
        return 0;
    }
    // A chunk that would take the file past the cap ends the transfer with a write error.
    FILE* pFile = static_cast<FILE*>(file);
    const long nWritten = std::ftell(pFile);
    // With 8,388,000 bytes written, 608 remain of 8,388,608, so a chunk of 1,000 is refused whole.
    // A failed ftell leaves no room either.
    const size_t nRoom = nWritten < 0 || static_cast<size_t>(nWritten) > kMaxImageBytes
                             ? 0
                             : kMaxImageBytes - static_cast<size_t>(nWritten);
    // Dividing instead of multiplying keeps the comparison from overflowing.
    if (size != 0 && count > nRoom / size) {
        return 0;
    }
    return std::fwrite(data, size, count, pFile);
}

size_t CDefaultDownloadTask::WriteHeadFile(char*, size_t size, size_t count, void*)
{
    // libcurl takes any other count as a write error, so the discarded data is reported as
    // consumed.
    return size * count;
}

void CDefaultDownloadTask::InitHttpHeadCurl(void* multi, const int& index)
{
    if (index < 0 || index >= m_vecUrls.size()) {
        return;
    }
    CURL* pCurl = curl_easy_init();
    if (!pCurl) {
        return;
    }
    SetWebOptions(pCurl, m_vecUrls.at(index).toUtf8());
    curl_easy_setopt(pCurl, CURLOPT_HEADER, 1L);
    curl_easy_setopt(pCurl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(pCurl, CURLOPT_WRITEFUNCTION, &CDefaultDownloadTask::WriteHeadFile);
    // The list owns the handle from here on; the destructor cleans it up, so the caller must not.
    m_vecCurls.append(pCurl);
    curl_multi_add_handle(static_cast<CURLM*>(multi), pCurl);
}

void CDefaultDownloadTask::InitDownloadCurl(void* multi, const int& index)
{
    if (index < 0 || index >= m_vecUrls.size()) {
        return;
    }
    CURL* pCurl = curl_easy_init();
    if (!pCurl) {
        return;
    }
    // The bytes are kept in a member because CURLOPT_PRIVATE stores a bare pointer and the
    // transfer runs after this method returns.
    m_vecPrivateUrls.append(m_vecUrls.at(index).toUtf8());
    const QByteArray& baUrl = m_vecPrivateUrls.last();
    SetWebOptions(pCurl, baUrl);
    curl_easy_setopt(pCurl, CURLOPT_WRITEFUNCTION, &CDefaultDownloadTask::WriteFile);
    curl_easy_setopt(pCurl, CURLOPT_HEADER, 0L);
    curl_easy_setopt(pCurl, CURLOPT_PRIVATE, baUrl.constData());
    curl_easy_setopt(pCurl, CURLOPT_VERBOSE, 0L);
    // Nothing fills the file list yet; without a file the transfer stops at its first chunk.
    curl_easy_setopt(pCurl, CURLOPT_WRITEDATA, m_vecFiles.value(index, nullptr));
    m_vecCurls.append(pCurl);
    curl_multi_add_handle(static_cast<CURLM*>(multi), pCurl);
}
