#pragma once

#include <memory>

#include <QString>

#include "CCustomWidget.h"

class QMovie;
class Ui_EraseAllDataFinishedView;

// The last page of every erase module: the success animation, the module's result line, the note
// that the device must be set up again, Done back to the start tab and the share buttons. What it
// shows is fixed by its host. Lives on the GUI thread.
class EraseAllDataFinishedView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit EraseAllDataFinishedView(QWidget* parent = nullptr);
    ~EraseAllDataFinishedView() override;

    void initView();
    void setLabelText(QString text);

    void InitShowEventData() override;

signals:
    void onDone();
    void SignalSwitchPage(int nPage);

public slots:
    void slotOpenLink();
    void SLOT_twitterShare();
    void SLOT_googleShare();
    void DoneButtonClicked();

private:
    std::unique_ptr<Ui_EraseAllDataFinishedView> ui;
    QMovie* m_pMovie = nullptr; // child of label_image
};
