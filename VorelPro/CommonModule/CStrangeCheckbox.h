#pragma once

#include <memory>

#include <QSize>
#include <QString>
#include <QWidget>

namespace Ui
{
class CStrangeCheckbox;
} // namespace Ui

// The category box of the scan result: a 30 x 30 picture with a small check box on its lower
// right corner. A press on the picture toggles the box like a user click. Lives on the GUI
// thread.
class CStrangeCheckbox : public QWidget
{
    Q_OBJECT

public:
    explicit CStrangeCheckbox(QWidget* parent = nullptr);
    ~CStrangeCheckbox() override;

    void SetBackgroundImage(QString path);
    void SetText(QString text);
    void setCheckState(Qt::CheckState state);
    Qt::CheckState checkState() const;
    // True for partly checked as well as checked.
    bool IsChecked();
    // Enable or disable the inner box only; the picture stays enabled.
    void setEnabled(bool e);
    void setDisabled(bool d);

signals:
    void clicked(bool checked);

public slots:
    void SlotCheckboxClicked(bool checked);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::unique_ptr<Ui::CStrangeCheckbox> ui;
    // The picture shown and the size it was scaled to: the category tree sets the same one on
    // every refresh, and loading and scaling it again only repaints what is there.
    QString m_strBackground;
    QSize m_szBackground;
};
