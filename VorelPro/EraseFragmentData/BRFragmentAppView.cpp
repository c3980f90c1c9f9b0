/*
 * Shows the scanned apps as a grid of tickable tiles and asks for the next page through signals.
 * The caller hands in its own list with initData, which sizes the grid and has initControl build
 * the tiles. A tick on a tile travels by signal into the matching list entry, and the erase button
 * is then enabled or disabled from the list. Because the list is shared, the page signals carry
 * only a page index, not the choice.
 */
#include "BRFragmentAppView.h"
#include "EraseFragmentData/ui_BRFragmentAppView.h"

#include <QHeaderView>

#include "AppShowWidget.h"
#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "FragmentPageIndex.h"
#include "MainView.h"

BRFragmentAppView::BRFragmentAppView(QWidget* parent) : CCustomWidget(parent), ui(new Ui_BRFragmentAppView)
{
    ui->setupUi(this);
    QTableWidget* pTable = ui->tableWidget;
    pTable->horizontalHeader()->hide();
    pTable->verticalHeader()->hide();
    pTable->setFocusPolicy(Qt::NoFocus);
    pTable->setFrameShape(QFrame::NoFrame);
    pTable->setShowGrid(false);
    pTable->setSelectionMode(QAbstractItemView::NoSelection);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pTable->setStyleSheet(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: "
        "rgb(229, 242, 255);gridline-color: rgb(238, 238, 238);border-color: rgb(203, 197, "
        "197);border: 0px solid #cbc5c5;");
    ui->label_image->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + "fragment_app.png"));

    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    const QColor white(255, 255, 255);
    ui->pushButton_eraseNow->SetCustomButtonBkFileName("button110_2_normal.png", "button110_hover.png",
                                                       "button110_pressing.png", "", "button110_disable.png");
    ui->pushButton_eraseNow->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButton_eraseNow->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui->pushButton_eraseNow->SetBtnTextFont(pSkin->GetFontStyle(8));
    ui->pushButton_back->SetCustomButtonBkFileName("back_button_normal.png", "back_button_hover.png",
                                                   "back_button_pressing.png", "", "");
    ui->pushButton_back->SetCustomButtonTextColor(QColor(41, 144, 255), white, white, white, white);
    ui->pushButton_back->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui->pushButton_back->SetBtnTextFont(pSkin->GetFontStyle(8));
    ui->label->setFont(pSkin->GetFontStyle(6));
    connect(ui->pushButton_back, &QPushButton::clicked, this, &BRFragmentAppView::slotClickedBackBtn);
    connect(ui->pushButton_eraseNow, &QPushButton::clicked, this, &BRFragmentAppView::slotClickedEraseNowBtn);
}

// Defaulted here rather than in the header, because the unique_ptr needs the complete Ui class to
// delete it and the header only declares that class.
BRFragmentAppView::~BRFragmentAppView() = default;

int BRFragmentAppView::EntryCount() const
{
    return m_pApps ? m_pApps->size() : 0;
}

// Keeps the caller's pointer without copying or owning the list, so the list must outlive its use
// here. Grid size is set before the tiles, since a cell must exist to take a widget.
void BRFragmentAppView::initData(QList<PHOTO_INFO>* apps)
{
    m_pApps = apps;
    ui->tableWidget->clear();
    ui->tableWidget->setColumnCount(kColumns);
    ui->tableWidget->setRowCount(kRows);
    for (int i = 0; i < kColumns; ++i) {
        ui->tableWidget->setColumnWidth(i, 150);
    }
    for (int i = 0; i < kRows; ++i) {
        ui->tableWidget->setRowHeight(i, 140);
    }
    initControl();
}

void BRFragmentAppView::initControl()
{
    const int nCount = EntryCount();
    if (nCount < 1) {
        return;
    }
    const int nShown = qMin(nCount, kApps);
    // Caps the tiles at kApps and at the 20 grid cells. Cells fill row by row: entry 7 goes to row
    // 1, column 2, and entry 16, the last possible, to row 3, column 1.
    for (int i = 0; i < nShown && i < kRows * kColumns; ++i) {
        const PHOTO_INFO& entry = m_pApps->at(i);
        auto* pTile = new AppShowWidget(entry.strPath, entry.strInfo, entry.bIsChecked,
                                        static_cast<int>(entry.nID), static_cast<int>(entry.nSize));
        pTile->setObjectName("app_" + entry.strName);
        pTile->setFixedSize(130, 78);
        connect(pTile, &AppShowWidget::signalAppIsChecked, this,
                &BRFragmentAppView::slotCheckedSingleAppState);
        // The table takes ownership of the tile, so nothing here deletes it.
        ui->tableWidget->setCellWidget(i / kColumns, i % kColumns, pTile);
    }
    checkEreaseButtonState();
}

// Scans until the first ticked entry. With no list or an empty one the loop does not run and the
// button ends up disabled.
void BRFragmentAppView::checkEreaseButtonState()
{
    bool bAnyChosen = false;
    for (int i = 0; i < EntryCount() && !bAnyChosen; ++i) {
        bAnyChosen = m_pApps->at(i).bIsChecked;
    }
    ui->pushButton_eraseNow->SetCustomButtonEnable(bAnyChosen);
}

void BRFragmentAppView::slotCheckedSingleAppState(int id, bool checked)
{
    for (int i = 0; i < EntryCount(); ++i) {
        PHOTO_INFO& entry = (*m_pApps)[i];
        // The ID is narrowed to int just as it was for the tile, so both sides compare equal. Only
        // the first entry with that ID changes, and an unknown ID changes none.
        if (static_cast<int>(entry.nID) == id) {
            entry.bIsChecked = checked;
            break;
        }
    }
    checkEreaseButtonState();
}

void BRFragmentAppView::slotClickedBackBtn()
{
    BRMessageBox box(
        tr("If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
        tr("Warning"), eMsgBoxYes | eMsgBoxNo, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.setIcon("/tip_warning.png");
    // Blocks until the box is answered; any result but Yes leaves the page and the ticks as they
    // are.
    box.exec();
    if (box.GetClickedBtn() == eMsgBoxYes) {
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        emit signalClickedBack(ePageFragmentStart);
    }
}

void BRFragmentAppView::slotClickedEraseNowBtn()
{
    emit signalClickedErase(ePageFragmentConfirm);
}

// The flag behind FragmentIsShow changes here and in InitHideEventData, not in the Qt show and
// hide handlers below.
void BRFragmentAppView::InitShowEventData()
{
    m_bShown = true;
}

void BRFragmentAppView::InitHideEventData()
{
    m_bShown = false;
}

void BRFragmentAppView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
}

void BRFragmentAppView::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
}
