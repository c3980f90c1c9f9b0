/*
 * Shows the connected device with two large buttons and leaves the choice of the next page to
 * whoever receives its signals. The button clicks are wired straight to those signals, and the
 * same signals are wired to hide(), so leaving by a button or by a disconnect takes one path.
 * Hovering over a button fills the two tip labels and leaving it empties them.
 */
#include "DevConnectSucceedView.h"
#include "DeviceConnect/ui_DevConnectSucceedView.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "BRApplicationInfo.h"
#include "CSkin.h"

DevConnectSucceedView::DevConnectSucceedView(QWidget* parent)
    : QWidget(parent), ui(new Ui_DevConnectSucceedView)
{
    ui->setupUi(this);
    ui->widget_4->setAttribute(Qt::WA_TranslucentBackground);
    ui->label->setAttribute(Qt::WA_TranslucentBackground);
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->pushButtonClean->setFont(pSkin->GetFontStyle(10));
    ui->pushButtonAppManager->setFont(pSkin->GetFontStyle(10));
    ui->label->setFont(pSkin->GetFontStyle(8));
    ui->label_2->setFont(pSkin->GetFontStyle(8));
    InitImage();

    // Hiding hangs on the signals themselves, so a new way to leave the page needs only an emit.
    // These connections are made in the constructor, before an outside receiver can connect, and
    // direct connections run in the order they were made, so the page is hidden before such a
    // receiver is called.
    for (auto pSignal :
         {&DevConnectSucceedView::ShowDevConnectNullView, &DevConnectSucceedView::ShowLoadDataView,
          &DevConnectSucceedView::ShowAppManagerView}) {
        connect(this, pSignal, this, &QWidget::hide);
    }
    // A signal connected to a signal: the click emits ShowLoadDataView and its checked argument is
    // dropped.
    connect(ui->pushButtonClean, &QAbstractButton::clicked, this, &DevConnectSucceedView::ShowLoadDataView);
    connect(ui->pushButtonAppManager, &QAbstractButton::clicked, this,
            &DevConnectSucceedView::ShowAppManagerView);
    connect(ui->pushButtonClean, &BRStyleButton::mouseEnter, this,
            &DevConnectSucceedView::ShowJunkCleanTipText);
    connect(ui->pushButtonClean, &BRStyleButton::mouseLeave, this, &DevConnectSucceedView::ShowNullTipText);
    connect(ui->pushButtonAppManager, &BRStyleButton::mouseEnter, this,
            &DevConnectSucceedView::ShowAppManagerTipText);
    connect(ui->pushButtonAppManager, &BRStyleButton::mouseLeave, this,
            &DevConnectSucceedView::ShowNullTipText);
}

void DevConnectSucceedView::InitImage()
{
    const QString strImagePath =
        BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetImagePath();
    ui->pushButtonClean->setImages(strImagePath + "clean1.png", strImagePath + "clean2.png",
                                   strImagePath + "clean2.png", QString());
    ui->pushButtonAppManager->setImages(strImagePath + "appManager1.png", strImagePath + "appManager2.png",
                                        strImagePath + "appManager2.png", QString());
    ui->widget_4->setBackgroundImage(strImagePath + "connectfunc.png");
    // This is a copy of the palette of label, so setting the color has no effect until it is
    // assigned back. Both labels receive it, which also gives label_2 the other colors of label.
    QPalette palette = ui->label->palette();
    palette.setColor(QPalette::WindowText, QColor(34, 172, 56));
    ui->label_2->setPalette(palette);
    ui->label->setPalette(palette);
}

void DevConnectSucceedView::SetDeviceInfo(QString strName, qulonglong nFree, qulonglong nTotal)
{
    DeviceInfoWidget::DeviceInfo info;
    info.strDeviceName = strName;
    info.nFreeCapacity = nFree;
    info.nTotalCapacity = nTotal;
    ui->widget->SetInfo(info);
}

void DevConnectSucceedView::OpenBackupFolder()
{
    const QString strFolder =
        BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetBackupPath();
    QDir folder(strFolder);
    if (!folder.exists()) {
        // mkdir creates only the last folder of the path and fails if its parent is missing. The
        // result is checked by looking for the folder again, and nothing is opened if it still
        // isn't there.
        QDir().mkdir(strFolder);
    }
    if (!QDir(strFolder).exists()) {
        return;
    }
    // A relative backup path is resolved against the working directory before it becomes a file
    // URL.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(strFolder).absolutePath()));
}

void DevConnectSucceedView::ShowJunkCleanTipText()
{
    ui->label_2->setText(tr("Release Space in One Click"));
    ui->label->setText(tr("Reclaim Space with Junk File Clean-up and Photo Compression."));
}

void DevConnectSucceedView::ShowAppManagerTipText()
{
    ui->label_2->setText(tr("Clear up Unused Apps"));
    ui->label->setText(tr("Uninstall unused apps to free up more storage."));
}

void DevConnectSucceedView::ShowNullTipText()
{
    ui->label_2->setText(QString());
    ui->label->setText(QString());
}

void DevConnectSucceedView::SLOT_DeviceDisconnect()
{
    if (!isHidden()) {
        // There is no hide() here because the connection made in the constructor hides the page on
        // this signal.
        emit ShowDevConnectNullView();
    }
}

DevConnectSucceedView::~DevConnectSucceedView() = default;
