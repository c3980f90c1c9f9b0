#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

// The application's door to the message-centre plug-in: decides whether the message centre is
// on, loads the right plug-in and forwards calls and signals. Lives on the GUI thread.
class CAdvPushManager : public QObject
{
    Q_OBJECT

public:
    static CAdvPushManager* GetInstance();

    bool IsEnabled();
    // `dir` is the program folder; takes the newer of the bundled and the downloaded plug-in.
    void LoadData(const QString& dir);
    void SetLanguage(const QString& language);
    void SetAppName(const QString& name);
    void ShowADVDialog(QPoint position, QWidget* parent);

signals:
    void SignalAdvReadState(bool bHasUnread);
    void SignalUnReadMessageOpenADV();

private:
    CAdvPushManager();
    ~CAdvPushManager() override;
    CAdvPushManager(const CAdvPushManager&) = delete;
    CAdvPushManager& operator=(const CAdvPushManager&) = delete;
};
