#pragma once

#include <QTableWidget>

// A white table without focus frames: styled header and scroll bars, no edit triggers, single
// selection of whole rows. Lives on the GUI thread.
class BRStyleTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit BRStyleTableWidget(QWidget* parent = nullptr);
};
