/*
 * Presents the profile's address book through the contact interface. The flat-list base builds one
 * live record per entry, and Fill copies the names and lays out the phone numbers. Each record
 * owns its number objects and exposes plain pointers to them.
 */
#pragma once

#include <memory>
#include <vector>

#include "CSimFlatSource.h"
#include "IContactSource.h"

// A contact as the device keeps it: its number entries stay allocated as long as the contact.
struct CSimContactRecord : CContact
{
    // Owns what vNumbers points to; growing this vector moves the owning pointers, not the
    // numbers, so addresses already handed out stay valid.
    std::vector<std::unique_ptr<CContactNumber>> obLNumberStore;
};

// The address book ("contacts"). Controller worker.
class CSimContactSource : public IContactSource, public CSimFlatSource<CSimContactRecord>
{
public:
    explicit CSimContactSource(CSimPrivateData* pOwner) : CSimFlatSource(pOwner, CSimDataKinds::eContacts) {}

    ITask* CreateLoadTask() override { return LoadJob(); }
    int GetCount() override { return Count(); }
    CContact* GetItem(int index) override { return Item(index); }
    ITask* EraseDeleted(CCallBack* callback) override { return EraseDeletedJob(callback); }

private:
    void Fill(CSimContactRecord& record, const QJsonObject& entry, const QString&) override
    {
        record.strFirstName = CSimRecordJson::Text(entry, "firstName");
        record.strLastName = CSimRecordJson::Text(entry, "lastName");
        record.strOrganization = CSimRecordJson::Text(entry, "organization");
        record.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
        record.vNumbers.clear();
        const QJsonArray numbers = entry.value("numbers").toArray();
        for (int i = 0; i < numbers.size(); ++i) {
            // Allocates only past the stored count: going from three numbers to one keeps three
            // objects but lists one, and a later two reuses the first two.
            if (static_cast<size_t>(i) == record.obLNumberStore.size())
                record.obLNumberStore.emplace_back(new CContactNumber);
            CContactNumber* pNumber = record.obLNumberStore[static_cast<size_t>(i)].get();
            pNumber->strNumber = numbers.at(i).toString().toStdString();
            record.vNumbers.push_back(pNumber);
        }
    }
};
