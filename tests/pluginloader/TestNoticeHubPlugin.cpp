#include <QCoreApplication>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QVariant>

#include "NoticeHubInterface.h"

#ifdef NOTICEHUB_UNLOADABLE
// Defined nowhere: its metadata reads, but the dynamic loader refuses the library.
extern "C" {
extern int vorel_test_symbol_defined_nowhere;
__attribute__((used)) int* g_pUnresolvedSymbol = &vorel_test_symbol_defined_nowhere;
}
#endif

// A stand-in message centre. Every call is appended, prefixed with the build's tag, to the
// application object's "noticeHubCalls" property, so the test process can read what reached
// which plug-in and in which order. Lives on the GUI thread.
class CTestNoticeHubPlugin : public QObject
#ifndef NOTICEHUB_WITHOUT_INTERFACE
    ,
                             public NoticeHubInterface
#endif
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.NoticeHub/v3.4" FILE "plugin.json")
#ifndef NOTICEHUB_WITHOUT_INTERFACE
    Q_INTERFACES(NoticeHubInterface)

public:
    void UpdateLanguage(const QString& language) override
    {
        Record("UpdateLanguage:" + language);
    }
    void SetShowMode(int mode) override
    {
        Record("SetShowMode:" + QString::number(mode));
    }
    void ShowUI(QPoint position, QWidget*) override
    {
        Record(QStringLiteral("ShowUI:%1,%2").arg(position.x()).arg(position.y()));
    }
    void LoadMessage() override
    {
        Record("LoadMessage");
    }
    void* GetQObjectPtr() override
    {
        Record("GetQObjectPtr");
        QCoreApplication::instance()->setProperty("noticeHubObject", QVariant::fromValue<QObject*>(this));
        return static_cast<QObject*>(this);
    }
    void InitDir(const QString& dir) override
    {
        Record("InitDir:" + dir);
    }
    void SetAppName(const QString& name) override
    {
        Record("SetAppName:" + name);
    }
#endif

signals:
    void signalNeedAutoPopup();
    void signalIsHasUnreadMessage(bool bHasUnread);

private:
    static void Record(const QString& strCall)
    {
        QStringList obLCalls = QCoreApplication::instance()->property("noticeHubCalls").toStringList();
        obLCalls << QStringLiteral(NOTICEHUB_TAG ":") + strCall;
        QCoreApplication::instance()->setProperty("noticeHubCalls", obLCalls);
    }
};

#include "TestNoticeHubPlugin.moc"
