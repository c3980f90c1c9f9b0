/*
 * Fills the tile from the constructor's texts and turns a click on its box into
 * signalVideoIsChecked with the tile's id. The full name stays in m_strFileName while the box gets
 * a shortened one. Picture and delete mark are set only when asked for, and BrSetPixmap can put in
 * a picture later.
 */
#include "CommonImgCtrl.h"
#include "CommonControl/ui_CommonImgCtrl.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace
{
constexpr int kNameWidth = 70;
// Starts with a slash because applicationDirPath() ends without one.
const char* const kDeleteMark = "/skin/default/ScanResult/delete.png";

} // namespace

// Measured in a font built here, so the caller's own font plays no part: at width 70, a name of 69
// pixels is kept and one of 90 is cut with an ellipsis.
QString CommonImgCtrl::ShortName(const QString& name, int width)
{
    QFont font("Avenir", 12);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(name) >= width)
        return metrics.elidedText(name, Qt::ElideRight, width);
    return name;
}

QString CommonImgCtrl::DeleteMarkPath()
{
    return QCoreApplication::applicationDirPath() + kDeleteMark;
}

CommonImgCtrl::CommonImgCtrl(QString image, QString deleted, QString name, bool checked, bool showImage,
                             int index, QString id, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CommonImgCtrl>())
{
    ui->setupUi(this);
    m_nIndex = index;
    m_strImagePath = image;
    m_strVideoId = id;
    m_strAppPath = QCoreApplication::applicationDirPath();
    m_strFileName = name;
    setFileName(m_strFileName);
    ui->checkBox->setChecked(checked);
    // Any other text, an empty one included, leaves the mark off.
    if (deleted == "1")
        ui->labelDel->setImages(m_strAppPath + kDeleteMark);
    init();
    if (showImage)
        ui->label->setImages(m_strImagePath);
    connect(ui->checkBox, qOverload<bool>(&BRStyleCheckBox::clicked), this,
            &CommonImgCtrl::slotCheckBoxChange);
}

// Placed where the form class is complete, so unique_ptr can delete it.
CommonImgCtrl::~CommonImgCtrl() = default;

void CommonImgCtrl::SetCheckBoxState(bool checked)
{
    ui->checkBox->setChecked(checked);
}

int CommonImgCtrl::GetCheckBoxState() const
{
    return ui->checkBox->checkState();
}

void CommonImgCtrl::setFileName(QString name)
{
    ui->checkBox->SetText(ShortName(name, kNameWidth));
}

void CommonImgCtrl::init()
{
    ui->widget->setStyleSheet("color: rgb(97, 108, 114);selection-color: rgb(97, 108, "
                              "114);selection-background-color: rgb(229, 242, "
                              "255);gridline-color: rgb(238, 238, 238);border-color: rgb(255, 255, "
                              "255);border: 0px solid #ffffff;");
    ui->labelDel->setStyleSheet("border-color: rgb(255, 255, 255);border: 1px solid #ffffff;");
}

void CommonImgCtrl::BrSetPixmap(QPixmap pixmap)
{
    ui->label->setPixmap(pixmap);
}

void CommonImgCtrl::slotCheckBoxChange(bool checked)
{
    emit signalVideoIsChecked(m_strVideoId, checked);
}
