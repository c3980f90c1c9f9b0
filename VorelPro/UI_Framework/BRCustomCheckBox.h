#pragma once

#include <QCheckBox>
#include <QString>

// A QCheckBox styled from the skin images, offered for forms. Lives on the GUI thread.
class BRCustomCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit BRCustomCheckBox(QWidget* parent = nullptr);
    BRCustomCheckBox(QString a, QString b, QString c, QString d, QString e, QString f,
                     QWidget* parent = nullptr);

    void SetIcons(QString a, QString b, QString c, QString d, QString e, QString f);
    void SetText(QString text);

private:
    void InitStyle();
};
