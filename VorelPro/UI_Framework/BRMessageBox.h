#pragma once

#include <memory>

#include <QString>

#include "BRStyleDialog.h"

namespace Ui
{
class BRMessageBox;
} // namespace Ui

enum MsgBoxButton
{
    eMsgBoxNone = 0,
    eMsgBoxYes = 1,
    eMsgBoxNo = 2,
    eMsgBoxOk = 4,
    eMsgBoxCancel = 8
};

// The program's modal message box: title bar, icon, rich-text message and up to four buttons
// chosen by a bit mask; after exec() the caller reads which button closed it. Values from the
// device or from files must be HTML-escaped by the caller before they go into the text.
// Lives on the GUI thread.
class BRMessageBox : public BRStyleDialog
{
    Q_OBJECT

public:
    BRMessageBox(const QString& text, const QString& title, int buttons, QWidget* parent = nullptr);
    ~BRMessageBox() override;

    void setButtonText(QString yes, QString no, QString ok, QString cancel);
    // name follows the skin image folder directly.
    void setIcon(QString name);
    void changeText(QString text);
    // The bit of the button that closed the box, 0 when it was closed otherwise.
    int GetClickedBtn();

public slots:
    void slotClose_yes();
    void slotClose_no();
    void slotClose_ok();
    void slotClose_cancel();
    void slotMove(QPoint point);

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private slots:
    void slotOpenLink(const QString& link);

private:
    void InitImage();
    void InitButtons();
    void CloseWith(int nButton);
    QPoint CentredOnParent() const;

    QString m_strTitle;
    QString m_strText;
    int m_nButtons;
    int m_nClickedBtn = eMsgBoxNone;
    std::unique_ptr<Ui::BRMessageBox> ui;
};
