/*
 * A checkbox cell drawn with skin images that passes each state change on as clickedTable, with
 * the row and column it was last given. Whoever places the cell has to set that position; until
 * then it reports 0, 0.
 */
#include "LargeFilesCleanCheckBox.h"
#include "CommonModule/ui_LargeFilesCleanCheckBox.h"

#include "CKitSkin.h"

namespace
{

// Pairs rules and files by index, so both arrays must keep the same order and length: for i = 1
// the unchecked hover rule gets checkbox2_hover.png.
QString ImageRuleStyle()
{
    const char* const rules[] = {
        "QCheckBox::indicator:unchecked { image: url(%1);}",
        "QCheckBox::indicator:unchecked:hover {image: url(%1);}",
        "QCheckBox::indicator:checked {image: url(%1);}",
        "QCheckBox::indicator:checked:hover {image: url(%1);}",
        "QCheckBox::indicator:indeterminate {image: url(%1);}",
        "QCheckBox::indicator:indeterminate:hover {image: url(%1);}",
    };
    const char* const files[] = {"checkbox2_normal.png",        "checkbox2_hover.png",
                                 "checkbox2_selected.png",      "checkbox2_selected_hover.png",
                                 "checkbox2_half_selected.png", "checkbox2_half_selected_hover.png"};
    QString sheet;
    for (int i = 0; i < 6; ++i) {
        sheet += QString(rules[i]).arg(CKitSkin::Image(files[i]));
    }
    return sheet + "QCheckBox::indicator{width: 12px; height: 12px;}";
}

} // namespace

LargeFilesCleanCheckBox::LargeFilesCleanCheckBox(QWidget* parent)
    : QWidget(parent), ui(new Ui_LargeFilesCleanCheckBox)
{
    ui->setupUi(this);
    ui->checkBox->setStyleSheet(ImageRuleStyle());
    // stateChanged also fires for changes made by code, so setCheckBoxState emits clickedTable too
    // when it alters the state.
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &LargeFilesCleanCheckBox::clickedTableCheckBox);
}

LargeFilesCleanCheckBox::~LargeFilesCleanCheckBox() = default;

void LargeFilesCleanCheckBox::setCheckBoxState(bool bChecked)
{
    ui->checkBox->setChecked(bChecked);
}

// The value is a Qt::CheckState: a ticked box gives 2, not 1.
int LargeFilesCleanCheckBox::getCheckBoxState() const
{
    return ui->checkBox->checkState();
}

void LargeFilesCleanCheckBox::setCheckBoxCurrentRowColumn(int nRow, int nColumn)
{
    m_nRow = nRow;
    m_nColumn = nColumn;
}

void LargeFilesCleanCheckBox::clickedTableCheckBox(int)
{
    emit clickedTable(m_nRow, m_nColumn);
}
