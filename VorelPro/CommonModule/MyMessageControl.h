#pragma once

#include <memory>

#include <QString>
#include <QWidget>

#include "ChatRecords.h"
#include "MessageRecords.h"
#include "PersonalRecords.h"

class QSpacerItem;

namespace Ui
{
class MyMessageControl;
} // namespace Ui

// One bubble of a conversation or note pane: a date row above one text or one picture, pushed
// to the right for a message the device owner sent and to the left otherwise. Filled once right
// after construction; passive afterwards. Texts are shown as plain text. GUI thread only.
class MyMessageControl : public QWidget
{
    Q_OBJECT

public:
    MyMessageControl(SMS_MESSAGE message, QWidget* parent);
    MyMessageControl(OTHER_APP_INFO message, QWidget* parent);
    explicit MyMessageControl(QWidget* parent);
    ~MyMessageControl() override;

    void SetDate(QString date);
    // A direction of "1" is a message sent by the device owner; any other text a received one.
    void SetSMSTextData(QString text, QString direction, bool hideDate, int reserved);
    void SetSmsImage(QString path, QString direction, bool reserved, int reservedKind);
    void SetWhatsAppTextData(QString text, bool isSend, bool hideDate);
    void setVideoShow(const QString& direction, const QString& reserved);
    void setVoiceShow(const QString& direction, const QString& reserved);
    void setBusinessCard(const QString& direction, const QString& reserved);
    void setNoteShow(STNoteRecord* record, bool deleted);
    void SetNoteTextData(QString text, bool deleted);
    void SetTextBackgroundcolor(QString color);
    void HideSpaceItem();

private:
    void Init();
    void PlaceRight();
    void PlaceLeft();
    void PlaceBy(const QString& direction);
    void TextFill(const QString& text);
    // A picture-only bubble of the skin: the first name for a sent message, the second otherwise.
    void ShowSkinPicture(const QString& direction, const char* sentName, const char* receivedName);
    static void SetSpacer(QSpacerItem* spacer, int width, bool expanding);

    std::unique_ptr<Ui::MyMessageControl> ui;
    QString m_strSkinPath;
};
