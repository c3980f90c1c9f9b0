#pragma once

#include <memory>

#include <QString>
#include <QWidget>

class Ui_BRTableSubWidget;

// The icon and name cell of an app row. Owned by the table it is set on. GUI thread.
class BRTableSubWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BRTableSubWidget(QWidget* parent = nullptr);
    ~BRTableSubWidget() override;

    void SetAppIcon(const QString& path);
    void SetAppName(const QString& name);
    QString AppIcon() const;
    QString AppName() const;

private:
    std::unique_ptr<Ui_BRTableSubWidget> ui;
};
