/*
 * Keeps three things in step for one tile: the check box, the picture label and the bIsChecked
 * flag of the record. A click on either widget goes through setCheckBox, which updates them, and
 * then ReportChange tells the page. The record is borrowed and must outlive the tile. After
 * construction, initPhotoData loads the picture and shows the stored selection; loadPhoto later
 * shows the flag again and marks the tile as loaded.
 */
#include "EraseImageControls.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextCodec>

#include "BRApplicationInfo.h"
#include "BRCheckBoxStyleSheet.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace
{

constexpr int kNameWidth = 55;
constexpr int kNameElideFrom = 50;

} // namespace

// The erase type must be set before init, which hands it to the label and uses it to hide the box
// on a view-only page. The record is attached afterwards, so the checked state init gives the box
// does not reach it.
EraseImageControls::EraseImageControls(PHOTO_INFO* info, int eraseType, QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    m_nEraseType = eraseType;
    init();
    m_pPhotoInfo = info;
    setFocus();
}

// This form skips init: it has no record and no click or hover connections, and both main widgets
// start hidden.
EraseImageControls::EraseImageControls(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    ui.label->hide();
    ui.checkBox->hide();
}

QString EraseImageControls::TileCheckBoxStyle()
{
    const QString files[6] = {"checkbox1_normal.png",        "checkbox1_hover.png",
                              "checkbox1_selected.png",      "checkbox1_selected_hover.png",
                              "checkbox1_half_selected.png", "checkbox1_half_selected_hover.png"};
    QString sheet =
        BRCheckBoxStyleSheet::Build("QCheckBox::indicator:unchecked { border-image: url(%1);}", files, 20);
    // The extra rule goes in front of the last indicator rule, because inside that rule's braces
    // it would not be a rule of its own.
    sheet.insert(sheet.lastIndexOf("QCheckBox::indicator{"), "QCheckBox{background-color:transparent}");
    return sheet;
}

void EraseImageControls::init()
{
    ui.checkBox->setStyleSheet(TileCheckBoxStyle());
    ui.checkBox->setFixedSize(20, 20);
    m_bHover = false;
    m_bLoadFinished = false;
    ui.label->setEraseType(m_nEraseType);
    connect(ui.checkBox, &QCheckBox::clicked, this, &EraseImageControls::slotCheckBoxClicked);
    connect(ui.label, &BRStyleLabel::cursorEnterSignal, this, &EraseImageControls::slotCursorEnter);
    connect(ui.label, &BRStyleLabel::cursorLeaveSignal, this, &EraseImageControls::slotCursorLeave);
    connect(ui.label, &BRStyleLabel::changeLabelSignal, this, &EraseImageControls::slotLabelClicked);
    // The slot is connected to clicked, which setChecked does not emit, so setting the box from
    // code reports no change to the page.
    ui.checkBox->setChecked(true);
    if (IsViewOnly()) {
        ui.checkBox->hide();
    }
}

void EraseImageControls::initPhotoData()
{
    if (!m_pPhotoInfo) {
        return;
    }
    if (m_pPhotoInfo->nKind == eWxFile) {
        ui.label->SetFileSuffixName(m_pPhotoInfo->strExtra);
        ShowFileName();
    }
    ui.label->loadPhotoData(m_pPhotoInfo->strPath, static_cast<int>(m_pPhotoInfo->nID),
                            static_cast<long long>(m_pPhotoInfo->nSize), 100, 100, false,
                            static_cast<int>(m_pPhotoInfo->nKind), m_nEraseType);
    if (m_pPhotoInfo->nKind == ePhotoKindVideo) {
        SetVideoIcon();
    }
    // Writes the flag back with its own value; the call is there to bring the widgets in line with
    // it.
    SetCheckBoxStatus(m_pPhotoInfo->bIsChecked);
}

void EraseImageControls::ShowCheckBox(bool b)
{
    ui.checkBox->setVisible(b && !IsViewOnly());
}

// Shows the record's flag without writing it. A tile without a record counts as not selected but
// is still marked as loaded.
void EraseImageControls::loadPhoto()
{
    const bool b = m_pPhotoInfo && m_pPhotoInfo->bIsChecked;
    ui.label->slotCheckBox(b);
    ui.checkBox->setChecked(b);
    ShowCheckBox(b);
    m_bLoadFinished = true;
}

