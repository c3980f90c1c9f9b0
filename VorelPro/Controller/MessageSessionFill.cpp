/*
 * Turns the library's conversations into SMS_SESSION records in two stages, so that the library
 * calls stay on the worker while the conversion goes to pool runs. Add copies a conversation into
 * the batch of the last entry of m_runs, the open run; once that batch is full, HandOver queues
 * its conversion and opens the next run. Convert fills the run's sessions and returns the batch
 * through a mutex-guarded spare list. AppendTo hands over the remainder, waits, and joins the
 * sessions in m_runs order, however the runs finished.
 */
#include "MessageSessionFill.h"

#include <string>

#include "ISmsSource.h"

#include "ContactNumberIndex.h"

#include "DeviceText.h"
#include "LoaderText.h"

// What the worker copies out of the library for a run of conversations: what the library's calls
// return, the texts one after the other in one text. The messages' attachments are the library's
// plain records, which stay as they are while the loader reads.
struct CopiedBatch
{
    // Texts are held as byte offsets into the batch text, because that text may move in memory as
    // it grows and pointers into it would go stale.
    struct Message
    {
        quint64 nDate = 0;
        size_t nTextFrom = 0;
        size_t nTextLength = 0;
        size_t nAttachmentsFrom = 0;
        size_t nAttachments = 0;
        bool bIsSend = false;
        bool bIsDeleted = false;
    };
    struct Thread
    {
        quint64 nID = 0;
        size_t nRecipientsFrom = 0;
        size_t nRecipientsLength = 0;
        size_t nMessagesFrom = 0;
        size_t nMessages = 0;
    };

    std::string text;
    std::vector<Thread> threads;
    std::vector<Message> messages;
    std::vector<const SMSAttachment*> attachments;

    void Clear()
    {
        text.clear();
        threads.clear();
        messages.clear();
        attachments.clear();
    }
    QString TextOf(size_t nFrom, size_t nLength) const
    {
        return QString::fromUtf8(text.data() + nFrom, int(nLength));
    }
};

