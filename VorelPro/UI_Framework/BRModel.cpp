/*
 * Holds a stack of pages that fills the widget and tells the pages when they are left and entered;
 * only pages derived from CCustomWidget get these calls.
 */
#include "BRModel.h"

#include <QHBoxLayout>
#include <QStackedWidget>

#include "CCustomWidget.h"

BRModel::BRModel(QWidget* parent) : QWidget(parent)
{
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pStackedWidget, 0);
}

int BRModel::AddWidget(int index, QWidget* page)
{
    if (index < 0 || page == nullptr)
        return m_pStackedWidget->count();
    // An index past the end is cut to the count, so 7 on a stack of three pages appends at 3.
    if (index > m_pStackedWidget->count())
        index = m_pStackedWidget->count();
    return m_pStackedWidget->insertWidget(index, page);
}

void BRModel::SwitchPage(int nIndex)
{
    QWidget* pLeft = m_pStackedWidget->currentWidget();
    if (m_pStackedWidget->count() == 0)
        return;
    if (nIndex == m_pStackedWidget->currentIndex())
        return;
    // The old page gets its hide hook while it is still current; the show hook follows once the
    // stack has switched. Choosing the current page again runs neither.
    if (CCustomWidget* pPage = qobject_cast<CCustomWidget*>(pLeft))
        pPage->InitHideEventData();
    m_pStackedWidget->setCurrentIndex(nIndex);
    if (CCustomWidget* pPage = qobject_cast<CCustomWidget*>(m_pStackedWidget->currentWidget()))
        pPage->InitShowEventData();
}
