#pragma once

#include <QString>

// What the detail page contract needs of a kind's record list: its size, each record's
// selection and, where the kind has one, the key text its rows carry in the hidden column.
// Borrowed by the page, GUI thread only.
class IDetailRecordList
{
public:
    virtual ~IDetailRecordList() = default;

    // False when the page was given no list at all.
    virtual bool HasList() const = 0;
    virtual int Count() const = 0;
    virtual bool IsChecked(int record) const = 0;
    virtual void SetChecked(int record, bool checked) = 0;
    // False when rows are tied to their records by position only.
    virtual bool HasKey() const = 0;
    virtual QString Key(int record) const = 0;
};
