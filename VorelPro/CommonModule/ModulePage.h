#pragma once

class QWidget;

// Whether the page is the one its module's stack shows now; a page outside a stack counts when
// it is visible. Lets a page tell whether the run it belongs to is still on screen. GUI thread.
bool IsModuleCurrentPage(const QWidget* pPage);
