#pragma once

#include <QScrollArea>

// A frameless scroll area that reports the running sum of its content offsets, so pages can
// load more records as the user nears the end. Lives on the GUI thread.
class BRStyleScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit BRStyleScrollArea(QWidget* parent = nullptr);

signals:
    void signalScrollPoint(int x, int y);

protected:
    void scrollContentsBy(int dx, int dy) override;

private:
    int m_nScrollX = 0;
    int m_nScrollY = 0;
};
