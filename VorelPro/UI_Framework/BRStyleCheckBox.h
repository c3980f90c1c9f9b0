#pragma once

#include <memory>

#include <QPixmap>
#include <QWidget>

class BRStyleCheckBoxSubImageWidget;

namespace Ui
{
class BRStyleCheckBox;
} // namespace Ui

// A row of the painted check box, an optional icon and an optional text. A user click gives
// stateChanged, clicked() and clicked(bool) (or clickedId); a state set by code gives
// stateChanged only. Lives on the GUI thread.
class BRStyleCheckBox : public QWidget
{
    Q_OBJECT

public:
    explicit BRStyleCheckBox(QWidget* parent = nullptr);
    ~BRStyleCheckBox() override;

    void SetCheckBoxButtonSize(const QSize& size);
    void SetImages(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                   const QString& f);
    void SetIcon(const QString& path);
    void SetIcon(QPixmap pixmap);
    void SetIconSize(const QSize& size);
    void SetText(const QString& text);
    void SetFont(const QFont& font);
    void SetPalette(const QPalette& palette);
    void setHideCheckBox();
    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);
    void setChecked(const bool& b);
    void setIndex(int index, bool use);

    BRStyleCheckBoxSubImageWidget* GetCheckBoxButton() const;

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);
    void clickedId(bool checked, int index);

public slots:
    void slotClickedId(bool checked);

protected:
    std::unique_ptr<Ui::BRStyleCheckBox> ui;

private:
    int m_nIndex = 0;
    bool m_bUseIndex = false;
};
