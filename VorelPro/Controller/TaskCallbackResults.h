/*
 * Two X-macro lists tie the callback of a task to the member that turns the call into a signal and
 * to that signal. A caller passes the name of a macro taking three arguments, and the list expands
 * it once per row, so that declarations, definitions and registrations made from one list stay in
 * step. With X(fn, conv, sig) defined as void sig(); the first row becomes void
 * signalLoadSMSData(); and the other rows follow in order. The lists hold only tokens, so the
 * compiler checks the names where a list is expanded, not here.
 */
#pragma once

// The engine's results that carry no value: each row names the static function the tasks are
// handed, the member that converts the call into a signal, and the signal itself.
#define VP_LOAD_RESULTS(X)                                                                                   \
    X(OnLoadSMSDataTask, ConvertLoadSMSDataSignal, signalLoadSMSData)                                        \
    X(OnLoadCallLogDataTask, ConvertLoadCallLogDataSignal, signalLoadCallLogData)                            \
    X(OnLoadNoteDataTask, ConvertLoadNoteDataSignal, signalLoadNoteData)                                     \
    X(OnLoadSafariHistoryDataTask, ConvertLoadSafariHistoryDataSignal, signalLoadSafariHistoryData)          \
    X(OnLoadSafariCookieDataTask, ConvertLoadSafariCookieDataSignal, signalLoadSafariCookieData)             \
    X(OnLoadSafariCacheDataTask, ConvertLoadSafariCacheDataSignal, signalLoadSafariCacheData)                \
    X(OnLoadPhotoAndVideoDataTask, ConvertLoadPhotoAndVideoDataSignal, signalLoadPhotoAndVideoData)          \
    X(OnLoadWhatsAppDataTask, ConvertLoadWhatsAppDataSignal, signalLoadWhatsAppData)                         \
    X(OnLoadWeChatDataTask, ConvertLoadWeChatDataSignal, signalLoadWeChatData)                               \
    X(OnLoadViberDataTask, ConvertLoadViberDataSignal, signalLoadViberData)                                  \
    X(OnLoadLineDataTask, ConvertLoadLineDataSignal, signalLoadLineData)                                     \
    X(OnLoadKikDataTask, ConvertLoadKikDataSignal, signalLoadKikData)                                        \
    X(OnLoadCallendarDataTask, ConvertLoadCallendarDataSignal, signalLoadCallendarData)                      \
    X(OnLoadBookMarkDataTask, ConvertLoadBookMarkDataSignal, signalLoadBookMarkData)                         \
    X(OnLoadVoiceMemosDataTask, ConvertLoadVoiceMemosDataSignal, signalLoadVoiceMemosData)                   \
    X(OnLoadAddressBookDataTask, ConvertLoadAddressBookDataSignal, signalLoadAddressBookData)                \
    X(OnLoadAppSizeTask, ConvertLoadAppSizeSignal, signalLoadAppSize)

// The three names of a row are spelled out because they can't be built from one stem by token
// pasting: OnEraseSMSAttachmentTask goes with signalEraseSMSAttachmentData, which has an extra
// Data. The stems also differ from the load list, where Contact is AddressBook, Calendar is
// Callendar and VoiceMemo is VoiceMemos, so a row can't be copied from one list to the other by
// changing the verb. A row may span two lines, as the WhatsApp attachment does, if each line but
// the last of the macro ends in a backslash. A // comment inside the list would swallow the rows
// after it, since lines are joined before comments are removed.
#define VP_ERASE_RESULTS(X)                                                                                  \
    X(OnEraseSMSDataTask, ConvertEraseSMSDataSignal, signalEraseSMSData)                                     \
    X(OnEraseCallLogDataTask, ConvertEraseCallLogDataSignal, signalEraseCallLogData)                         \
    X(OnEraseNoteDataTask, ConvertEraseNoteDataSignal, signalEraseNoteData)                                  \
    X(OnEraseSMSAttachmentTask, ConvertEraseSMSAttachmentSignal, signalEraseSMSAttachmentData)               \
    X(OnEraseNoteAttachmentTask, ConvertEraseNoteAttachmentSignal, signalEraseNoteAttachmentData)            \
    X(OnEraseSafariHistoryDataTask, ConvertEraseSafariHistoryDataSignal, signalEraseSafariHistoryData)       \
    X(OnEraseSafariCookieDataTask, ConvertEraseSafariCookieDataSignal, signalEraseSafariCookieData)          \
    X(OnEraseSafariCacheDataTask, ConvertEraseSafariCacheDataSignal, signalEraseSafariCacheData)             \
    X(OnErasePhotoAndVideoDataTask, ConvertErasePhotoAndVideoDataSignal, signalErasePhotoAndVideoData)       \
    X(OnEraseWhatsAppDataTask, ConvertEraseWhatsAppDataSignal, signalEraseWhatsAppData)                      \
    X(OnEraseWhatsAppAttachmentDataTask, ConvertEraseWhatsAppAttachmentDataSignal,                           \
      signalEraseWhatsAppAttachmentData)                                                                     \
    X(OnEraseWeChatDataTask, ConvertEraseWeChatDataSignal, signalEraseWeChatData)                            \
    X(OnEraseWeChatAttachmentDataTask, ConvertEraseWeChatAttachmentDataSignal,                               \
      signalEraseWeChatAttachmentData)                                                                       \
    X(OnEraseViberDataTask, ConvertEraseViberDataSignal, signalEraseViberData)                               \
    X(OnEraseLineDataTask, ConvertEraseLineDataSignal, signalEraseLineData)                                  \
    X(OnEraseKikDataTask, ConvertEraseKikDataSignal, signalEraseKikData)                                     \
    X(OnEraseKikAttachmentDataTask, ConvertEraseKikAttachmentDataSignal, signalEraseKikAttachmentData)       \
    X(OnEraseContactDataTask, ConvertEraseContactDataSignal, signalEraseContactData)                         \
    X(OnEraseCalendarDataTask, ConvertEraseCalendarDataSignal, signalEraseCalendarData)                      \
    X(OnEraseBookMarkDataTask, ConvertEraseBookMarkDataSignal, signalEraseBookMarkData)                      \
    X(OnEraseVoiceMemoDataTask, ConvertEraseVoiceMemoDataSignal, signalEraseVoiceMemoData)