namespace
{
// One name per number of the comma-separated list: the contact's name, else the number.
QString NamesOf(const QString& numbers, const CContactNumberIndex& book)
{
    // With a contact Ann for 123 only, "123,456" gives "Ann,456". A trailing comma adds no entry,
    // since the rest after it is empty and ends the loop.
    QString names;
    QString remaining = numbers;
    while (!remaining.isEmpty()) {
        const int comma = remaining.indexOf(QLatin1Char(','));
        const QString number = comma < 0 ? remaining : remaining.left(comma);
        remaining = comma < 0 ? QString() : remaining.mid(comma + 1);
        const QString name = book.GetMatchedContactName(number);
        if (!names.isEmpty()) {
            names += QLatin1Char(',');
        }
        names += name.isEmpty() ? number : name;
    }
    return names;
}

// Each offset is taken before its data is appended: recipients "123,456" in an empty batch lie at
// 0 with length 7, and a first message "Hi" then lies at 7 with length 2.
void CopyOut(ISmsThread* thread, quint64 nID, CopiedBatch& batch)
{
    CopiedBatch::Thread copied;
    copied.nID = nID;
    const std::string recipients = thread->GetRecipients();
    copied.nRecipientsFrom = batch.text.size();
    copied.nRecipientsLength = recipients.size();
    batch.text += recipients;
    copied.nMessagesFrom = batch.messages.size();
    const int messages = thread->GetCount();
    for (int k = 0; k < messages; ++k) {
        if (ISmsMessage* message = thread->GetItem(k)) {
            CopiedBatch::Message out;
            const std::string text = message->GetText();
            out.nTextFrom = batch.text.size();
            out.nTextLength = text.size();
            batch.text += text;
            out.nDate = message->GetDate();
            out.bIsSend = message->IsSend() != 0;
            out.bIsDeleted = message->IsDeleted() != 0;
            out.nAttachmentsFrom = batch.attachments.size();
            out.nAttachments = message->vAttachments.size();
            batch.attachments.insert(batch.attachments.end(), message->vAttachments.begin(),
                                     message->vAttachments.end());
            batch.messages.push_back(out);
        }
    }
    // Counted from what was stored, not from GetCount, because null items are skipped.
    copied.nMessages = batch.messages.size() - copied.nMessagesFrom;
    batch.threads.push_back(copied);
}

// Fills the record where it lies in its conversation's list, so it is not copied there after.
void FillMessage(SMS_MESSAGE& record, const CopiedBatch::Message& message, const CopiedBatch& batch)
{
    record.strText = batch.TextOf(message.nTextFrom, message.nTextLength);
    if (record.strText.contains(kAttachmentPlaceholder)) {
        record.strText.clear();
    }
    for (size_t i = 0; i < message.nAttachments; ++i) {
        const SMSAttachment* attachment = batch.attachments[message.nAttachmentsFrom + i];
        // Only the first file of an attachment is recorded; an attachment without one is left out.
        if (!attachment || attachment->vFiles.empty() || !attachment->vFiles.front()) {
            continue;
        }
        STSmsMessageAttachmentInfo info;
        info.strAttachText = QString::fromStdString(attachment->strText);
        info.strFilePath = QString::fromStdString(attachment->vFiles.front()->strFilePath);
        record.obLAttachments.append(info);
    }
    // nDate stays in the device's count while strDate has the epoch added: 86400 reads 01/02/2001
    // 00:00:00 in a UTC zone.
    record.nDate = message.nDate;
    record.strDate = CLoaderText::DateText(record.nDate, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    record.bIsSend = message.bIsSend;
    record.bIsDeleted = message.bIsDeleted;
}

SMS_SESSION SessionOf(const CopiedBatch::Thread& thread, const CopiedBatch& batch,
                      const CContactNumberIndex& book)
{
    SMS_SESSION session;
    session.nID = thread.nID;
    session.strNumbers = batch.TextOf(thread.nRecipientsFrom, thread.nRecipientsLength);
    session.strNames = NamesOf(session.strNumbers, book);
    session.obLMessages.reserve(int(thread.nMessages));
    for (size_t k = 0; k < thread.nMessages; ++k) {
        session.obLMessages.append(SMS_MESSAGE());
        FillMessage(session.obLMessages.last(), batch.messages[thread.nMessagesFrom + k], batch);
    }
    return session;
}

} // namespace

// With no run yet, HandOver only opens the first one, so Add finds an open run. The book is kept
// by reference and must outlive this object.
CMessageSessionFill::CMessageSessionFill(const CContactNumberIndex& book,
                                         std::function<void(QList<SMS_MESSAGE>&)> sortMessages)
    : m_book(book), m_sortMessages(std::move(sortMessages))
{
    HandOver();
}

// Queued runs use this object and its Run entries, so they must end before any member is
// destroyed, also when AppendTo was not called.
CMessageSessionFill::~CMessageSessionFill()
{
    m_loaderRuns.Finish();
}

void CMessageSessionFill::Add(ISmsThread* thread, quint64 nID)
{
    CopiedBatch& copied = *m_runs.back()->pCopied;
    CopyOut(thread, nID, copied);
    // Tested after the whole conversation is in, so a conversation is not split between runs and a
    // batch may exceed the limit.
    if (copied.messages.size() >= size_t(CLoaderRuns::RecordsPerRun())) {
        HandOver();
    }
}

void CMessageSessionFill::AppendTo(QList<SMS_SESSION>& sessions)
{
    HandOver();
    // The runs write their sessions without a lock, so the sessions may be read only after this
    // wait.
    m_loaderRuns.Finish();
    for (const std::unique_ptr<Run>& run : m_runs) {
        for (const SMS_SESSION& session : run->sessions) {
            if (!session.obLMessages.isEmpty()) {
                sessions.append(session);
            }
        }
    }
}

void CMessageSessionFill::HandOver()
{
    if (!m_runs.empty() && !m_runs.back()->pCopied->threads.empty()) {
        // The job keeps a raw pointer: m_runs may reallocate, but the Run itself stays where its
        // unique_ptr holds it.
        Run* run = m_runs.back().get();
        m_loaderRuns.Add([this, run] { Convert(*run); });
    }
    m_runs.push_back(std::make_unique<Run>());
    m_runs.back()->pCopied = TakeStorage();
}

// Runs may convert at the same time, so the shared book and sort function must allow concurrent
// calls.
void CMessageSessionFill::Convert(Run& run)
{
    const CopiedBatch& copied = *run.pCopied;
    run.sessions.reserve(copied.threads.size());
    for (const CopiedBatch::Thread& thread : copied.threads) {
        run.sessions.push_back(SessionOf(thread, copied, m_book));
        m_sortMessages(run.sessions.back().obLMessages);
    }
    // This comes last, since the worker may refill the batch as soon as it is back, and copied
    // still refers to it.
    GiveBack(std::move(run.pCopied));
}

std::unique_ptr<CopiedBatch> CMessageSessionFill::TakeStorage()
{
    QMutexLocker locker(&m_spareMutex);
    if (m_spare.empty()) {
        return std::make_unique<CopiedBatch>();
    }
    std::unique_ptr<CopiedBatch> storage = std::move(m_spare.back());
    m_spare.pop_back();
    return storage;
}

void CMessageSessionFill::GiveBack(std::unique_ptr<CopiedBatch> storage)
{
    storage->Clear();
    QMutexLocker locker(&m_spareMutex);
    m_spare.push_back(std::move(storage));
}
