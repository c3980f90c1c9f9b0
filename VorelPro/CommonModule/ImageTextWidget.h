#pragma once

#include <memory>

#include <QBrush>
#include <QWidget>

class Ui_ImageTextWidget;

// A storage legend row: a coloured dot and its text. Lives on the GUI thread.
class ImageTextWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageTextWidget(QWidget* parent = nullptr);
    ~ImageTextWidget() override;

    void SetInfo(const QString& strText, const QBrush& brush);
    QString GetText() const;
    QBrush GetBrush() const { return m_brush; }

private:
    QBrush m_brush;
    std::unique_ptr<Ui_ImageTextWidget> ui;
};
