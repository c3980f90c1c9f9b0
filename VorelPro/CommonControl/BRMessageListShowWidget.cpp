/*
 * Fills one list cell in one of three layouts: a conversation, a note or a single line of text.
 * Each content setter puts its font on the labels and measures with that same font before eliding,
 * so the pixel limits match what is drawn. The note and single-line setters hide labels that
 * setContentShow() does not show again, so a cell keeps to one kind of content.
 */
#include "BRMessageListShowWidget.h"
#include "CommonControl/ui_BRMessageListShowWidget.h"

#include <QFontMetrics>

#include "CKitSkin.h"

namespace
{
// Elides text at the right to maxWidth once it measures limit pixels or more.
QString ElideFrom(const QFontMetrics& metrics, const QString& text, int limit, int maxWidth)
{
    // The limit may exceed maxWidth, which leaves a tolerance: with 210 and 180, a text of 200
    // pixels is returned whole, while one of 215 is cut to fit 180.
    if (metrics.horizontalAdvance(text) < limit)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, maxWidth);
}

QFont NoteFont()
{
    QFont font("Avenir", 12);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}
} // namespace

BRMessageListShowWidget::BRMessageListShowWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::BRMessageListShowWidget>())
{
    if (objectName().isEmpty())
        setObjectName("BRMessageListShowWidget");
    ui->setupUi(this);
    for (QLabel* pLabel : {ui->label_name, ui->label_date, ui->label_content}) {
        // Titles and previews come from the device.
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setAttribute(Qt::WA_TranslucentBackground);
    }
    setAttribute(Qt::WA_TranslucentBackground);
}

BRMessageListShowWidget::~BRMessageListShowWidget() = default;

void BRMessageListShowWidget::SetLabelsFont(const QFont& font)
{
    ui->label_content->setFont(font);
    ui->label_name->setFont(font);
    ui->label_date->setFont(font);
}

void BRMessageListShowWidget::SetLabelsStyle(const QString& sheet)
{
    ui->label_content->setStyleSheet(sheet);
    ui->label_name->setStyleSheet(sheet);
    ui->label_date->setStyleSheet(sheet);
}

void BRMessageListShowWidget::setContentShow(const QString& title, const QString& time,
                                             const QString& content)
{
    const QFont font = CKitSkin::Font(6);
    SetLabelsFont(font);
    const QFontMetrics metrics(font);
    ui->label_content->setText(ElideFrom(metrics, content, 210, 180));
    ui->label_name->setText(ElideFrom(metrics, title, 160, 150));
    ui->label_date->setText(time.left(10));
    SetLabelsStyle("color: rgb(97, 108, 114);");
}

void BRMessageListShowWidget::setNoteContentShow(const QString& title, const QString& date,
                                                 const QString& body)
{
    const QFont font = NoteFont();
    SetLabelsFont(font);
    const QFontMetrics metrics(font);
    // The title stands in for an empty body. Line breaks are removed before measuring, since a
    // plain-text label would start a new line at each; the parts join without a space.
    QString preview = date + " " + (body.isEmpty() ? title : body);
    preview.remove('\n');
    ui->label_content->setText(ElideFrom(metrics, preview, 220, 220));
    ui->label_name->setText(ElideFrom(metrics, title, 220, 220));
    ui->label_date->hide();
}

void BRMessageListShowWidget::setCalerderContentShow(const QString& text)
{
    const QFont font = NoteFont();
    SetLabelsFont(font);
    ui->label_name->setText(ElideFrom(QFontMetrics(font), text, 210, 180));
    ui->label_content->hide();
    ui->label_date->hide();
}

void BRMessageListShowWidget::setTextColor(const QColor&)
{
    // A later setContentShow() puts the grey sheet back, so this has to be called after it to
    // last.
    SetLabelsStyle("color: rgb(241, 105, 45);");
}
