#pragma once

#include <memory>

#include <QDialog>

#include "BRStyleShadow.h"

class QButtonGroup;
class QPaintEvent;
class Ui_SafeLevelSettingDialog;

// The modal choice of the security level (High, Medium, Low). OK stores the level in the "Level"
// file and in MainView::s_iSetLevel, then announces it; Cancel or any other close changes
// nothing. Each opener builds one for one choice. Lives on the GUI thread.
class SafeLevelSettingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SafeLevelSettingDialog(QWidget* parent = nullptr);
    ~SafeLevelSettingDialog() override;

    int getRadioButtonId() const;

signals:
    void onSettingLevel(int level);

public slots:
    void slotSettinLevel();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void initView();

    std::unique_ptr<Ui_SafeLevelSettingDialog> ui;
    BRStyleShadow m_shadow;
    QButtonGroup* m_pButtonGroup = nullptr; // child of the dialog
};
