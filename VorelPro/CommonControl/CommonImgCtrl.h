#pragma once

#include <memory>

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace Ui
{
class CommonImgCtrl;
} // namespace Ui

// The selectable tile of the voice memo grid: a picture, a check box carrying the name and a
// delete mark for a memo the device reports as deleted. It knows no record: its owner gives it
// the texts and reads its state. GUI thread only.
class CommonImgCtrl : public QWidget
{
    Q_OBJECT

public:
    // deleted "1" shows the delete mark; checked is the box's first state; showImage says
    // whether the picture is drawn; index and id are reported back.
    CommonImgCtrl(QString image, QString deleted, QString name, bool checked, bool showImage, int index,
                  QString id, QWidget* parent = nullptr);
    ~CommonImgCtrl() override;

    void SetCheckBoxState(bool checked);
    int GetCheckBoxState() const;
    void setFileName(QString name);
    void init();
    int GetIndex() const { return m_nIndex; }
    QString getVideoId() const { return m_strVideoId; }
    QString GetCheckBoxText() const { return m_strFileName; }
    void BrSetPixmap(QPixmap pixmap);

    // The delete mark's file under the program folder.
    static QString DeleteMarkPath();
    // The name as the tiles show it: elided at the right to width once it measures width pixels
    // or more in "Avenir" 12.
    static QString ShortName(const QString& name, int width);

signals:
    void signalVideoIsChecked(QString id, bool state);

public slots:
    void slotCheckBoxChange(bool checked);

private:
    std::unique_ptr<Ui::CommonImgCtrl> ui;
    QString m_strVideoId;
    QString m_strFileName;
    QString m_strImagePath;
    QString m_strAppPath;
    int m_nIndex = 0;
};
