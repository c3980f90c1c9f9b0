#include "ProcessLoadNoteTask.h"

#include "INoteSource.h"
#include "IPrivateDataManager.h"

#include "CommonTools.h"
#include "GlobalData.h"

#include "LoaderText.h"

namespace
{
const QChar kAttachmentPlaceholder(0xFFFC);

QString PathOrName(const NoteAttachment& attachment)
{
    return QString::fromStdString(attachment.strFilePath.empty() ? attachment.strName
                                                                 : attachment.strFilePath);
}

// The body in reading order: runs of text, and one attachment part per placeholder.
QList<STNoteRecordPtr> PartsOf(const QString& body, const std::vector<NoteAttachment*>& attachments)
{
    QList<STNoteRecordPtr> parts;
    int attachment = -1;
    QString remaining = body;
    while (!remaining.isEmpty() && remaining != QLatin1String("\n")) {
        const int at = remaining.indexOf(kAttachmentPlaceholder);
        if (at < 0) {
            QSharedPointer<STNoteTextRecord> text(new STNoteTextRecord);
            text->strText = remaining;
            parts.append(text);
            break;
        }
        if (at > 0) {
            QSharedPointer<STNoteTextRecord> text(new STNoteTextRecord);
            text->strText = remaining.left(at);
            parts.append(text);
        }
        ++attachment;
        QSharedPointer<STNoteAttachRecord> part(new STNoteAttachRecord);
        if (attachment < static_cast<int>(attachments.size()) && attachments[size_t(attachment)]) {
            part->strText = PathOrName(*attachments[size_t(attachment)]);
        }
        parts.append(part);
        remaining = remaining.mid(at + 1);
    }
    return parts;
}
} // namespace

CProcessLoadNoteTask::CProcessLoadNoteTask(VOID_TASK_CALLBACK fn) : CPrivateDataLoader(fn, true) {}

void CProcessLoadNoteTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    // The parts are shared: copies taken before this load keep theirs.
    IPrivateDataManager* manager = Begin("CProcessLoadNoteTask", [store] {
        store->m_obLNoteSession.clear();
        store->m_obLNoteAttachment.clear();
    });
    if (!manager) {
        return;
    }
    INoteSource* source = nullptr;
    manager->GetNoteSource(&source);
    if (!RunLoadJob(source ? source->CreateLoadTask() : nullptr)) {
        return;
    }
    const QString pattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");
    const int count = source->GetCount();
    const int nFirstNew = store->m_obLNoteSession.size();
    for (int i = 0; i < count; ++i) {
        if (IsCancelled()) {
            CommonTools::SortInsertFrom(store->m_obLNoteSession, nFirstNew);
            return;
        }
        const CMemo* note = source->GetItem(i);
        if (!note) {
            continue;
        }
        STNoteSession session;
        session.nID = KeyOf(note);
        session.strTitle = QString::fromStdString(note->strTitle);
        QString body = QString::fromStdString(note->strBody);
        if (body.isEmpty() && session.strTitle.isEmpty()) {
            continue;
        }
        if (body.isEmpty()) {
            body = session.strTitle;
        }
        session.strContent = body;
        session.nDate = note->nModificationDate;
        session.strFirstDate = CLoaderText::DateText(quint64(note->nCreationDate), pattern);
        session.strDate = CLoaderText::DateText(quint64(note->nModificationDate), pattern);
        session.bIsDeleted = note->nDeleted != 0;
        session.obLRecords = PartsOf(body, note->vAttachments);
        store->m_obLNoteSession.append(session);
    }
    CommonTools::SortInsertFrom(store->m_obLNoteSession, nFirstNew);
    if (const std::vector<NoteAttachment*>* attachments = source->GetAttachments()) {
        for (const NoteAttachment* attachment : *attachments) {
            if (!attachment) {
                continue;
            }
            STNoteAttachment info;
            info.nID = KeyOf(attachment);
            info.strFilePath = PathOrName(*attachment);
            info.strDetailText = QString::fromStdString(attachment->strDetailText);
            info.dValue = attachment->dValue;
            store->m_obLNoteAttachment.append(info);
        }
    }
    Complete();
}
