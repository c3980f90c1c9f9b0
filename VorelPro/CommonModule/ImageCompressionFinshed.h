#pragma once

#include <memory>

#include <QString>

#include "CCustomWidget.h"
#include "OneKeyClearPageIndex.h"

class QMovie;
class QShowEvent;
class Ui_ImageCompressionFinshed;

// Every result page of one-key clean: its index fixes the title, text, picture and which parts
// show; the module fills in the measured size and may replace texts and picture. Done leads to
// the quick-scan result or the home page, Continue (apps only) back to the app list. Lives on
// the GUI thread.
class ImageCompressionFinshed : public CCustomWidget
{
    Q_OBJECT

public:
    ImageCompressionFinshed(QWidget* parent, OneKeyClearPageIndex index);
    ~ImageCompressionFinshed() override;

    void InitShowEventData() override;

    void setResultText(QString title, QString text);
    void setViewData(quint64 bytes);
    void setLargeFilesData(quint64 bytes);
    // Shows a random figure of 30.00 to 99.99 MB and returns it in MB.
    double setCacheData();
    // Sums 75 % of each call's bytes; the first call after EndUpdate starts a new sum.
    void UpdateClearedSize(quint64 bytes);
    void EndUpdate();
    void SetLargeIcon(QString imageName);
    void HideShare();
    void setExpendDir(QString dir);
    void showBackupFolder();
    void showExportFolder();
    void HideLargeFiles();
    void ShowLargeFiles();
    void ExportOnlyFinshed();
    void setPushButtonEnabled(bool bEnabled);
    void showPushButtonContinue();
    void HideButton();
    void SetGifStart();

    static int GetDoubleMultiple(const double& value, const double& divisor, double& result);
    static QString GetTextPostfix(const int& count);

signals:
    void onShowEndView(int nPage);
    void onShowNextView(int nPage);

public slots:
    void SLOT_ShowEndView();
    void slotShowNextView();
    void SLOT_OpenBackupFolder();
    void SLOT_facebookShare();
    void SLOT_twitterShare();
    void SLOT_googleShare();
    void slotChordwayLink();
    void slotStopGif(int nFrame);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void InitImage();
    void ApplyPageLook();
    void ShowStoppedIcon();
    void PlayMovie(const QString& strPath);
    void ReleaseMovie();
    void SetFolderLink(const QString& strCaption);

    std::unique_ptr<Ui_ImageCompressionFinshed> ui;
    QString m_strExpendDir;
    QMovie* m_pMovie = nullptr; // owned by the picture label
    OneKeyClearPageIndex m_ePageIndex;
    bool m_bUpdating = false;
    bool m_bShowGif = false;
    quint64 m_nClearedSize = 0;
};
