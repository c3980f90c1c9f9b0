#pragma once

#include <QWidget>

class QStackedWidget;

// Base of every feature module: one stack of pages, switched only through SwitchPage so that
// each page sees its hide and show hooks. Lives on the GUI thread.
class BRModel : public QWidget
{
    Q_OBJECT

public:
    explicit BRModel(QWidget* parent = nullptr);

    // Inserts the page at index (appends past the end); returns the page's position, or the
    // page count when nothing was added (negative index, null page).
    int AddWidget(int index, QWidget* page);

    // The page stack; modules and the main window read it directly.
    QStackedWidget* m_pStackedWidget;

public slots:
    void SwitchPage(int nIndex);
};
