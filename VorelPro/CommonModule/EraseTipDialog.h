#pragma once

#include <memory>

#include <QDialog>
#include <QString>

#include "BRStyleShadow.h"

class QCloseEvent;
class QPaintEvent;
class QTimer;
class Ui_EraseTipDialog;

// The kinds of notice the tip dialog shows.
enum DialogType
{
    eDialogEncryptTip = 0,
    eDialogFindMyiPhoneTip = 1,
    eDialogUnlockTip = 2
};

// The framed notice that stops the user before an erase goes on: Find My iPhone must be off
// (shown modally by the erase start tab and the erase confirmation), the restarted device must be
// unlocked (kept by the main window, shown and closed while the device is locked), or the backup
// encryption must be removed. Its help links open the regional help page of the interface
// language, whatever target the link text names. Lives on the GUI thread.
class EraseTipDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kCheckIntervalMs = 40000;

    EraseTipDialog(DialogType type, QWidget* parent = nullptr);
    ~EraseTipDialog() override;

    void closeDialog();

signals:
    void onTryAgain();
    void onCheckTimer();
    void onCloseDialog();

public slots:
    void slotTurnOffFindMyiPhone(QString url);
    void slotPopupFindMyiPhone(QString url);
    void slotHowToTurnoffFindMyiPhone(QString url);
    void slotIsEncrypt(QString url);
    void slotTryAgain();
    void slotCheckLock();
    void slotContinue();

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void initView();
    void initEncrypTip();
    void initFindMyiPhoneTip();
    void initUnlockTip();

    std::unique_ptr<Ui_EraseTipDialog> ui;
    BRStyleShadow m_shadow;
    QTimer* m_pCheckTimer = nullptr; // child of the dialog; the unlock tip only
};
