#pragma once

#include <memory>

#include <QPixmap>
#include <QWidget>

class BRStyleCheckBoxDH;

namespace Ui
{
class BRStyleTabelWidgetCheckBox;
} // namespace Ui

// The first cell of every detail table row: the styled check box, an optional icon (a round
// chat avatar in the WeChat table) and the row and column its owner gave it, reported with each
// user click. Lives on the GUI thread.
class BRStyleTabelWidgetCheckBox : public QWidget
{
    Q_OBJECT

public:
    explicit BRStyleTabelWidgetCheckBox(QWidget* parent = nullptr);
    ~BRStyleTabelWidgetCheckBox() override;

    void SetUserNumber(const int& row, const int& column);
    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);
    void setChecked(const bool& b);
    void SetIcon(const QString& path);
    void SetIconSize(const QSize& size);
    void SetCheckBoxButtonSize(const QSize& size);
    void SetFont(const QFont& font);
    void SetPalette(const QPalette& palette);
    void SetHideCheckBox();
    void SetText(const QString& text);
    void SetImages(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                   const QString& f);

    // A square of side width + height with the picture cut to a circle (corners of radius 99
    // above 198 pixels); null for a null source.
    static QPixmap PixmapToRound(QPixmap& source);

    bool AvatarTaken() const { return m_bAvatarTaken; }
    // A fresh requester value for an avatar download this cell asks for; from then on only
    // results carrying it are taken (the cell's address may be reused by a later cell).
    void* NewDownloadTicket();
    BRStyleCheckBoxDH* GetCheckBox() const;

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);
    void clickedTable(int row, int column);

public slots:
    void ClickedTable();
    // Takes the downloader's result when pTaskIndex is this cell's ticket (the cell itself until
    // it asks for one) and no result was taken yet.
    void LoadPix(bool isSuccess, const QString& icon, void* pTaskIndex);

private:
    std::unique_ptr<Ui::BRStyleTabelWidgetCheckBox> ui;
    int m_nRow = 0;
    int m_nColumn = 0;
    bool m_bAvatarTaken = false;
    QPixmap m_pixAvatar;
    void* m_pDownloadTicket = this;
};
