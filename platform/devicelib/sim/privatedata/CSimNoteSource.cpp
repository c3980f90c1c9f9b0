/*
 * Turns note entries of the profile into live CMemo records and takes chosen attachments out of
 * them again. A build starts a new round in the attachment cache, empties the flat list, then lets
 * the base class fill the notes; Fill puts each attachment both into its note and into the flat
 * list. An attachment erase works on the profile's JSON, not on the live records, and keeps body
 * text and attachment array in step.
 */
#include "CSimNoteSource.h"

namespace
{
const QChar kPlaceholder(0xFFFC);

// The body without its n-th placeholder.
QString WithoutPlaceholder(const QString& strBody, int n)
{
    // Starting at -1 makes the first search begin at 0. With n = 1 and placeholders at 1 and 3,
    // the loop finds 1, then 3, and 3 is removed. A body with too few placeholders comes back
    // unchanged.
    int nAt = -1;
    for (int i = 0; i <= n; ++i) {
        nAt = strBody.indexOf(kPlaceholder, nAt + 1);
        if (nAt < 0)
            return strBody;
    }
    return QString(strBody).remove(nAt, 1);
}
} // namespace

void CSimNoteSource::BuildLocked(const QJsonArray& records, const QString& strMediaPath)
{
    m_attachments.BeginBuild();
    // Fill only appends to this list, so without the clearing a second build would list the
    // attachments twice.
    m_obLAttachments.clear();
    CSimFlatSource::BuildLocked(records, strMediaPath);
}

void CSimNoteSource::Fill(CMemo& record, const QJsonObject& entry, const QString& strMediaPath)
{
    record.strTitle = CSimRecordJson::Text(entry, "title");
    record.strBody = CSimRecordJson::Text(entry, "body");
    record.nCreationDate = CSimRecordJson::Unsigned32(entry, "created");
    record.nModificationDate = CSimRecordJson::Unsigned32(entry, "modified");
    record.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
    record.vAttachments.clear();
    for (const QJsonValue& value : CSimRecordJson::Children(entry, "attachments")) {
        const QJsonObject attachmentEntry = value.toObject();
        NoteAttachment* pAttachment = m_attachments.Live(CSimRecordJson::Rid(attachmentEntry));
        pAttachment->strName = CSimRecordJson::Text(attachmentEntry, "name");
        pAttachment->strFilePath = CSimRecordJson::LocalFile(strMediaPath, attachmentEntry, "file");
        pAttachment->strDetailText = CSimRecordJson::Text(attachmentEntry, "mime");
        // The attachment's date; the note's when it has none of its own.
        pAttachment->dValue = CSimRecordJson::Real(attachmentEntry, "date", double(record.nModificationDate));
        record.vAttachments.push_back(pAttachment);
        m_obLAttachments.push_back(pAttachment);
    }
}

ITask* CSimNoteSource::EraseAttachments(std::vector<NoteAttachment*> attachments, CCallBack* callback)
{
    const std::vector<const void*> chosen(attachments.begin(), attachments.end());
    return m_pOwner->MakeEraseJob(Kind(), "EraseAttachments", callback, [this, chosen](QJsonArray& records) {
        // The pointers serve only as keys, and are turned into record numbers when the job runs.
        // By then RunErase has made sure that the live records match the array being changed.
        const CSimRecordEdit::RidSet rids = m_attachments.RidsOf(chosen);
        bool bChanged = false;
        for (int i = 0; i < records.size(); ++i) {
            QJsonObject note = records.at(i).toObject();
            const QJsonArray before = note.value(QLatin1String("attachments")).toArray();
            QJsonArray kept;
            QString strBody = note.value(QLatin1String("body")).toString();
            int nPlace = 0;
            for (const QJsonValue& value : before) {
                if (rids.count(CSimRecordJson::Rid(value.toObject()))) {
                    strBody = WithoutPlaceholder(strBody, nPlace);
                } else {
                    kept.append(value);
                    // The place moves on only past a kept attachment, since a removal shifts the
                    // later placeholders down. Erasing A and B out of A, B, C removes place 0
                    // twice and leaves C its own placeholder.
                    ++nPlace;
                }
            }
            if (kept.size() != before.size()) {
                note.insert("attachments", kept);
                note.insert("body", strBody);
                records[i] = note;
                bChanged = true;
            }
        }
        return bChanged;
    });
}
