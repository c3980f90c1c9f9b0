/*
 * Wraps a check box as a table cell that reports its own row and column when clicked. State, icon
 * and font calls pass through to the inner box, and its signals are re-emitted as the cell's own.
 * An avatar arrives separately: NewDownloadTicket() marks the current request, and LoadPix()
 * accepts the result that carries this mark and shows it rounded.
 */
#include "BRStyleTabelWidgetCheckBox.h"
#include "CommonControl/ui_BRStyleTabelWidgetCheckBox.h"

#include <QBitmap>
#include <QDebug>
#include <QPainter>

#include "CImageRequestTicket.h"

BRStyleTabelWidgetCheckBox::BRStyleTabelWidgetCheckBox(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::BRStyleTabelWidgetCheckBox>())
{
    ui->setupUi(this);
    // Connected first, so clickedTable goes out before anyone else hears clicked().
    connect(this, qOverload<>(&BRStyleTabelWidgetCheckBox::clicked), this,
            &BRStyleTabelWidgetCheckBox::ClickedTable);
    connect(ui->widget, qOverload<>(&BRStyleCheckBox::clicked), this,
            qOverload<>(&BRStyleTabelWidgetCheckBox::clicked));
    connect(ui->widget, &BRStyleCheckBox::stateChanged, this, &BRStyleTabelWidgetCheckBox::stateChanged);
    connect(ui->widget, qOverload<bool>(&BRStyleCheckBox::clicked), this,
            qOverload<bool>(&BRStyleTabelWidgetCheckBox::clicked));
}

BRStyleTabelWidgetCheckBox::~BRStyleTabelWidgetCheckBox() = default;

BRStyleCheckBoxDH* BRStyleTabelWidgetCheckBox::GetCheckBox() const
{
    return ui->widget;
}

void BRStyleTabelWidgetCheckBox::SetUserNumber(const int& row, const int& column)
{
    // The pair is stored, not looked up, so a cell moved to another row needs a new call or
    // clickedTable carries the old position.
    m_nRow = row;
    m_nColumn = column;
}

Qt::CheckState BRStyleTabelWidgetCheckBox::checkState() const
{
    return ui->widget->checkState();
}

void BRStyleTabelWidgetCheckBox::setCheckState(Qt::CheckState state)
{
    ui->widget->setCheckState(state);
}

void BRStyleTabelWidgetCheckBox::setChecked(const bool& b)
{
    ui->widget->setChecked(b);
}

void BRStyleTabelWidgetCheckBox::SetIcon(const QString& path)
{
    qDebug() << "table cell icon:" << path;
    ui->widget->SetIcon(path);
}

void BRStyleTabelWidgetCheckBox::SetIconSize(const QSize& size)
{
    ui->widget->SetIconSize(size);
}

void BRStyleTabelWidgetCheckBox::SetCheckBoxButtonSize(const QSize& size)
{
    ui->widget->SetCheckBoxButtonSize(size);
}

void BRStyleTabelWidgetCheckBox::SetFont(const QFont& font)
{
    ui->widget->SetFont(font);
}

void BRStyleTabelWidgetCheckBox::SetPalette(const QPalette& palette)
{
    ui->widget->SetPalette(palette);
}

void BRStyleTabelWidgetCheckBox::SetHideCheckBox()
{
    ui->widget->setHideCheckBox();
}

void BRStyleTabelWidgetCheckBox::SetText(const QString&) {}

void BRStyleTabelWidgetCheckBox::SetImages(const QString&, const QString&, const QString&, const QString&,
                                           const QString&, const QString&)
{
}

void BRStyleTabelWidgetCheckBox::ClickedTable()
{
    emit clickedTable(m_nRow, m_nColumn);
}

void BRStyleTabelWidgetCheckBox::LoadPix(bool, const QString& icon, void* pTaskIndex)
{
    // A result with another ticket is ignored. The first matching one is final, even when its file
    // fails to load, in which case the icon stays as it was.
    if (pTaskIndex != m_pDownloadTicket || m_bAvatarTaken)
        return;
    if (m_pixAvatar.load(icon))
        ui->widget->SetIcon(PixmapToRound(m_pixAvatar));
    m_bAvatarTaken = true;
}

void* BRStyleTabelWidgetCheckBox::NewDownloadTicket()
{
    // The ticket is only compared in LoadPix(), not dereferenced; storing it replaces the earlier
    // one.
    m_pDownloadTicket = CImageRequestTicket::Next();
    return m_pDownloadTicket;
}

QPixmap BRStyleTabelWidgetCheckBox::PixmapToRound(QPixmap& source)
{
    if (source.isNull())
        return QPixmap();
    // The side is width plus height, less 1 when that is odd: 40 by 60 gives d = 50 and a side of
    // 100, to which the picture is stretched.
    const int d = (source.width() + source.height()) / 2;
    const int side = 2 * d;

    QBitmap mask(side, side);
    QPainter painter(&mask);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // In a mask, white pixels are transparent and black ones opaque. A new bitmap's content is
    // undefined, so it is filled first.
    painter.fillRect(0, 0, side, side, Qt::white);
    painter.setBrush(QColor(0, 0, 0, 255));
    // Qt caps the radius at half the side, so a side up to 198 gives a full circle and a larger
    // one a square with rounded corners.
    painter.drawRoundedRect(0, 0, side, side, 99, 99, Qt::AbsoluteSize);
    painter.end();

    QPixmap image = source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image.setMask(mask);
    return image;
}
