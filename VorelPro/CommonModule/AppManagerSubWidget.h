#pragma once

#include <memory>

#include <QWidget>

#include "OneKeyRecords.h"

class Ui_AppManagerSubWidget;

// The tick cell of an app row, holding a copy of the row's app. Owned by the table it is set
// on. GUI thread.
class AppManagerSubWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AppManagerSubWidget(QWidget* parent = nullptr);
    ~AppManagerSubWidget() override;

    bool getCheckedState() const;
    // Sets the tick without a signal.
    void setCheckedState(bool bChecked);
    void SetInfo(const AppResultInfo& info);
    // The cell's own record, valid while the cell lives; callers copy it.
    AppResultInfo* GetInfo();

    // The tick-box style of the app list's boxes, with the skin images in border-image rules.
    static QString CheckBoxStyle();

signals:
    void onCheckedState(bool bChecked);

private:
    std::unique_ptr<Ui_AppManagerSubWidget> ui;
    AppResultInfo m_stAppInfo;
};
