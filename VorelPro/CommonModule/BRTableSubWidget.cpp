/*
 * Shows an app's icon and name in two labels of the generated form, which are also the only
 * storage: the getters read back what the setters put there.
 */
#include "BRTableSubWidget.h"
#include "CommonModule/ui_BRTableSubWidget.h"

#include "BRApplicationInfo.h"
#include "CSkin.h"

BRTableSubWidget::BRTableSubWidget(QWidget* parent) : QWidget(parent), ui(new Ui_BRTableSubWidget)
{
    ui->setupUi(this);
    ui->label_Icon->setAttribute(Qt::WA_TranslucentBackground);
    // The icon paints over the label: no form text under it.
    ui->label_Icon->setText(QString());
    ui->label_AppName->setAttribute(Qt::WA_TranslucentBackground);
    // App names come from the device.
    ui->label_AppName->setTextFormat(Qt::PlainText);
    ui->label_AppName->setFont(
        BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(8));
}

// Defined here, where the form class is complete; the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
BRTableSubWidget::~BRTableSubWidget() = default;

void BRTableSubWidget::SetAppIcon(const QString& path)
{
    ui->label_Icon->setImages(path);
}

void BRTableSubWidget::SetAppName(const QString& name)
{
    ui->label_AppName->setText(name);
}

QString BRTableSubWidget::AppIcon() const
{
    return ui->label_Icon->GetImagePath();
}

QString BRTableSubWidget::AppName() const
{
    return ui->label_AppName->text();
}
