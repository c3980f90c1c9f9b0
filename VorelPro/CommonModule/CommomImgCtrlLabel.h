#pragma once

#include <memory>

#include <QString>
#include <QWidget>

namespace Ui
{
class CommomImgCtrlLabel;
} // namespace Ui

// The display-only tile of the voice memo grid: a picture and the name under it. GUI thread only.
class CommomImgCtrlLabel : public QWidget
{
    Q_OBJECT

public:
    CommomImgCtrlLabel(QString image, QString name, QWidget* parent = nullptr);
    explicit CommomImgCtrlLabel(QWidget* parent);
    ~CommomImgCtrlLabel() override;

    void SetFileName(QString name);
    void InitCtrl();

private:
    std::unique_ptr<Ui::CommomImgCtrlLabel> ui;
    QString m_strImagePath;
};
