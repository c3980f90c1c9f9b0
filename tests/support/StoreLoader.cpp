#include "StoreLoader.h"

#include <array>
#include <functional>

#include <QObject>

#include "Controller.h"
#include "TaskCallback.h"
#include "WaitUntil.h"

namespace
{
using LoadSignal = void (CTaskCallback::*)();

// Every kind a scan loads, with the signal that reports it.
const std::array<LoadSignal, 15> kLoadSignals = {
    &CTaskCallback::signalLoadSMSData,           &CTaskCallback::signalLoadCallLogData,
    &CTaskCallback::signalLoadNoteData,          &CTaskCallback::signalLoadSafariHistoryData,
    &CTaskCallback::signalLoadSafariCookieData,  &CTaskCallback::signalLoadSafariCacheData,
    &CTaskCallback::signalLoadPhotoAndVideoData, &CTaskCallback::signalLoadWhatsAppData,
    &CTaskCallback::signalLoadWeChatData,        &CTaskCallback::signalLoadViberData,
    &CTaskCallback::signalLoadLineData,          &CTaskCallback::signalLoadKikData,
    &CTaskCallback::signalLoadCallendarData,     &CTaskCallback::signalLoadBookMarkData,
    &CTaskCallback::signalLoadVoiceMemosData};

void PostEveryLoad(ERASE_TYPE type)
{
    CController* controller = CController::GetInstance();
    controller->PostLoadSMSDataTask();
    controller->PostLoadCallendarDataTask();
    controller->PostLoadPhotoAndVideoDataTask();
    controller->PostLoadNoteDataTask();
    controller->PostLoadCallLogDataTask();
    controller->PostLoadWhatsAppDataTask(type);
    controller->PostLoadSafariHistoryDataTask();
    controller->PostLoadSafariCookieDataTask();
    controller->PostLoadSafariCacheDataTask();
    controller->PostLoadViberDataTask(type);
    controller->PostLoadLineDataTask(type);
    controller->PostLoadKikDataTask(type);
    controller->PostLoadWeChatDataTask(type);
    controller->PostLoadBookMarkDataTask();
    controller->PostLoadVoiceMemosDataTask();
}
} // namespace

bool StoreLoader::LoadEveryKind(ERASE_TYPE type)
{
    // The signals come from the worker; counting them queued on this thread orders the reads of
    // the store after the loaders' writes, as the views rely on.
    QObject receiver;
    std::array<int, kLoadSignals.size()> counts{};
    for (size_t i = 0; i < kLoadSignals.size(); ++i) {
        QObject::connect(
            CTaskCallback::GetInstance(), kLoadSignals[i], &receiver, [&counts, i] { ++counts[i]; },
            Qt::QueuedConnection);
    }
    PostEveryLoad(type);
    // A first scan in a fresh home may be slow (font caches, generated media); waiting longer
    // costs nothing once every kind has reported.
    const bool bAll = WaitUntil(
        [&counts] {
            for (int count : counts) {
                if (count == 0)
                    return false;
            }
            return true;
        },
        4 * kWaitUntilMs);
    for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == 0)
            qWarning("load %d of the scan did not report", int(i));
    }
    return bAll;
}
