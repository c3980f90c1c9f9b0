#pragma once

#include <memory>

#include <QDialog>

class QKeyEvent;
class QPaintEvent;
class Ui_CDecodingCheckDig;

// Asks for the password of the device's encrypted backup and hands it to the device; whether it
// was right is learnt by asking the device again. A run ends with 1 once a password was handed
// over, 0 when the dialog was closed. The field is cleared after each hand-over and the password
// is kept nowhere. Lives on the GUI thread.
class CDecodingCheckDig : public QDialog
{
    Q_OBJECT

public:
    explicit CDecodingCheckDig(QWidget* parent = nullptr);
    ~CDecodingCheckDig() override;

public slots:
    void SlotButtonClicked(bool bChecked);

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::unique_ptr<Ui_CDecodingCheckDig> ui;
};
