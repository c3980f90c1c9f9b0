#pragma once

#include <QBrush>
#include <QWidget>

// The donut chart of the device tile: one amount as a slice of its total. Lives on the GUI thread.
class FanShapedWidget : public QWidget
{
    Q_OBJECT

public:
    struct tagDeviceInfo
    {
        quint64 nPartSize = 0;
        quint64 nTotalSize = 0;
        QBrush brushPart;
        QBrush brushRest;
    };

    explicit FanShapedWidget(QWidget* parent = nullptr);

    void SetInfo(const tagDeviceInfo& info);
    const tagDeviceInfo& GetInfo() const { return m_stInfo; }

    // The slice's span in sixteenths of a degree; 0 for an empty total.
    static int SliceSpan(quint64 nPartSize, quint64 nTotalSize);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    tagDeviceInfo m_stInfo;
};
