#pragma once

#include <QDialog>

class QLabel;

enum DialogType
{
    eDialogEncryptTip = 0,
    eDialogFindMyiPhoneTip = 1,
    eDialogUnlockTip = 2
};

// Scaffolding, replaced by the erase pages' own tip dialog: a small notice of the given kind,
// shown without modality by the main window while the restarted device is locked. Lives on the
// GUI thread.
class EraseTipDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EraseTipDialog(DialogType type, QWidget* parent = nullptr);

    QString GetText() const;

private:
    QLabel* m_pLabel;
};
