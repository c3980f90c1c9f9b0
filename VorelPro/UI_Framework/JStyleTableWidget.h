#pragma once

#include <QTableWidget>

// A table that takes no mouse presses itself (widgets in its cells still get theirs) and
// reports right presses. Lives on the GUI thread.
class JStyleTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit JStyleTableWidget(QWidget* parent = nullptr);

signals:
    void SglRightBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};
