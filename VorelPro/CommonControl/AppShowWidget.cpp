/*
 * Shows one application as a row with its icon, its name with a count, and a check box. The
 * constructor sets up the whole row from its arguments, including a style sheet built from the
 * rule table and the skin's image folder. Later clicks leave as signalAppIsChecked with the row's
 * id, so a receiver can tell rows apart.
 */
#include "AppShowWidget.h"
#include "CommonControl/ui_AppShowWidget.h"

#include "BRApplicationInfo.h"
#include "BRCheckBoxStyleSheet.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace
{

struct IndicatorRule
{
    const char* pRule;
    const char* pImage; // null: the rule takes no image
};

// Order matters: between equally specific Qt style rules the later one wins, so the disabled rule
// has to follow the unchecked hover rule.
const IndicatorRule kIndicatorRules[] = {
    {"QCheckBox::indicator:unchecked { border-image: url(%1);}", "checkbox1_normal.png"},
    {"QCheckBox::indicator:unchecked:hover {border-image: url(%1);}", "checkbox1_hover.png"},
    {"QCheckBox::indicator:checked {border-image: url(%1);}", "checkbox1_selected.png"},
    {"QCheckBox::indicator:checked:hover {border-image: url(%1);}", "checkbox1_selected_hover.png"},
    {"QCheckBox::indicator:indeterminate {border-image: url(%1);}", "checkbox1_half_selected.png"},
    {"QCheckBox::indicator:indeterminate:hover {border-image: url(%1);}",
     "checkbox1_half_selected_hover.png"},
    {"QCheckBox{background-color:transparent}", nullptr},
    {"QCheckBox{border:transparent}", nullptr},
    {"QCheckBox::indicator:unchecked:disabled{border-image: url(%1);}", "checkbox1_disable.png"},
};

QString IndicatorStyle()
{
    const QString strSkin = CommonTools::GetGSkinImagePath();
    QString strStyle = BRCheckBoxStyleSheet::NoProgramPicture("QCheckBox");
    for (const IndicatorRule& rule : kIndicatorRules) {
        const QString strRule = QString::fromLatin1(rule.pRule);
        // The image name is appended directly, so the skin path must bring its own trailing
        // separator.
        strStyle += rule.pImage ? strRule.arg(strSkin + rule.pImage) : strRule;
    }
    return strStyle;
}

} // namespace

AppShowWidget::AppShowWidget(QString iconPath, QString name, bool checked, int id, int count, QWidget* parent)
    : QWidget(parent), ui(new Ui_AppShowWidget), m_nID(id), m_strName(name), m_strIconPath(iconPath),
      m_nCount(count)
{
    ui->setupUi(this);
    ui->label->setPixmap(QPixmap(m_strIconPath));
    ui->label->setScaledContents(true);
    ui->widget->setStyleSheet(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: "
        "rgb(229, 242, 255);gridline-color: rgb(238, 238, 238);border-color: rgb(255, 255, "
        "255);border: 1px solid #ffffff;");
    ui->lbAppName->setFont(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(8));
    // Plain text keeps a name that contains markup from being rendered as rich text.
    ui->lbAppName->setTextFormat(Qt::PlainText);
    // arg is applied to the suffix alone, so a "%1" within the name stays untouched. "Notes" with
    // 3 shows as "Notes(3)".
    ui->lbAppName->setText(m_strName + QString("(%1)").arg(m_nCount));
    QPalette palette;
    palette.setColor(QPalette::Text, QColor(72, 72, 72));
    ui->lbAppName->setPalette(palette);
    ui->checkBox->setStyleSheet(IndicatorStyle());
    ui->checkBox->setEnabled(m_nCount > 0);
    ui->checkBox->setChecked(checked);
    ui->checkBox->setFocusPolicy(Qt::NoFocus);
    // clicked is not emitted by setChecked, so setting the state from code sends no signal.
    connect(ui->checkBox, &QCheckBox::clicked, this, &AppShowWidget::slotCheckBoxChange);
}

AppShowWidget::~AppShowWidget() = default;

void AppShowWidget::slotCheckBoxChange(bool checked)
{
    emit signalAppIsChecked(m_nID, checked);
}
