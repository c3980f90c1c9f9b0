// Feeds the simulated device library with arbitrary profiles: plugs each from a file as the device
// folder does, reads its identity and state, loads every kind of private data and unplugs it again.
// Each profile and the media made for it live in a folder of the scratch folder emptied after the
// input. Every profile that parses is also written by the library's writer, which must give
// Qt's text exactly, and every strict profile read in pieces must give Qt's document by value.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QByteArray>
#include <QJsonDocument>

#include "CSimDeviceControl.h"
#include "CSimJsonCompare.h"
#include "CSimJsonWriter.h"
#include "CSimPieceParser.h"
#include "CSimStrictJson.h"
#include "brdriver.h"

#include "CFuzzDeviceOwner.h"
#include "CFuzzLeakScope.h"
#include "CFuzzQt.h"
#include "CFuzzScratch.h"

namespace
{

const char* const kDeviceFolder = "device";

// A source's load job; some sources take a reserved argument, the others none.
template <typename Source> auto LoadJobOf(Source* pSource, int) -> decltype(pSource->CreateLoadTask(nullptr))
{
    return pSource->CreateLoadTask(nullptr);
}

template <typename Source> ITask* LoadJobOf(Source* pSource, long)
{
    return pSource->CreateLoadTask();
}

template <typename Source> void Load(IPrivateDataManager* pManager, int (IPrivateDataManager::*get)(Source**))
{
    Source* pSource = nullptr;
    if ((pManager->*get)(&pSource) != 0 || !pSource)
        return;
    if (ITask* pJob = LoadJobOf(pSource, 0))
        pJob->Run();
}

void LoadPrivateData(IPhoneWipecore* pDevice)
{
    IPrivateDataManager* pManager = nullptr;
    if (pDevice->GetPrivateDataManager(&pManager) != 0 || !pManager)
        return;
    Load(pManager, &IPrivateDataManager::GetSmsSource);
    Load(pManager, &IPrivateDataManager::GetContactSource);
    Load(pManager, &IPrivateDataManager::GetCallLogSource);
    Load(pManager, &IPrivateDataManager::GetNoteSource);
    Load(pManager, &IPrivateDataManager::GetPhotoSource);
    Load(pManager, &IPrivateDataManager::GetLineSource);
    Load(pManager, &IPrivateDataManager::GetCalendarSource);
    Load(pManager, &IPrivateDataManager::GetBookmarkSource);
    Load(pManager, &IPrivateDataManager::GetWhatsAppSource);
    Load(pManager, &IPrivateDataManager::GetVoiceMemoSource);
    Load(pManager, &IPrivateDataManager::GetSafariHistorySource);
    Load(pManager, &IPrivateDataManager::GetWechatSource);
    Load(pManager, &IPrivateDataManager::GetKikSource);
    Load(pManager, &IPrivateDataManager::GetSafariCookieSource);
    Load(pManager, &IPrivateDataManager::GetSafariCacheSource);
    Load(pManager, &IPrivateDataManager::GetViberSource);
}

void ReadDevice(IBaseDevice* pHandle)
{
    IPhoneWipecore* pDevice = nullptr;
    if (GetiOSWipecoreDevice(&pDevice, pHandle) != 0 || !pDevice)
        return;
    IOS_DEVICE_INFO* pInfo = nullptr;
    pDevice->GetDeviceInfo(&pInfo);
    pDevice->GetDeviceDetailInfo(&pInfo);
    pDevice->findMyiPhoneIsOpen();
    pDevice->IsBackupEncrypted();
    const CFuzzDeviceOwner owner(pHandle, pDevice);
    LoadPrivateData(pDevice);
}

void CheckWrittenText(const uint8_t* data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    if (document.isObject() &&
        CSimJsonWriter::CompactText(document.object()) != document.toJson(QJsonDocument::Compact))
        std::abort();
}

void CheckPieces(const uint8_t* data, size_t size)
{
    const QByteArray text =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    CSimPieceParser::Options options;
    options.nSmallest = 0;
    options.nPieces = 3;
    QJsonObject root;
    qint64 nOffset = 0;
    QString why;
    if (CSimPieceParser::Parse(text, options, &root) && CSimStrictJson::Check(text, &nOffset, &why) &&
        !CSimJsonCompare::SameValue(root, QJsonDocument::fromJson(text).object()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CFuzzQt::SilenceMessages();
    CFuzzScratch::UseAsHome();
    CSimDeviceControl::SetFolderWatching(false);
    CSimDeviceControl::SetTimeScale(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CFuzzLeakScope leakScope(data, size);
    CheckWrittenText(data, size);
    // The pieces are parsed on threads of their own, which the scope does not reach.
    if (leakScope.IsLeakChecked())
        CheckPieces(data, size);
    const std::string path = CFuzzScratch::PathOf(std::string(kDeviceFolder) + "/fuzzed.json");
    if (CFuzzScratch::WriteFile(path, data, size)) {
        if (IBaseDevice* pHandle = CSimDeviceControl::PlugFile(path)) {
            ReadDevice(pHandle);
            CSimDeviceControl::Snapshot(pHandle);
            CSimDeviceControl::Unplug(pHandle);
        }
    }
    // The job log is kept for tests to read; here it would only grow.
    CSimDeviceControl::ClearJobLog();
    CFuzzScratch::Remove(kDeviceFolder);
    return 0;
}
