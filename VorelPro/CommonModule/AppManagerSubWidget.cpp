/*
 * Pairs a check box with a copy of one application's result record, so that whoever owns the row
 * can read both back. The box and the record are independent here: SetInfo does not alter the
 * tick, and setCheckedState does not alter the record.
 */
#include "AppManagerSubWidget.h"
#include "CommonModule/ui_AppManagerSubWidget.h"

#include "BRApplicationInfo.h"
#include "BRCheckBoxStyleSheet.h"
#include "CSkin.h"

AppManagerSubWidget::AppManagerSubWidget(QWidget* parent) : QWidget(parent), ui(new Ui_AppManagerSubWidget)
{
    ui->setupUi(this);
    setStyleSheet("background-color: transparent;alternate-background-color: #ffffff;selection-color: "
                  "black;selection-background-color: #ffffff;gridline-color: #A0CDFF;border: 0px solid "
                  "#A0CDFF;border-color: #A0CDFF;");
    // The box gets its own sheet on top of the widget-wide one, which styles children too.
    ui->checkBox->setStyleSheet(CheckBoxStyle());
    ui->checkBox->setFont(BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(8));
    // clicked() fires only for the user's own clicks, never for setCheckedState.
    connect(ui->checkBox, &QCheckBox::clicked, this, &AppManagerSubWidget::onCheckedState);
}

AppManagerSubWidget::~AppManagerSubWidget() = default;

QString AppManagerSubWidget::CheckBoxStyle()
{
    const QString files[6] = {"checkbox2_normal.png",        "checkbox2_hover.png",
                              "checkbox2_selected.png",      "checkbox2_selected_hover.png",
                              "checkbox2_half_selected.png", "checkbox2_half_selected_hover.png"};
    return BRCheckBoxStyleSheet::Build("QCheckBox::indicator:unchecked { border-image: url(%1);}", files, 12);
}

bool AppManagerSubWidget::getCheckedState() const
{
    return ui->checkBox->isChecked();
}

void AppManagerSubWidget::setCheckedState(bool bChecked)
{
    ui->checkBox->setChecked(bChecked);
}

// Stores a copy, replacing the previous record in place, so pointers from GetInfo then see the new
// values.
void AppManagerSubWidget::SetInfo(const AppResultInfo& info)
{
    m_stAppInfo = info;
}

// Points into this widget: changes made through it alter the stored record, and it must not be
// used after the widget is destroyed.
AppResultInfo* AppManagerSubWidget::GetInfo()
{
    return &m_stAppInfo;
}
