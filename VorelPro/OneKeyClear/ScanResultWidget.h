#pragma once

#include <memory>

#include <QPixmap>
#include <QString>
#include <QWidget>

class Ui_ScanResultWidget;

// A one-line summary tile: a device picture, a name, a size in red and a "Clean" button whose
// click the tile passes on. Lives on the GUI thread.
class ScanResultWidget : public QWidget
{
    Q_OBJECT

public:
    struct ResInfo
    {
        QPixmap pixImage;
        QString strName;
        QString strButtonText;
    };

    explicit ScanResultWidget(QWidget* parent = nullptr);
    ~ScanResultWidget() override;

    void SetInfo(const ResInfo& info);
    void SetSize(const quint64& bytes);
    void SetButtonHide();

    static int GetDoubleMultiple(const double& value, const double& divisor, double& result);
    static QString GetTextPostfix(const int& count);

signals:
    void onClickedResScan();
    void onStartCleanJunk();

private:
    std::unique_ptr<Ui_ScanResultWidget> ui;
};
