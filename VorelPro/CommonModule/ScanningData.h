#pragma once

#include <memory>

#include <QString>
#include <QWidget>

class QMovie;

namespace Ui
{
class ScanningData;
} // namespace Ui

// The scan result's placeholder in its detail area: an animation while the scan loads, and a
// still picture with "No data scanned" and a feedback link when the scan found nothing.
// GUI thread only.
class ScanningData : public QWidget
{
    Q_OBJECT

public:
    explicit ScanningData(QWidget* parent = nullptr);
    ~ScanningData() override;

    // Plays the animation file; mode 1 also hides the text block.
    void Start(QString gif, int mode);
    // Resumes the current animation, if any.
    void Start();
    void Stop();
    // Stops the animation and shows the still picture; mode 1 shows the text block, others hide it.
    void SetImage(QString image, int mode);
    void Restart(QString gif);

    QMovie* Movie() const { return m_pMovie; }

signals:
    void SignalOpenFeedback();

public slots:
    void SlotOpenFeedback(QString link);

private:
    void InitView();

    QMovie* m_pMovie = nullptr;
    std::unique_ptr<Ui::ScanningData> ui;
};
