/*
 * Joins a check box image, an optional icon and a caption into one widget. The check state lives
 * in the image widget, and the methods here pass calls on to it or to the labels. Its signals are
 * passed on as this widget's own, except that the click carrying the checked state first goes
 * through slotClickedId, which may attach an index.
 */
#include "BRStyleCheckBox.h"
#include "ui_BRStyleCheckBox.h"

BRStyleCheckBox::BRStyleCheckBox(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::BRStyleCheckBox>())
{
    ui->setupUi(this);
    SetCheckBoxButtonSize(QSize(12, 12));
    // Empty strings hide the icon and caption, so a new widget shows just the box.
    SetIcon(QString());
    SetText(QString());
    ui->labelText->setAttribute(Qt::WA_TranslucentBackground);
    QFont font("Avenir", 12);
    font.setWeight(QFont::Normal);
    ui->labelText->setFont(font);
    m_bUseIndex = false;
    connect(ui->widgetCheckBoxButton, &BRStyleCheckBoxSubImageWidget::stateChanged, this,
            &BRStyleCheckBox::stateChanged);
    // The click signal has two overloads, so each connection names the one it means. The one
    // without arguments is forwarded directly, whatever the index setting.
    connect(ui->widgetCheckBoxButton, qOverload<>(&BRStyleCheckBoxSubImageWidget::clicked), this,
            qOverload<>(&BRStyleCheckBox::clicked));
    connect(ui->widgetCheckBoxButton, qOverload<bool>(&BRStyleCheckBoxSubImageWidget::clicked), this,
            &BRStyleCheckBox::slotClickedId);
}

// Defaulted here rather than in the class, since deleting the form needs its complete type.
BRStyleCheckBox::~BRStyleCheckBox() = default;

BRStyleCheckBoxSubImageWidget* BRStyleCheckBox::GetCheckBoxButton() const
{
    return ui->widgetCheckBoxButton;
}

// Equal maximum and minimum sizes fix the box, so a layout cannot stretch or shrink it.
void BRStyleCheckBox::SetCheckBoxButtonSize(const QSize& size)
{
    ui->widgetCheckBoxButton->setMaximumSize(size);
    ui->widgetCheckBoxButton->setMinimumSize(size);
}

void BRStyleCheckBox::SetImages(const QString& a, const QString& b, const QString& c, const QString& d,
                                const QString& e, const QString& f)
{
    ui->widgetCheckBoxButton->SetImages(a, b, c, d, e, f);
}

void BRStyleCheckBox::SetIcon(const QString& path)
{
    if (path.isEmpty()) {
        ui->labelIcon->hide();
        return;
    }
    ui->labelIcon->setImages(path);
    ui->labelIcon->show();
}

void BRStyleCheckBox::SetIcon(QPixmap pixmap)
{
    ui->labelIcon->setImages(pixmap);
}

void BRStyleCheckBox::SetIconSize(const QSize& size)
{
    ui->labelIcon->setMaximumSize(size);
    ui->labelIcon->setMinimumSize(size);
    ui->labelIcon->setAttribute(Qt::WA_TranslucentBackground);
}

// An empty text only hides the label; the previous caption stays stored in it.
void BRStyleCheckBox::SetText(const QString& text)
{
    if (text.isEmpty()) {
        ui->labelText->hide();
        return;
    }
    ui->labelText->setText(text);
    ui->labelText->show();
}

void BRStyleCheckBox::SetFont(const QFont& font)
{
    ui->labelText->setFont(font);
}

void BRStyleCheckBox::SetPalette(const QPalette& palette)
{
    ui->labelText->setPalette(palette);
}

// Hiding the box does not touch its state, so checkState and setCheckState go on working.
void BRStyleCheckBox::setHideCheckBox()
{
    ui->widgetCheckBoxButton->hide();
}

Qt::CheckState BRStyleCheckBox::checkState() const
{
    return ui->widgetCheckBoxButton->checkState();
}

void BRStyleCheckBox::setCheckState(Qt::CheckState state)
{
    ui->widgetCheckBoxButton->setCheckState(state);
}

void BRStyleCheckBox::setChecked(const bool& b)
{
    setCheckState(b ? Qt::Checked : Qt::Unchecked);
}

void BRStyleCheckBox::setIndex(int index, bool use)
{
    m_nIndex = index;
    m_bUseIndex = use;
}

// One click gives either clickedId or clicked(bool), not both. After setIndex(3, true), checking
// the box emits clickedId(true, 3), which lets one slot serve several boxes.
void BRStyleCheckBox::slotClickedId(bool checked)
{
    if (m_bUseIndex)
        emit clickedId(checked, m_nIndex);
    else
        emit clicked(checked);
}
