#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "CCustomWidget.h"
#include "CPhotoDateMap.h"
#include "CommonModule/ui_ImageExportBrowseView.h"

class ImagePreviewControls;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;

// The one-key page on which the user picks photos of the device by date and either exports
// them to a folder ("Export Only") or backs them up there and deletes them from the device
// ("Backup & Delete"). The selection lives in bIsChecked of the one-key photo list's records,
// which the clear task reads. The page owns the grid's entries. GUI thread.
class ImageExportBrowseView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit ImageExportBrowseView(QWidget* parent = nullptr);
    ~ImageExportBrowseView() override;

    void setExportBrowseData(QList<PHOTO_INFO>* list);
    // The date keys, every record selected, the totals.
    void InitComboBox();
    // The buttons, the date map and the grid.
    void initData();

    // Called by a preview block after its box changed.
    void setTwoCheckBoxStates();
    void clearGridLayout();
    void deleteImagePreviewControl();
    void setImagePreviewControlStates(bool bChecked);
    void getImagePreviewControlStates();
    void updateCheckPhotoCountAndSize();
    void showScrollAreal(int nIndex);
    static int getImagePreviewControlHeight(int nCount);
    static int GetDoubleMultiple(const double& dValue, const double& dDivisor, double& dResult);
    static QString GetTextPostfix(const int& nCount);

    const QList<QString>& DateList() const { return m_listDate; }

    Ui_ImageExportBrowseView ui;

signals:
    void onStartExport(int nPage);
    void onStartDelete(int nPage);
    void onBackScanReslutView(int nPage);

public slots:
    void onSliderChanged(int x, int y);
    void slotExportDelete();
    void slotExportOnly();
    void slotShowBackView();
    void slotComboBox(int index);
    void slotCheckBoxSelectAll(bool check);
    void slotCheckBoxCurrentDate(bool check);
    void selectionChanged();

private:
    void Init();
    void InitImage();
    void SetActionButtons(bool bEnabled);
    void ShowEmptyList();
    // The grid lets go of its entries before they are freed.
    void ClearGrid();
    // Asks for the folder, then locks the tab bar, posts the clear task and leaves the page.
    void StartClear(int nTask, void (ImageExportBrowseView::*signal)(int), int nPage, bool bRemovesRecords);

    QList<PHOTO_INFO>* m_pPhotoList = nullptr;
    QList<ImagePreviewControls*> m_listPreviewControls;
    QList<QString> m_listDate;
    QList<int> m_listDateCount;
    QList<int> m_listControlHeight;
    std::unique_ptr<QVBoxLayout> m_pPreviewLayout;
    std::unique_ptr<QHBoxLayout> m_pPreviewRowLayout;
    std::unique_ptr<QSpacerItem> m_pMinimumSpacer;
    std::unique_ptr<QSpacerItem> m_pExpandingSpacer;
    int m_nLastScrollValue = 0;
    int m_nPhotoCount = 0;
    CPhotoDateMap m_photoMap;
};
