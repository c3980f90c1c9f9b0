#pragma once

#include <QPoint>
#include <QString>
#include <QtPlugin>

class QWidget;

// What the message-centre plug-in's root object implements. Called on the GUI thread only; the
// order of the operations is the plug-in's binary interface and must not change.
class NoticeHubInterface
{
public:
    virtual ~NoticeHubInterface() = default;

    virtual void UpdateLanguage(const QString& language) = 0;
    // Offered by the plug-in; the application does not use it.
    virtual void SetShowMode(int mode) = 0;
    virtual void ShowUI(QPoint position, QWidget* parent) = 0;
    virtual void LoadMessage() = 0;
    // The plug-in's QObject that emits signalNeedAutoPopup() and signalIsHasUnreadMessage(bool).
    virtual void* GetQObjectPtr() = 0;
    virtual void InitDir(const QString& dir) = 0;
    virtual void SetAppName(const QString& name) = 0;
};

#define NoticeHubInterface_iid "org.qt-project.Qt.NoticeHub/v3.4"
Q_DECLARE_INTERFACE(NoticeHubInterface, NoticeHubInterface_iid)
