#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "CChatPane.h"
#include "CDetailTablePage.h"
#include "MessageRecords.h"

class MyMessageControl;
class QTableWidgetItem;

namespace Ui
{
class MessageView;
} // namespace Ui

// The address of a process-wide list of conversation indices the page fills and nothing reads.
QList<int>* getCheckList();

// The scan result's page of the text-message conversations: a table of conversations (check
// cell, default avatar, name with the newest message) and, on the right, the chosen
// conversation as chat bubbles, 20 messages a page, older pages added above when the pane is
// scrolled to its top. GUI thread only.
class MessageView : public CDetailTablePage
{
    Q_OBJECT

public:
    MessageView(int eraseType, QList<SMS_SESSION>* list, QWidget* parent);
    explicit MessageView(QWidget* parent);
    ~MessageView() override;

signals:
    void checkBoxChangeMessageSignal(bool checked);

protected slots:
    void LoadData(int value) override;
    void ChangeDetailShow(QTableWidgetItem* item);
    void onSliderChanged(int x, int y);
    void SlotSellectAllCheckboxStateChanged(bool check);
    void synchronizeMsgCheckSlot(int state);
    void SetScrollBar();

protected:
    void FirstBatchLoaded() override;
    void InsertRow(int record, int row) override;
    void OtherColumnClicked(int row, int column) override;

private:
    static Traits MessageTraits();
    void InitCtrl();
    void InitMsgCheckList();
    void InitMiddleTable();
    void InitHead();
    void InsertItemToTable(SMS_SESSION session, int row);
    void UpdateDetailTable();
    SMS_SESSION GetCurrentMsg(QString key);
    void LoadDetailTable(SMS_SESSION session);
    // Empties the pane for a first page and says "Text Messages"; the page's messages.
    std::pair<int, int> StartDetailTable(const SMS_SESSION& session);
    // The bubbles of one message, put at the top of the pane.
    void AddBubbles(const SMS_MESSAGE& message);
    void LoadFirstMsg();
    // Adds up to nMessages more of the first conversation's bubbles; whether some remain.
    bool ContinueFirstBubbles(int nMessages);
    void StopFirstBubbles();
    MyMessageControl* NewBubble(const SMS_MESSAGE& message, const QString& date);
    // Fixed to its content and put at the top of the pane.
    void PlaceBubble(MyMessageControl* bubble);
    // The name bar's text, font and tool tip for a conversation; numbers bold when asked.
    void ShowName(const SMS_SESSION& session, bool boldNumbers);

    std::unique_ptr<Ui::MessageView> ui;
    QString m_strSkinPath;
    QList<SMS_SESSION>* m_pDataList = nullptr;
    QString m_strCurrentKey;
    int m_nLoadedRows = 0;
    // The pane's bubbles, page start and last scroll maximum.
    std::unique_ptr<CChatPane<MyMessageControl>> m_pPane;
    // The first conversation shown after the first rows, its bubbles a few per turn, as a
    // bubble is a form of its own; anything else the pane shows completes them first.
    SMS_SESSION m_firstChat;
    int m_nNextFirstMessage = 0;
    int m_nFirstMessagesEnd = 0;
    static constexpr int kBubbleSlice = 4;
    CTurnSlices m_firstBubbles{kBubbleSlice,
                               [this](int nMessages) { return ContinueFirstBubbles(nMessages); }};
};
