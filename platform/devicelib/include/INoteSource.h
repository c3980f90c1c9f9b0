#pragma once

// The notes and their attachments: a private-data source, under the rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

struct NoteAttachment
{
    std::string strName;
    std::string strFilePath; // local copy of the file on the computer
    std::string strDetailText;
    double dValue = 0.0;
};

struct CMemo
{
    std::vector<NoteAttachment*> vAttachments; // in body order, one per U+FFFC of the body
    std::string strTitle;
    std::string strBody;
    uint32_t nCreationDate = 0; // seconds since 2001-01-01 00:00 UTC
    uint32_t nModificationDate = 0;
    uint32_t nDeleted = 0;
};

// EraseAttachments: a note also loses the attachment's placeholder in its body.
class INoteSource
{
public:
    virtual ITask* CreateLoadTask() = 0;                                                                // 0
    virtual int ReservedSlot1() { return 0; }                                                           // 1
    virtual int GetCount() = 0;                                                                         // 2
    virtual CMemo* GetItem(int index) = 0;                                                              // 3
    virtual int ReservedSlot4() { return 0; }                                                           // 4
    virtual int ReservedSlot5() { return 0; }                                                           // 5
    virtual ITask* EraseDeleted(CCallBack* callback) = 0;                                               // 6
    virtual ITask* EraseSelected(std::vector<CMemo*> notes, CCallBack* callback) = 0;                   // 7
    virtual std::vector<NoteAttachment*>* GetAttachments() = 0;                                         // 8
    virtual ITask* EraseAttachments(std::vector<NoteAttachment*> attachments, CCallBack* callback) = 0; // 9

protected:
    ~INoteSource() = default;
};
