#pragma once

#include <memory>

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "WeChatRecords.h"

class BRWechatView;
class QCheckBox;
class QLabel;
class QSpacerItem;
struct WeChatSMSBase;
struct WeChatSMSInfo;

namespace Ui
{
class WeChatContentShow;
} // namespace Ui

// One message of a WeChat chat in the account page's pane: a date row above the bubble (text,
// emoji, picture, video, or a card) pushed right for a message the owner sent and left for a
// received one, with the box that selects it for erase beside it. The message belongs to its
// chat in the result store, which outlives the widget. GUI thread only.
class WeChatContentShow : public QWidget
{
    Q_OBJECT

public:
    WeChatContentShow(WeChatSMSBase* msg, BRWechatView* view, QString chatKey, QWidget* parent);
    // Keeps the message alive while the bubble shows it, also past the next load of the store.
    WeChatContentShow(const WeChatSMSPtr& msg, BRWechatView* view, QString chatKey, QWidget* parent);
    explicit WeChatContentShow(QWidget* parent);
    ~WeChatContentShow() override;

    void SetDate(QString date);

    // Kind operations: exactly one runs, right after construction and SetDate. A direction of
    // "0" is a message the owner sent, any other text a received one.
    void SetWeChatTextData(QString text, QString direction, bool reserved);
    void SetAccountTextData(WeChatSMSInfo* msg);
    void SetWeChatEmjoi(WeChatSMSBase* msg);
    void setVoiceShow(QString const& direction, bool const& deleted);
    void setVoiceCallsShow(QString const& direction, bool const& deleted);
    void setRedBagShow(QString const& direction, bool const& deleted);
    void setLocationShow(QString const& direction, bool const& deleted);
    void setBusinessCard(QString const& direction, bool const& deleted);
    void setWeChatImageShow(WeChatSMSBase* msg);
    void setWeChatVideoShow(WeChatSMSBase* msg);
    void setTransferShow(WeChatSMSInfo* msg);
    void SetNetPhoneshow(WeChatSMSBase* msg);
    void setWeChatDocumentShow(WeChatSMSInfo* msg);
    void setPdfShow(int const& direction, bool const& deleted);
    void setDocShow(int const& direction, bool const& deleted);
    void setPPTShow(int const& direction, bool const& deleted);
    void setXlsShow(int const& direction, bool const& deleted);
    void setZipShow(int const& direction, bool const& deleted);

    bool getCheckBoxState();
    void setCheckedContent(bool checked);
    void HideSpaceItem();

public slots:
    void slotCheckBox(int stateValue);
    void slotLabelClicked();

private:
    // The skin pictures of a bubble drawn from the skin alone, and how it sits in its row.
    struct SFixedBubble;
    void Init();
    void ShowFixedBubble(const SFixedBubble& bubble, const QString& direction, bool deleted);
    void ShowDocumentIcon(const char* kind, int direction);
    void SetSkinPicture(QLabel* label, const QString& name);
    void PlaceRight();
    void PlaceLeft();
    void ClearTails();
    void ShowCard();
    // The picture scaled into a frame of width by height, turned to the picture's orientation;
    // the content label gets the frame's size.
    void FitPicture(QPixmap picture, int width, int height);
    QCheckBox* VisibleBox() const;
    static void SetSpacer(QSpacerItem* spacer, int width, bool expanding);
    static void SetFixedSize(QWidget* widget, int width, int height);
    static void SetFixedWidth(QWidget* widget, int width);

    std::unique_ptr<Ui::WeChatContentShow> ui;
    QString m_strSkinPath;
    QString m_strChatKey;
    WeChatSMSBase* m_pWeChatSMS = nullptr;
    WeChatSMSPtr m_pHeldSMS;
    BRWechatView* m_pWechatView = nullptr;
};
