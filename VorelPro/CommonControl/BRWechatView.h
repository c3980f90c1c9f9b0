#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "CChatPane.h"
#include "CDetailTablePage.h"
#include "WeChatRecords.h"

class WeChatContentShow;

namespace Ui
{
class BRWechatView;
} // namespace Ui

// The scan result's page of one WeChat account: a table of its chats (avatar with check box,
// name, first message) and, on the right, the chosen chat's messages, 20 a page, older pages
// added above when the pane is scrolled to its top. A chat's selection is also its messages'
// selection, kept in step with the message widgets; the account is looked up in the result
// store by its index. GUI thread only.
class BRWechatView : public CDetailTablePage
{
    Q_OBJECT

public:
    BRWechatView(int eraseType, QList<WeChatAccount>& accounts, int accountIndex, QWidget* parent);
    BRWechatView(int eraseType, QList<WeChatAccount>& accounts, QWidget* parent);
    ~BRWechatView() override;

    void LoadStartData() override;
    // Told by a message widget that its message's selection may have changed.
    void checkSingleContentCheckBox(QString key);
    WeChatSession* GetCurrentWechat(QString key);

signals:
    void checkCheckSignal(int check, int indexId);

public slots:
    void receiveLeftCheckBoxState(bool checked) override;
    void receiveLeftCheckBoxState(bool checked, int indexId);
    void isCheckedRow(int row, int column) override;
    void onSliderChanged(int x, int y);
    void LoadData(int value) override;
    void SetScrollBarToDown();

protected:
    void InsertRow(int record, int row) override;

private:
    static Traits WechatTraits();
    void Init();
    void InitMiddleTable();
    void InitDetailTable();
    void ScrollLoadALLMessageData();
    void InsertItemToTable(WeChatSession* chat, int row);
    void UpdateDetailTable();
    void LoadDetailTable(WeChatSession* chat);
    void AddKindBubble(WeChatContentShow* show, WeChatSMSBase* msg);
    void checkTitleCheckBox();
    int ContentCheckedNum();
    void synchronizationOrgDataIsCheck(bool checked);
    WeChatAccount* Account();
    int ChatCount();

    std::unique_ptr<Ui::BRWechatView> ui;
    QString m_strSkinPath;
    QString m_strCurrentKey;
    int m_nAccountIndex = 0;
    int m_nLoadedRows = 0;
    // The pane's message widgets, page start and last scroll maximum.
    std::unique_ptr<CChatPane<WeChatContentShow>> m_pPane;
};
