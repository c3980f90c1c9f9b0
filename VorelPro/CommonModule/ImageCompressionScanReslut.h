#pragma once

#include <QString>

#include "CCustomWidget.h"
#include "CommonModule/ui_ImageCompressionScanReslut.h"

// The one-key photo result page: the space a lossless compression of the device's photos would
// save ("Backup & Compress", which asks for the backup folder and posts the compression) beside
// the space exporting or deleting them would free ("Export & Delete", which leads to the export
// page). Reads the one-key photo and compression lists, never changes them; every page change
// goes through its three signals. GUI thread.
class ImageCompressionScanReslut : public CCustomWidget
{
    Q_OBJECT

public:
    explicit ImageCompressionScanReslut(QWidget* parent = nullptr);

    // Recomputes both sizes from the lists and enables the action buttons that have something
    // to act on.
    void InitResult();
    // The compression sentence with the bytes the finished compression saved.
    void SetCompressData(quint64 nBytes);

    static int GetDoubleMultiple(const double& dValue, const double& dDivisor, double& dResult);
    static QString GetTextPostfix(const int& nCount);
    static QString SizeText(quint64 nBytes);

    Ui_ImageCompressionScanReslut ui;

signals:
    void onShowBackView(int nPage);
    void onCompressView(int nPage);
    void onExportView(int nPage);

public slots:
    void SLOT_ShowBackView();
    void SLOT_CompressView();
    void SLOT_BrowseView();

private:
    void InitView();
    void ShowCompressSize(quint64 nBytes);
};
