#pragma once

#include <QDialog>

// A frameless, translucent dialog with a soft blue drop shadow. Lives on the GUI thread.
class BRStyleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BRStyleDialog(QWidget* parent = nullptr);
};
