#include "CImageShowWid.h"

#include <algorithm>

#include <QScrollBar>

#include "BRApplicationInfo.h"
#include "BRCheckBoxStyleSheet.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace
{

constexpr int kFiveColumns = -1;
// A turn looks at its time between runs of records.
constexpr int kRecordsBetweenLooks = 500;

} // namespace

CImageShowWid::CImageShowWid(int mode, QList<PHOTO_INFO>* list, QWidget* parent)
    : QWidget(parent), m_nMode(mode), m_pPhotoList(list)
{
    ui.setupUi(this);
    CSkin* skin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui.label->setFont(skin->GetFontStyle(11));
    ui.comboBox->setFont(skin->GetFontStyle(4));
    const QString files[6] = {"checkState1.png", "checkState4.png", "checkState5.png",
                              "checkState2.png", "checkState3.png", "checkState6.png"};
    ui.checkBox_selectAll->setStyleSheet(
        BRCheckBoxStyleSheet::Build("QCheckBox::indicator:unchecked { border-image: url(%1);}", files, 12));
    ui.checkBox_selectAll->setChecked(true);
    ui.comboBox->setStyleSheet(
        QString("QComboBox{border:1px solid #b2d7fd;border-radius:3px;background:#ffffff;}"
                "QComboBox QAbstractItemView::item{min-height:20px;}"
                "QComboBox::down-arrow{image:url(%1);}"
                "QComboBox::drop-down{border:none;}")
            .arg(CommonTools::GetGSkinImagePath() + "BrintorClean/Resources/xlr.png"));
    ui.graphicsView->verticalScrollBar()->setStyleSheet("QScrollBar::add-line{background-color:transparent}");
    if (m_nMode == 0) {
        ui.widget->hide();
        ui.widget_2->hide();
        ui.graphicsView->setForNoSelected(true);
        ui.graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(ui.checkBox_selectAll, &QCheckBox::clicked, this, &CImageShowWid::slotCheckBoxSelectAll);
    connect(ui.checkBox_selectAll, &QCheckBox::stateChanged, this, &CImageShowWid::SlotStateChanged);
    connect(ui.graphicsView, &ImageListGraphicsView::selectionChanged, this,
            &CImageShowWid::selectionChanged);
    connect(ui.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CImageShowWid::slotComboBox);
}

CImageShowWid::~CImageShowWid()
{
    // The grid lets go of its entries before they are freed.
    ui.graphicsView->clear();
}

void CImageShowWid::HandlePhotosDate(QList<QString>& dates)
{
    if (m_pPhotoList) {
        CPhotoDateMap::CollectDates(*m_pPhotoList, dates);
    }
}

QList<PHOTO_DATA*> CImageShowWid::HandlePhotosByDate(QList<PHOTO_INFO>* list, QString date)
{
    return m_photoMap.AddDay(list, date, CPhotoDateMap::ePathLocal);
}

void CImageShowWid::InitData()
{
    m_planSlices.Stop();
    ui.graphicsView->clear();
    m_photoMap.Clear();
    m_planDays.clear();
    m_setDates = QSet<QString>(m_listDate.cbegin(), m_listDate.cend());
    m_bSelectedWhilePlanned = false;
    m_bDaysInBox = false;
    m_nPlanned = 0;
    // A list the first records do not finish starts in the next turn: the click that opens the
    // page then only builds and shows it.
    const int nCount = m_pPhotoList ? m_pPhotoList->size() : 0;
    m_planSlices.Run(nCount <= kFirstPlanRecords ? kFirstPlanRecords : 0);
}

bool CImageShowWid::ContinuePlan(int nRecords)
{
    const int nCount = m_pPhotoList ? m_pPhotoList->size() : 0;
    const int nEnd = static_cast<int>(std::min<qint64>(nCount, qint64(m_nPlanned) + nRecords));
    const int nFirst = m_nPlanned;
    // One pass files each record under its day, the days in the order they first occur.
    for (; m_nPlanned < nEnd && (m_nPlanned % kRecordsBetweenLooks != 0 || m_planSlices.InTime());
         ++m_nPlanned) {
        PHOTO_INFO& record = (*m_pPhotoList)[m_nPlanned];
        if (!m_setDates.contains(record.strDate)) {
            m_setDates.insert(record.strDate);
            m_listDate.append(record.strDate);
        }
        m_planDays[record.strDate].append(m_photoMap.AddEntry(record, CPhotoDateMap::ePathLocal));
    }
    if (m_nPlanned < nCount) {
        return true;
    }
    // Handing the days to the box, then to the grid, is each a turn's work of its own.
    if (m_planSlices.Timed()) {
        if (m_nPlanned > nFirst) {
            return true;
        }
        if (!m_bDaysInBox) {
            FillDayBox();
            return true;
        }
    }
    LoadPlannedDays();
    return false;
}

void CImageShowWid::FillDayBox()
{
    m_bDaysInBox = true;
    if (!m_listDate.isEmpty()) {
        ui.comboBox->AddItems(m_listDate);
    }
}

void CImageShowWid::LoadPlannedDays()
{
    if (!m_bDaysInBox) {
        FillDayBox();
    }
    m_nPlanned = -1;
    for (const QString& date : qAsConst(m_listDate)) {
        m_photoMap.SetDay(date, m_planDays.take(date));
    }
    m_planDays.clear();
    m_setDates.clear();
    if (m_bSelectedWhilePlanned) {
        m_photoMap.TakeRecordsSelection();
    }
    ui.graphicsView->setDefaultColumnsVariable(kFiveColumns);
    ui.graphicsView->loadPhotos(m_photoMap.Map());
}

void CImageShowWid::RefreshCheckBoxInit(bool checked)
{
    ui.checkBox_selectAll->setChecked(checked);
    slotCheckBoxSelectAll(checked);
}

void CImageShowWid::slotCheckBoxSelectAll(bool checked)
{
    ui.checkBox_selectAll->setChecked(checked);
    // Every record follows, with or without a tile, so what the page shows is what is erased.
    if (m_pPhotoList) {
        for (PHOTO_INFO& record : *m_pPhotoList) {
            record.bIsChecked = checked;
        }
    }
    // Entries already made while the records are filed take it when the grid is loaded.
    m_bSelectedWhilePlanned = m_bSelectedWhilePlanned || PlanPending();
    ui.graphicsView->selectAll(checked);
}

void CImageShowWid::slotComboBox(int index)
{
    // A refilled box reports -1, and an index may lie beyond the days; neither names a day.
    if (index >= 0 && index < m_listDate.size()) {
        ui.graphicsView->scrollTo(m_listDate.at(index));
    }
}

void CImageShowWid::selectionChanged()
{
    const int nSelected = ui.graphicsView->selectedCount();
    const int nRecords = m_pPhotoList ? m_pPhotoList->size() : 0;
    Qt::CheckState state = Qt::Unchecked;
    if (nSelected == nRecords) {
        state = Qt::Checked;
    } else if (nSelected != 0) {
        state = Qt::PartiallyChecked;
    }
    ui.checkBox_selectAll->setCheckState(state);
}
