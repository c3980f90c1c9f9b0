#pragma once

#include <memory>

#include <QDialog>
#include <QString>

#include "BRStyleShadow.h"

namespace Ui
{
class BRStyleMsgBox2Label;
} // namespace Ui

// The larger notice dialog: title bar, icon, body text, an optional foot text that may carry
// links, and one OK button; it returns no answer. Values from the device or from files must be
// HTML-escaped by the caller. Lives on the GUI thread.
class BRStyleMsgBox2Label : public QDialog
{
    Q_OBJECT

public:
    explicit BRStyleMsgBox2Label(QWidget* parent = nullptr);
    ~BRStyleMsgBox2Label() override;

    void SetTitle(const QString& text);
    void SetLabelTitle(const QString& text);
    void SetLabelFootText(const QString& text);
    void SetSuccessImage();
    void SetImage(const QString& path);

public slots:
    // Opens http and https links only.
    void SlotLink(QString Url);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void InitImage();
    void InitView();
    void InitData();
    void InitConnect();

    std::unique_ptr<Ui::BRStyleMsgBox2Label> ui;
    BRStyleShadow m_styleShadow;
    QString m_strSkinPath;
};
