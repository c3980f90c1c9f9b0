#pragma once

#include <memory>

#include <QString>
#include <QWidget>

class Ui_AppShowWidget;

// One app tile of the fragment app list: the icon, "name(count)" and a check box that only a
// user's click reports, and only for an app with fragments. Lives on the GUI thread.
class AppShowWidget : public QWidget
{
    Q_OBJECT

public:
    AppShowWidget(QString iconPath, QString name, bool checked, int id, int count, QWidget* parent = nullptr);
    ~AppShowWidget() override;

signals:
    void signalAppIsChecked(int id, bool checked);

public slots:
    void slotCheckBoxChange(bool checked);

private:
    std::unique_ptr<Ui_AppShowWidget> ui;
    int m_nID;
    QString m_strName;
    QString m_strIconPath;
    int m_nCount;
};
