#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "CTurnSlices.h"
#include "OneKeyRecords.h"
#include "CommonModule/ui_PhotoView.h"

class CLocalDayTexts;
class ImagePreviewControls;
class QVBoxLayout;

// The erase scans' page for the attachment files of one data kind: thumbnails grouped by day,
// newest first, a day filter, "Select All" and a box for the day shown, reporting its
// selection state to the scan result. The day blocks are made when the page is first shown or
// first asked to change its selection, and then as they are needed, in day order: a day shown or
// scrolled to; thumbnails in batches as the user scrolls. The first load is made a slice per
// event-loop turn, so showing the page never holds the window long; anything the user does
// first completes it.
// Erase type 0 makes it view-only. GUI thread.
class PhotoView : public QWidget
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget* parent = nullptr);
    PhotoView(int mode, QList<PHOTO_INFO>* list, QWidget* parent = nullptr);
    PhotoView(int mode, QList<PHOTO_INFO>* list, int indexId, QWidget* parent = nullptr);

    void RefreshCheckBoxInit(bool checked);
    // Called by the blocks whenever their state changes.
    void setTwoCheckBoxStates();
    bool IsHideChildWidgetCheckBox() const { return m_nEraseType == 0; }
    int GetEraseType() const { return m_nEraseType; }

    const QList<QString>& DateList() const { return m_listDate; }
    const QList<int>& DateCounts() const { return m_listDateCount; }
    const QList<ImagePreviewControls*>& PreviewBlocks() const { return m_listPreviewControls; }
    int ThumbnailCount() const;
    // Whether the blocks and thumbnails of the first load are still being made.
    bool FirstLoadPending() const { return m_bFirstLoadDue; }

    // The day a record is grouped under: from nDate, else from strDate read as seconds, else
    // today; all local time.
    static QString DayOfRecord(const PHOTO_INFO& record, CLocalDayTexts& days);

    Ui_PhotoView ui;

signals:
    void checkCheckSignal(int check);
    void checkCheckSignal(int check, int indexId);

public slots:
    void slotCheckBoxSelectAll(bool checked);
    void slotComboBox(int index);
    void slotCheckBoxCurrentDate(bool checked);
    void onSliderChanged(int x, int y);
    void receiveLeftCheckBoxState(bool checked);
    void receiveLeftCheckBoxState(bool checked, int indexId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Build(int mode, QList<PHOTO_INFO>* list, int indexId);
    // Starts the first load the first time the blocks are needed.
    void StartBlocks();
    // StartBlocks, and the rest of the first load made at once.
    void EnsureBlocks();
    // Makes up to nSteps more blocks and thumbnails of the first load; whether some remain.
    bool ContinueFirstLoad(int nSteps);
    void InitCtrl();
    void InitComboBox();
    void InitData();
    void clearGridLayout();
    ImagePreviewControls* CreateBlock(int nDay);
    // Makes the blocks of the days up to nDay that are not made yet.
    void MakeBlocksUpTo(int nDay);
    int UnmadeBlocks() const { return m_listDate.size() - m_listPreviewControls.size(); }
    // The days whose blocks are not made yet, and their records, take the state.
    void SetUnmadeDays(bool bChecked);
    void setPhotoDataCheck();
    void getImagePreviewControlStates();
    // Checked when every block is checked (or there is none), unchecked when every block is
    // unchecked, else partly checked.
    static int BatchOf(int nCount, int nLimit) { return nCount >= nLimit ? nLimit : nCount; }

    int m_nShowMode = 0;
    int m_nLoadCount = 0;
    int m_nEraseType = 0;
    QList<PHOTO_INFO>* m_pPhotoList = nullptr;
    QList<ImagePreviewControls*> m_listPreviewControls;
    QVBoxLayout* m_pContentLayout = nullptr;
    QList<QString> m_listDate;
    QList<int> m_listDateCount;
    int m_nCurrentIndex = 0;
    int m_nIndexId = 0;
    bool m_bBlocksDue = false; // built and grouped, the blocks not made yet
    // The first load in progress: the day it has reached, the thumbnails made of that day's
    // request and of all days.
    bool m_bFirstLoadDue = false;
    int m_nFirstLoadDay = 0;
    int m_nFirstLoadDayMade = 0;
    int m_nFirstLoadTotal = 0;
    bool m_bInFirstLoadStep = false;
    // Blocks and thumbnails made per turn of the first load: a handful fills the first screen.
    static constexpr int kFirstLoadSlice = 8;
    static constexpr int kStepsAtShow = 2;
    static constexpr int kTilesBetweenLooks = 2;
    CTurnSlices m_firstLoad{kFirstLoadSlice, [this](int nSteps) { return ContinueFirstLoad(nSteps); }};
    // The state of the days whose blocks are not made yet: a block made later starts with it.
    Qt::CheckState m_eUnmadeState = Qt::Checked;
};
