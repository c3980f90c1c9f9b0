#pragma once

#include <QLabel>

// A label whose rich-text links, written with "text-decoration: none", are underlined while
// the pointer is over it. Lives on the GUI thread.
class BRStyleLink : public QLabel
{
    Q_OBJECT

public:
    explicit BRStyleLink(QWidget* parent = nullptr);

protected:
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
};
