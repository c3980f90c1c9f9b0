/*
 * Copies the device's contacts into the shared contact list, with the address book's m_bIsLoaded
 * flag deciding whether a read is needed. LoadOnce returns at once when the flag is set; otherwise
 * it runs a temporary loader, without a callback, on the calling thread. ProcessTask sets the flag
 * and empties the list, runs the source's load job and then appends one contact at a time, so a
 * cancel keeps those copied so far.
 */
#include "ProcessLoadAddressBookTask.h"

#include "IContactSource.h"
#include "IPrivateDataManager.h"
#include "ITask.h"

#include "GlobalData.h"

CProcessLoadAddressBookTask::CProcessLoadAddressBookTask(VOID_TASK_CALLBACK fn) : CPrivateDataLoader(fn, true)
{
}

void CProcessLoadAddressBookTask::LoadOnce()
{
    CAddressBookManager& book = CGlobalData::GetInstance()->m_addressBook;
    if (book.m_bIsLoaded) {
        return;
    }
    CProcessLoadAddressBookTask loader(nullptr);
    loader.ProcessTask();
    // Set here as well because ProcessTask can return early, for instance without a manager; later
    // LoadOnce calls then do not try again.
    book.m_bIsLoaded = true;
}

void CProcessLoadAddressBookTask::ProcessTask()
{
    CAddressBookManager& book = CGlobalData::GetInstance()->m_addressBook;
    // Stays false if the book was loaded already, and the check after Begin then leaves the
    // existing contacts untouched.
    bool bRead = false;
    IPrivateDataManager* manager = Begin("CProcessLoadAddressBookTask", [&book, &bRead] {
        if (book.m_bIsLoaded) {
            return;
        }
        book.m_bIsLoaded = true;
        CGlobalData::GetInstance()->ChangeContacts([](QList<CONTACT_INFO>& contacts) { contacts.clear(); });
        bRead = true;
    });
    if (!manager || !bRead) {
        return;
    }
    IContactSource* source = nullptr;
    manager->GetContactSource(&source);
    ITask* job = source ? source->CreateLoadTask() : nullptr;
    if (!job) {
        return;
    }
    job->Run();
    const int count = source->GetCount();
    for (int i = 0; i < count; ++i) {
        if (IsCancelled()) {
            return;
        }
        const CContact* contact = source->GetItem(i);
        if (!contact) {
            continue;
        }
        CONTACT_INFO info;
        info.strName = QString::fromStdString(contact->strFirstName);
        const QString second = QString::fromStdString(contact->strLastName);
        // "Ann" and "Lee" give "Ann Lee"; a last name alone gives "Lee", without a leading space.
        if (!second.isEmpty()) {
            if (!info.strName.isEmpty()) {
                info.strName += QLatin1Char(' ');
            }
            info.strName += second;
        }
        info.bIsDeleted = contact->nDeleted != 0;
        info.strCompany = QString::fromStdString(contact->strOrganization);
        for (const CContactNumber* number : contact->vNumbers) {
            if (number) {
                info.obLNumbers.append(
                    CAddressBookManager::CleanedNumber(QString::fromStdString(number->strNumber)));
            }
        }
        CGlobalData::GetInstance()->ChangeContacts(
            [&info](QList<CONTACT_INFO>& contacts) { contacts.append(info); });
    }
}