bool EraseImageControls::getCheckboxState() const
{
    return ui.checkBox->isChecked();
}

void EraseImageControls::SetCheckBoxStatus(bool b)
{
    // A view-only tile still stores the selection in its record; only the widgets are left alone.
    if (IsViewOnly()) {
        if (m_pPhotoInfo) {
            m_pPhotoInfo->bIsChecked = b;
        }
        return;
    }
    setCheckBox(b);
    ui.label->SetLabelCheckState(b);
    ui.label->slotCheckBox(b);
}

void EraseImageControls::setCheckBox(bool b)
{
    // The record and the check box follow only for erase type 1; for other types just the label's
    // picture changes.
    if (m_nEraseType == 1) {
        if (m_pPhotoInfo) {
            m_pPhotoInfo->bIsChecked = b;
        }
        ui.checkBox->setChecked(b);
        ShowCheckBox(b);
    }
    ui.label->setLabelPixmap(b);
}

void EraseImageControls::ShowFileName()
{
    ui.label_2->show();
    ui.label_2->setFont(BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(4));
    ui.label_2->setFixedSize(60, 15);
    const QString name = m_pPhotoInfo ? m_pPhotoInfo->strName : QString();
    // A device text: escaped inside markup of our own, so it shows as it is.
    ui.label_2->setToolTip(QStringLiteral("<p>%1</p>").arg(name.toHtmlEscaped()));
    // Plain text format keeps a name that contains tags from being drawn as markup in the label,
    // so no escaping is needed here.
    ui.label_2->setTextFormat(Qt::PlainText);
    const QFontMetrics metrics(ui.label_2->font());
    // Names under 50 pixels are used as they are, the rest are elided to 55 so that they fit the
    // 60 pixel label. A width of 52 comes back whole, one of 80 is cut with dots at its end.
    ui.label_2->setText(metrics.horizontalAdvance(name) >= kNameElideFrom
                            ? metrics.elidedText(name, Qt::ElideRight, kNameWidth)
                            : name);
}

void EraseImageControls::SetVideoIcon()
{
    // A QLabel shows either text or a pixmap, so the mark replaces a file name set on the same
    // label.
    ui.label_2->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + "photo_video.png"));
}

void EraseImageControls::SetShowImageSize(int w, int h)
{
    ui.label->setFixedSize(w, h);
}

void EraseImageControls::SetLabelText(QString& text)
{
    ui.label->setText(text);
    // The family is the Chinese name of the YaHei font, as the code page it came in spells it.
    QTextCodec* codec = QTextCodec::codecForName("GBK");
    // codecForName returns null when Qt has no such codec, hence the test before use.
    const QString family = codec ? codec->toUnicode("\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA") : QString();
    QFont font(family);
    font.setPointSize(16);
    ui.label->setFont(font);
    ui.label->setStyleSheet("color:red");
}

void EraseImageControls::ReportChange()
{
    emit onCheckBoxStateChange();
    emit onCheckBoxStateChangeAdd(m_pPhotoInfo ? m_pPhotoInfo->strDate : QString());
}

void EraseImageControls::slotLabelClicked(bool check)
{
    if (IsViewOnly()) {
        return;
    }
    // The label reported this state itself, so its slotCheckBox is called only on the check box's
    // path.
    setCheckBox(check);
    ReportChange();
}

void EraseImageControls::slotCheckBoxClicked(bool checked)
{
    if (IsViewOnly()) {
        return;
    }
    setCheckBox(checked);
    ui.label->slotCheckBox(checked);
    ReportChange();
}

void EraseImageControls::slotCursorEnter()
{
    m_bHover = true;
    update();
}

void EraseImageControls::slotCursorLeave()
{
    m_bHover = false;
    update();
}

void EraseImageControls::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_bHover) {
        painter.setPen(QPen(QBrush(Qt::blue), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // A one pixel outline covers one pixel more than the given size, so 99 frames the full 100
        // x 100 picture area.
        painter.drawRect(0, 0, 99, 99);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.end();
    QWidget::paintEvent(event);
}
