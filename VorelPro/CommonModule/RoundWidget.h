#pragma once

#include <QBrush>
#include <QWidget>

// The coloured dot of a storage legend row. Lives on the GUI thread.
class RoundWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RoundWidget(QWidget* parent = nullptr);

    // Stores the brush; the caller repaints.
    void SetBrush(const QBrush& brush);
    QBrush GetBrush() const { return m_brush; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QBrush m_brush;
};
