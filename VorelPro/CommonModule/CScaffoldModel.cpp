/*
 * Fills the positions from nFirstPage up to nPageCount - 1 with placeholder pages whose page
 * requests go to SwitchPage; nFirstPage 2 and nPageCount 5 make pages 2, 3 and 4.
 */
#include "CScaffoldModel.h"

#include <QStackedWidget>

#include "CScaffoldPage.h"

CScaffoldModel::CScaffoldModel(const QString& strCaption, int nPageCount, QWidget* parent, int nFirstPage)
    : BRModel(parent)
{
    for (int i = nFirstPage; i < nPageCount; ++i) {
        auto* pPage = new CScaffoldPage(strCaption, this);
        connect(pPage, &CScaffoldPage::SignalSwitchPage, this, &BRModel::SwitchPage);
        if (i != 0) {
            pPage->EnableBack(0);
        }
        AddWidget(i, pPage);
    }
}

CScaffoldPage* CScaffoldModel::Page(int nIndex) const
{
    return qobject_cast<CScaffoldPage*>(m_pStackedWidget->widget(nIndex));
}
