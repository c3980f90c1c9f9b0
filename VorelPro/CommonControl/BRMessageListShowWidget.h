#pragma once

#include <memory>

#include <QColor>
#include <QString>
#include <QWidget>

namespace Ui
{
class BRMessageListShowWidget;
} // namespace Ui

// The cell of the conversation and note lists: title and time on the first line, a one-line
// preview below, all elided to keep the cell's width. Texts are shown as plain text.
// Lives on the GUI thread.
class BRMessageListShowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BRMessageListShowWidget(QWidget* parent = nullptr);
    ~BRMessageListShowWidget() override;

    void setContentShow(const QString& title, const QString& time, const QString& content);
    void setNoteContentShow(const QString& title, const QString& date, const QString& body);
    void setCalerderContentShow(const QString& text);
    void setTextColor(const QColor& color);

private:
    void SetLabelsFont(const QFont& font);
    void SetLabelsStyle(const QString& sheet);

    std::unique_ptr<Ui::BRMessageListShowWidget> ui;
};
