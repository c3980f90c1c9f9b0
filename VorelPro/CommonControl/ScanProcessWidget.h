#pragma once

#include <memory>

#include <QString>
#include <QWidget>

class Ui_ScanProcessWidget;

// A strip showing a running scan: animation, caption, size found so far, progress and a stop
// button that ends the strip. Lives on the GUI thread.
class ScanProcessWidget : public QWidget
{
    Q_OBJECT

public:
    struct ProInfo
    {
        QString strMoviePath;
        QString strName;
        QString strButtonText;
    };

    explicit ScanProcessWidget(QWidget* parent = nullptr);
    ~ScanProcessWidget() override;

    void InitView();
    void SetInfo(const ProInfo& info);
    void SetSize(const quint64& nSize);
    void SetProgress(const int& nProgress);

    static QString SizeText(quint64 nBytes);
    // The size text's two steps; the text itself is the shared one of CommonTools.
    static int GetDoubleMultiple(const double& dValue, const double& dDivisor, double& dResult);
    static QString GetTextPostfix(const int& nCount);

signals:
    void onClickedStop();

private:
    std::unique_ptr<Ui_ScanProcessWidget> ui;
    ProInfo m_stProInfo;
};
