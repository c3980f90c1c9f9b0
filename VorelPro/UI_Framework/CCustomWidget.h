#pragma once

#include <QWidget>

// Base of every page of a module; the module calls the two hooks when the page is left and
// when it is shown. Lives on the GUI thread.
class CCustomWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CCustomWidget(QWidget* parent = nullptr);

    virtual void InitShowEventData();
    virtual void InitHideEventData();
};
