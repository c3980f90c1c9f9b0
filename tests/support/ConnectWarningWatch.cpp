#include "ConnectWarningWatch.h"

#include <QMutex>
#include <QMutexLocker>

namespace
{
// Guards the active watch and its list against messages from the engine's threads.
QMutex s_watchMutex;
CConnectWarningWatch* s_pWatch = nullptr;
} // namespace

CConnectWarningWatch::CConnectWarningWatch()
{
    QMutexLocker locker(&s_watchMutex);
    s_pWatch = this;
    m_pPrevious = qInstallMessageHandler(&CConnectWarningWatch::Handle);
}

CConnectWarningWatch::~CConnectWarningWatch()
{
    QMutexLocker locker(&s_watchMutex);
    // When QTest stops logging it puts back the handler it found, and that one must stay; ours
    // stands in while we look, so no message reaches QTest's stopped handler.
    const QtMessageHandler current = qInstallMessageHandler(&CConnectWarningWatch::Handle);
    qInstallMessageHandler(current == &CConnectWarningWatch::Handle ? m_pPrevious : current);
    s_pWatch = nullptr;
}

QStringList CConnectWarningWatch::Warnings() const
{
    QMutexLocker locker(&s_watchMutex);
    return m_obLWarnings;
}

void CConnectWarningWatch::Clear()
{
    QMutexLocker locker(&s_watchMutex);
    m_obLWarnings.clear();
}

void CConnectWarningWatch::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker locker(&s_watchMutex);
        if (!s_pWatch)
            return;
        if (message.contains(QLatin1String("QObject::connect")))
            s_pWatch->m_obLWarnings << message;
        previous = s_pWatch->m_pPrevious;
    }
    // Outside the lock: a fatal message ends the program there, and the previous handler may log.
    if (previous)
        previous(type, context, message);
}
