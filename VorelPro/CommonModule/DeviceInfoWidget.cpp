/*
 * Presents a device's capacity as a chart, a legend and texts. SetInfo converts the byte counts
 * once and feeds all parts from them, so chart and legend agree; it can be called again with fresh
 * details and replaces what was shown.
 */
#include "DeviceInfoWidget.h"
#include "CommonModule/ui_DeviceInfoWidget.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace
{

// The two colours are used for both the chart and its legend, which is what ties them together.
constexpr int kNameWidth = 175;
const QColor kFreeColor(169, 211, 255);
const QColor kUsedColor(41, 144, 255);

QString GigabyteText(double dValue, const QString& strWord)
{
    return QString::number(dValue, 'f', 2) + "GB " + strWord;
}

} // namespace

DeviceInfoWidget::DeviceInfoWidget(QWidget* parent) : QWidget(parent), ui(new Ui_DeviceInfoWidget)
{
    ui->setupUi(this);
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(pSkin->GetColorStyle(6)));
    ui->labelName->setPalette(palette);
    ui->labelTotal->setPalette(palette);
    ui->labelName->setFont(pSkin->GetFontStyle(8));
    ui->labelTotal->setFont(pSkin->GetFontStyle(8));
}

// For example 128000000000 bytes give 125000000 after the integer division and about 119.21 as the
// result, so a gigabyte here is 1024 * 1024 * 1024 bytes.
double DeviceInfoWidget::ToGigabytes(quint64 nBytes)
{
    return static_cast<double>(nBytes / 1024) / 1024.0 / 1024.0;
}

void DeviceInfoWidget::SetInfo(const DeviceInfo& info)
{
    FanShapedWidget::tagDeviceInfo stFan;
    // The part of the chart is the free space and the rest is the used space.
    stFan.nPartSize = info.nFreeCapacity;
    stFan.nTotalSize = info.nTotalCapacity;
    stFan.brushPart = QBrush(kFreeColor);
    stFan.brushRest = QBrush(kUsedColor);
    ui->widgetFan->SetInfo(stFan);

    const double dTotal = ToGigabytes(info.nTotalCapacity);
    ui->labelTotal->setText(GigabyteText(dTotal, tr("Total")));
    const double dFree = ToGigabytes(info.nFreeCapacity);
    ui->widgetFree->SetInfo(GigabyteText(dFree, tr("Free")), QBrush(kFreeColor));
    // Used space is not reported but derived as total minus free, so free must not exceed total.
    ui->widgetUsed->SetInfo(GigabyteText(dTotal - dFree, tr("Used")), QBrush(kUsedColor));

    ui->labelName->setText(iPhoneNameCut(info.strDeviceName));
    ui->widget->setBackgroundImage(CommonTools::GetGSkinImagePath() + "/device_space_default.png");
    ui->labelTotal->setAttribute(Qt::WA_TranslucentBackground);
    ui->widget_2->setAttribute(Qt::WA_TranslucentBackground);
    ui->widget_3->setAttribute(Qt::WA_TranslucentBackground);
    ui->widget->update();
}

QString iPhoneNameCut(QString strName)
{
    QFont font("Avenir", -1, 50, false);
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    // A name narrower than 175 pixels is returned unchanged; a wider one loses its end to an
    // ellipsis.
    if (metrics.horizontalAdvance(strName) < kNameWidth) {
        return strName;
    }
    return metrics.elidedText(strName, Qt::ElideRight, kNameWidth);
}

DeviceInfoWidget::~DeviceInfoWidget() = default;
