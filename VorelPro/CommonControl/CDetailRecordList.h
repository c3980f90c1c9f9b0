#pragma once

#include <QList>
#include <QString>

#include "IDetailRecordList.h"

// The record list of one kind as the detail page contract sees it. The selection is the
// records' own flag; a kind without one (contacts) is selected as a whole, so every record
// answers the one flag of the kind. The list is borrowed and never resized. GUI thread only.
template <typename Record> class CDetailRecordList : public IDetailRecordList
{
public:
    using KeyOf = QString (*)(const Record&);

    CDetailRecordList(QList<Record>* list, bool Record::*flag, KeyOf key = nullptr)
        : m_pList(list), m_pFlag(flag), m_fnKey(key)
    {
    }

    bool HasList() const override { return m_pList != nullptr; }
    int Count() const override { return m_pList ? m_pList->size() : 0; }

    bool IsChecked(int record) const override
    {
        if (!m_pFlag)
            return m_bKindChecked;
        return m_pList->at(record).*m_pFlag;
    }

    void SetChecked(int record, bool checked) override
    {
        if (!m_pFlag) {
            m_bKindChecked = checked;
            return;
        }
        (*m_pList)[record].*m_pFlag = checked;
    }

    bool HasKey() const override { return m_fnKey != nullptr; }
    QString Key(int record) const override { return m_fnKey ? m_fnKey(m_pList->at(record)) : QString(); }

private:
    QList<Record>* m_pList;
    bool Record::*m_pFlag;
    KeyOf m_fnKey;
    bool m_bKindChecked = true;
};
