#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

// The clickable picture of a photo thumbnail tile: the record's picture (or a default picture
// chosen by the record's kind) scaled to the tile, kept at full strength and as a faded copy
// shown while the record is selected on a selectable page. A left click toggles the label's own
// flag and announces it. GUI thread.
class BRStyleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit BRStyleLabel(QWidget* parent = nullptr);

    // The picture of an erase-page tile.
    void loadPhotoData(QString path, int id, long long size, int w, int h, bool useDefault, int kind,
                       int eraseType);
    // The picture of an export-page tile, 120 x 110.
    void loadPhotoData(QString path, int id, long long size, int kind);
    void setLabelPixmap(bool bChecked);
    void SetLabelCheckState(bool bChecked);
    void setEraseType(int nType);
    void SetFileSuffixName(QString& suffix);
    // Keeps the text only; the label shows pictures.
    void setText(QString text);

    bool isChecked() const { return m_bChecked; }
    const QPixmap& normalPixmap() const { return m_pixNormal; }
    const QPixmap& checkedPixmap() const { return m_pixChecked; }
    // The default picture of a kind, or of a document by its suffix; empty when none applies.
    static QString DefaultPicture(int nKind, const QString& suffix);

    static constexpr int kFadedAlpha = 56;

signals:
    void clicked();
    void changeLabelSignal(bool check);
    void cursorEnterSignal();
    void cursorLeaveSignal();

public slots:
    void slotLabelClicked();
    void slotCheckBox(bool bChecked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void KeepPictures(const QImage& image, int w, int h);

    QString m_strText;
    QPixmap m_pixNormal;
    QPixmap m_pixChecked;
    bool m_bChecked = true;
    int m_nEraseType = -1;
    QString m_strSuffix;
};
