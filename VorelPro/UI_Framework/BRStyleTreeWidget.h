#pragma once

#include <QTreeWidget>

// A tree with the kit's grey scroll bar. Lives on the GUI thread.
class BRStyleTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit BRStyleTreeWidget(QWidget* parent = nullptr);
};
