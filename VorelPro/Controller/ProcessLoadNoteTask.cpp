/*
 * Copies notes into sessions whose body is cut into text and attachment parts, and lists the
 * source's attachments separately. For each note ProcessTask settles the body text first and then
 * passes it to PartsOf with the note's own attachments. Notes are read and sorted before the
 * attachment list is touched, and a stopped note loop skips that list.
 */
#include "ProcessLoadNoteTask.h"

#include "INoteSource.h"
#include "IPrivateDataManager.h"

#include "CommonTools.h"
#include "GlobalData.h"

#include "DeviceText.h"
#include "LoaderText.h"

namespace
{
// The name stands in only when the file path is empty.
QString PathOrName(const NoteAttachment& attachment)
{
    return QString::fromStdString(attachment.strFilePath.empty() ? attachment.strName
                                                                 : attachment.strFilePath);
}

// The body in reading order: runs of text, and one attachment part per placeholder.
QList<STNoteRecordPtr> PartsOf(const QString& body, const std::vector<NoteAttachment*>& attachments)
{
    // With P for the placeholder and a single attachment, "aPPb" gives the text "a", a part for
    // that attachment, a part with no path set, and the text "b". Attachments beyond the last
    // placeholder get no part.
    QList<STNoteRecordPtr> parts;
    int attachment = -1;
    QString remaining = body;
    // A lone newline left at the end makes no part of its own, so "aP\n" ends with the attachment.
    // A body that is just a newline yields no parts.
    while (!remaining.isEmpty() && remaining != QLatin1String("\n")) {
        const int at = remaining.indexOf(kAttachmentPlaceholder);
        if (at < 0) {
            QSharedPointer<STNoteTextRecord> text(new STNoteTextRecord);
            text->strText = remaining;
            parts.append(text);
            break;
        }
        // At position 0 there is no text before the placeholder, so no empty text part is added.
        if (at > 0) {
            QSharedPointer<STNoteTextRecord> text(new STNoteTextRecord);
            text->strText = remaining.left(at);
            parts.append(text);
        }
        // Counts placeholders, including those whose attachment is null, so that later ones still
        // match their own entries.
        ++attachment;
        QSharedPointer<STNoteAttachRecord> part(new STNoteAttachRecord);
        // The bounds test must stay first, as it guards the index that follows.
        if (attachment < static_cast<int>(attachments.size()) && attachments[size_t(attachment)]) {
            part->strText = PathOrName(*attachments[size_t(attachment)]);
        }
        parts.append(part);
        // Skips exactly one character, so the placeholder must be one QChar long. Past the end,
        // mid returns an empty string and the loop stops.
        remaining = remaining.mid(at + 1);
    }
    return parts;
}
} // namespace

CProcessLoadNoteTask::CProcessLoadNoteTask(VOID_TASK_CALLBACK fn) : CPrivateDataLoader(fn, true) {}

void CProcessLoadNoteTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    const QString pattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");
    const auto fillNote = [store, &pattern](const CMemo* note) {
        STNoteSession session;
        session.nID = KeyOf(note);
        session.strTitle = QString::fromStdString(note->strTitle);
        QString body = QString::fromStdString(note->strBody);
        if (body.isEmpty() && session.strTitle.isEmpty()) {
            return;
        }
        // A note with only the title "Milk" gets "Milk" as its content and as its single text
        // part; a note with neither was skipped above.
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
    };
    const auto fillAttachment = [store](const NoteAttachment* attachment) {
        STNoteAttachment info;
        info.nID = KeyOf(attachment);
        info.strFilePath = PathOrName(*attachment);
        info.strDetailText = QString::fromStdString(attachment->strDetailText);
        info.dValue = attachment->dValue;
        store->m_obLNoteAttachment.append(info);
    };
    // The parts are shared: copies taken before this load keep theirs.
    RunCourse(
        "CProcessLoadNoteTask",
        [store] {
            store->m_obLNoteSession.clear();
            store->m_obLNoteAttachment.clear();
        },
        &IPrivateDataManager::GetNoteSource,
        [store, &fillNote, &fillAttachment](INoteSource* source) {
            const int nFirstNew = store->m_obLNoteSession.size();
            const bool bRead = ForEachItem(source, fillNote);
            // Runs even after a stopped read, so the notes that did arrive are sorted too.
            CommonTools::SortInsertFrom(store->m_obLNoteSession, nFirstNew);
            // The attachment loop has no cancel point, as designed.
            return bRead && ForEachInList(source->GetAttachments(), fillAttachment, eNoCancelPoint);
        });
}
