#pragma once

#include <memory>

#include <QString>
#include <QWidget>

class Ui_OneScanResultSubWidget;

// One row of the quick-scan result: the kind's picture and title, a lead text, the size found
// and one action button whose click the row passes on. Keeps the size it was last given so the
// result page can add the rows up. Lives on the GUI thread.
class OneScanResultSubWidget : public QWidget
{
    Q_OBJECT

public:
    explicit OneScanResultSubWidget(QWidget* parent = nullptr);
    ~OneScanResultSubWidget() override;

    // "About" before the size.
    void SetInfo(const QString& image, const QString& text, const quint64& size, const QString& buttonText,
                 const bool& enable, const int&);
    // As SetInfo, but a size of 0 reads as too few temporary files, without "About".
    void SetCacheInfo(const QString& image, const QString& text, const quint64& size,
                      const QString& buttonText, const bool& enable, const int&);
    // "You can save up to " before the size.
    void SetImageInfo(const QString& image, const QString& text, const quint64& size,
                      const QString& buttonText, const bool& enable, const int&);
    quint64 getSize() const { return m_nSize; }

signals:
    void ShowNextView();

public slots:
    void clickedNext();

private:
    void SetPictureAndTitle(const QString& image, const QString& text, const quint64& size);
    void SetButton(const QString& buttonText, bool bEnable);

    std::unique_ptr<Ui_OneScanResultSubWidget> ui;
    quint64 m_nSize = 0;
};
