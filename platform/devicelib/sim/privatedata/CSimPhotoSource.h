/*
 * Serves the camera roll's entries as CScanFileInfo records, with loading, counting and erasing
 * left to the flat source. What is particular to pictures lies in Fill, which supplies a device
 * path when the entry has none and picks the local file to show.
 */
#pragma once

#include "CSimFlatSource.h"
#include "IPhotoSource.h"

// The camera roll ("photos"), deleted pictures included. Controller worker.
class CSimPhotoSource : public IPhotoSource, public CSimFlatSource<CScanFileInfo>
{
public:
    explicit CSimPhotoSource(CSimPrivateData* pOwner) : CSimFlatSource(pOwner, CSimDataKinds::ePhotos) {}

    ITask* CreateLoadTask() override { return LoadJob(); }
    int GetCount() override { return Count(); }
    // Returns 0 with a record, or -1. When Item finds nothing, *out is still written, as null.
    int GetItem(CScanFileInfo** out, int index) override
    {
        if (!out)
            return -1;
        *out = Item(index);
        return *out ? 0 : -1;
    }
    ITask* EraseSelected(std::vector<CScanFileInfo*> photos, CCallBack* callback) override
    {
        return EraseSelectedJob(photos, callback);
    }

private:
    void Fill(CScanFileInfo& record, const QJsonObject& entry, const QString& strMediaPath) override
    {
        record.strName = CSimRecordJson::Text(entry, "name");
        std::string strDevicePath = CSimRecordJson::Text(entry, "path");
        // An entry named IMG_1.JPG without a path gets /var/mobile/Media/DCIM/100APPLE/IMG_1.JPG.
        record.strPath = strDevicePath.empty() ? "/var/mobile/Media/DCIM/100APPLE/" + record.strName
                                               : std::move(strDevicePath);
        record.nDate = CSimRecordJson::Unsigned(entry, "date");
        record.nSize = CSimRecordJson::Unsigned(entry, "size");
        // The identifier is the record number given when the kind is numbered, not a value of its
        // own in the entry.
        record.nIdentifier = static_cast<int32_t>(CSimRecordJson::Rid(entry));
        record.nKind = CSimRecordJson::Unsigned32(entry, "kind");
        // What the application shows: the picture, or a video's still.
        std::string strThumbnail = CSimRecordJson::LocalFile(strMediaPath, entry, "thumbnail");
        // Only kind 1 uses the thumbnail; if that yields no local file, the entry's main file is
        // taken instead.
        record.strText3 = record.nKind == 1 && !strThumbnail.empty()
                              ? std::move(strThumbnail)
                              : CSimRecordJson::LocalFile(strMediaPath, entry, "file");
        record.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
    }
};
