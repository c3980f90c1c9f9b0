/*
 * Compares a page with the current widget of the stack that directly parents it.
 */
#include "ModulePage.h"

#include <QStackedWidget>

bool IsModuleCurrentPage(const QWidget* pPage)
{
    const auto* pStack = qobject_cast<const QStackedWidget*>(pPage->parentWidget());
    return pStack ? pStack->currentWidget() == pPage : pPage->isVisible();
}
