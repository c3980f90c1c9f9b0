#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QWidget>

#include "OneKeyRecords.h"
#include "CommonModule/ui_ImagePreviewControls.h"

class ImageExportBrowseView;
class PhotoView;
class QSpacerItem;

// One day of a photo page: a header with the day and its count above a grid of thumbnails five
// to a row, made a batch at a time on request. Keeps the header box in line with its thumbnails
// and tells its owner page after every change. Kind 1 tiles are EraseImageControls (the erase
// scans' photo page), kind 0 tiles ImageControls (the export page). GUI thread.
class ImagePreviewControls : public QWidget
{
    Q_OBJECT

public:
    enum ControlKind
    {
        eKindExport = 0,
        eKindErase = 1
    };

    ImagePreviewControls(QList<PHOTO_INFO>* list, QString date, int count, int kind, int eraseType,
                         PhotoView* owner, QWidget* parent);
    ImagePreviewControls(QList<PHOTO_INFO>* list, QString date, int count, ImageExportBrowseView* owner,
                         QWidget* parent);
    ~ImagePreviewControls() override;

    void SetEraseType(int nType);
    // Creates up to nCount further thumbnails; how many, or -1 when nStart is not below nCount.
    int initData(int nStart, int nCount);
    bool loadFinshed() const { return m_bLoadFinished; }
    int getPreviewControlCheckBoxStates() const;
    void setImagePreviewControlCheckBoxStates(bool bChecked);
    // Every thumbnail and every record of the day take the value.
    void setImageControlStates(bool bChecked);
    void deleteImageControl();
    void scrollLoadPhoto(bool bDown);
    void loadData(int nFrom, int nTo);
    void loadUpData(int nFrom, int nTo);
    void setHeight(int nHeight);
    void HiddenWidget();

    QString date() const { return m_strDate; }
    int thumbnailCount() const { return m_listImageControl.size(); }
    QWidget* thumbnail(int nIndex) const { return m_listImageControl.value(nIndex); }

    Ui_ImagePreviewControls ui;

public slots:
    void slotCheckBoxChange(bool check);
    void slotCheckAllControlState();

private:
    void init();
    bool IsSelectable() const { return m_nEraseType != 0; }
    QWidget* CreateTile(PHOTO_INFO& record);
    void NotifyOwner();

    QList<PHOTO_INFO>* m_pPhotoList;
    QString m_strDate;
    int m_nPhotoCount;
    int m_nControlKind;
    std::function<void()> m_fnOwnerChanged;
    int m_nEraseType;
    QList<QWidget*> m_listImageControl;
    int m_nPlacedCount = 0;
    int m_nLoadedCount = 0;
    int m_nLastIndex = -1;
    bool m_bLoadFinished = false;
    bool m_bAllChecked = true;
    int m_nResumeIndex = 0;
    int m_nLoadPos = 0;
    QSpacerItem* m_pRowSpacer = nullptr;
};
