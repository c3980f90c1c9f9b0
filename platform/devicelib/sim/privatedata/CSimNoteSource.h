/*
 * Serves notes through the shared flat-source machinery and adds a second level of live objects,
 * the attachments. These have their own cache and a flat list across all notes, so both building
 * and releasing are overridden to treat the two levels together.
 */
#pragma once

#include "CSimFlatSource.h"
#include "INoteSource.h"

// The notes ("notes") and their attachments, one per placeholder of the body. Controller worker.
class CSimNoteSource : public INoteSource, public CSimFlatSource<CMemo>
{
public:
    explicit CSimNoteSource(CSimPrivateData* pOwner) : CSimFlatSource(pOwner, CSimDataKinds::eNotes) {}

    ITask* CreateLoadTask() override { return LoadJob(); }
    int GetCount() override { return Count(); }
    CMemo* GetItem(int index) override { return Item(index); }
    ITask* EraseDeleted(CCallBack* callback) override { return EraseDeletedJob(callback); }
    ITask* EraseSelected(std::vector<CMemo*> notes, CCallBack* callback) override
    {
        return EraseSelectedJob(notes, callback);
    }
    // Hands out the member itself, not a copy: a build replaces its contents, and a release
    // empties it.
    std::vector<NoteAttachment*>* GetAttachments() override { return &m_obLAttachments; }
    ITask* EraseAttachments(std::vector<NoteAttachment*> attachments, CCallBack* callback) override;

    void BuildLocked(const QJsonArray& records, const QString& strMediaPath) override;
    void ReleaseLocked() override
    {
        CSimFlatSource::ReleaseLocked();
        m_attachments.Release();
        // Swapping with an empty temporary gives the list's memory back, which clear() need not
        // do.
        std::vector<NoteAttachment*>().swap(m_obLAttachments);
    }

private:
    void Fill(CMemo& record, const QJsonObject& entry, const QString& strMediaPath) override;

    CSimRecordCache<NoteAttachment> m_attachments;
    std::vector<NoteAttachment*> m_obLAttachments;
};
