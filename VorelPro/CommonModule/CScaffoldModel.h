#pragma once

#include <QString>

#include "BRModel.h"

class CScaffoldPage;

// Scaffolding, replaced by the feature modules' own pages: a module whose pages are placeholders
// with a way back to the first one. The first nFirstPage positions are left to the subclass.
// Lives on the GUI thread.
class CScaffoldModel : public BRModel
{
    Q_OBJECT

public:
    CScaffoldModel(const QString& strCaption, int nPageCount, QWidget* parent = nullptr, int nFirstPage = 0);

    // The placeholder at that position; null for a page of the subclass or out of range.
    CScaffoldPage* Page(int nIndex) const;
};
