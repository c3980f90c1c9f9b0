#pragma once

#include <memory>

#include <QMap>
#include <QString>

#include "ModelIndex.h"

#include <QWidget>

class QHideEvent;
class Ui_CEraseDataWid;

// The grid of the kinds (or fragment apps) a selective erase is erasing: a warning line, a title
// and, three to a row in key order, a check mark, the kind's icon and its name for each key of
// the erase kind map whose value is true. Emptied when hidden. Lives on the GUI thread.
class CEraseDataWid : public QWidget
{
    Q_OBJECT

public:
    explicit CEraseDataWid(QWidget* parent = nullptr);
    ~CEraseDataWid() override;

    // kinds must not be null; only keys known to the icon table are shown, compared exactly.
    void InitGridLayout(ModelIndex index, QMap<QString, bool>* kinds);
    // The translated name the grid shows for the kind key; empty for a key it does not know.
    static QString ShownName(const QString& strKey);
    void SetItem(QString key, QString icon, int row, int column);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void InitView();
    void InitMap();

    std::unique_ptr<Ui_CEraseDataWid> ui;
    QMap<QString, QString> m_mapIcons; // kind key -> icon in the skin image folder
};
