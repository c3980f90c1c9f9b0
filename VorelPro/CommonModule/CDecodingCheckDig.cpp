/*
 * A frameless password dialog: the button, Return and Enter all lead to SlotButtonClicked, which
 * passes the password to the controller and ends the dialog.
 */
#include "CDecodingCheckDig.h"
#include "CommonModule/ui_CDecodingCheckDig.h"

#include <QKeyEvent>

#include "BRMessageBox.h"
#include "BRStyleShadow.h"
#include "Controller.h"

CDecodingCheckDig::CDecodingCheckDig(QWidget* parent) : QDialog(parent), ui(new Ui_CDecodingCheckDig)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->widget_title->setEnabledMouseDrag(this, QPoint(5, 5), true);
    ui->widget_title->setText(tr("Information"));
    ui->widget_title->ClearLogo();
    ui->lineEdit->setFocusPolicy(Qt::StrongFocus);
    ui->pushButton->SetCustomButtonBkFileName("Decode_hover.png", "Decode_hover.png", "Decode_hover.png",
                                              "Decode_hover.png", "");
    connect(ui->pushButton, &QPushButton::clicked, this, &CDecodingCheckDig::SlotButtonClicked);
}

CDecodingCheckDig::~CDecodingCheckDig() = default;

void CDecodingCheckDig::SlotButtonClicked(bool)
{
    // An empty field keeps the dialog open for another try; blanks are not trimmed and count as a
    // password.
    if (ui->lineEdit->text().isEmpty()) {
        BRMessageBox box(tr("Password can not be empty!"), tr("warning"), eMsgBoxOk, this);
        box.setIcon("tip_warning.png");
        box.exec();
        return;
    }
    QString strPassword = ui->lineEdit->text();
    // setText, unlike clear(), also drops the undo history that holds the typed characters.
    ui->lineEdit->setText(QString());
    CController::GetInstance()->DecryptDevBackup(strPassword);
    // The characters are overwritten first, since clear() alone would let go of the buffer without
    // changing it.
    strPassword.fill(QChar(0));
    strPassword.clear();
    // accept() comes before close() because it hides the dialog with result 1; closing a dialog
    // that is still visible rejects it, and the result would be 0.
    accept();
    close();
}

void CDecodingCheckDig::paintEvent(QPaintEvent* e)
{
    // The window background is translucent, so the shadow frame has to be painted here.
    BRStyleShadow::Paint(this);
    QWidget::paintEvent(e);
}

// Return and Enter hand the password over; every other key, Escape included, is dropped.
void CDecodingCheckDig::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        SlotButtonClicked(true);
    }
}
