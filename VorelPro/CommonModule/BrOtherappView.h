#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "CChatPane.h"
#include "CDetailTablePage.h"
#include "ChatRecords.h"

class MyMessageControl;

namespace Ui
{
class BrWhatsappView;
} // namespace Ui

// The scan result's page of one messenger's chats (Kik, LINE, Viber or WhatsApp): a table of
// chats with their first message and, on the right, the chosen chat as bubbles, 20 messages a
// page, older pages added above when the pane is scrolled to its top. Rows stay checked and the
// category box is ignored until the scan is over. GUI thread only.
class BrOtherappView : public CDetailTablePage
{
    Q_OBJECT

public:
    // appKind: 0 Kik, 1 LINE, 2 Viber, 3 WhatsApp.
    BrOtherappView(int appKind, int eraseType, QList<OTHER_APP>* list, QWidget* parent);
    explicit BrOtherappView(QWidget* parent);
    ~BrOtherappView() override;

public slots:
    void onSliderChanged(int x, int y);
    void IsHideBtn(int value);
    void SetScrollBar();

protected slots:
    void LoadData(int value) override;

protected:
    void FirstBatchLoaded() override;
    void InsertRow(int record, int row) override;
    void OtherColumnClicked(int row, int column) override;

private:
    static Traits OtherappTraits();
    void Init();
    void SetTable_Rough();
    void InsertItemToTable(OTHER_APP chat, int row);
    void UpdateFirstData();
    void UpdateDetailTable();
    OTHER_APP GetCurrentOtherapp(QString key);
    void AddMsgToTableDetail(OTHER_APP chat);
    void ShowTitle(const OTHER_APP& chat);
    MyMessageControl* NewBubble(const OTHER_APP_INFO& message);
    void PlaceBubble(MyMessageControl* bubble);

    std::unique_ptr<Ui::BrWhatsappView> ui;
    QList<OTHER_APP>* m_pDataList = nullptr;
    QString m_strSkinPath;
    QString m_strCurrentKey;
    int m_nLoadedRows = 0;
    int m_nAppKind = 0;
    // The pane's bubbles, page start and last scroll maximum.
    std::unique_ptr<CChatPane<MyMessageControl>> m_pPane;
};
