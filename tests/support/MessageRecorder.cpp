/*
 * Replaces Qt's message handler with one that sorts messages by kind: kinds in the recorder's bit
 * mask are stored, others are passed on. Qt calls a plain function with no object, so s_pActive
 * tells it which recorder to use, and s_mutex guards that pointer and the stored lines.
 */
#include "MessageRecorder.h"

#include <QMutex>
#include <QMutexLocker>

namespace
{

QMutex s_mutex;
CMessageRecorder* s_pActive = nullptr;

// One bit per kind lets m_nTypes hold a set: QtWarningMsg has the value 1, so its bit is 2.
unsigned Bit(QtMsgType type)
{
    return 1u << static_cast<unsigned>(type);
}

} // namespace

CMessageRecorder::CMessageRecorder()
    : CMessageRecorder({QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg, QtFatalMsg})
{
}

CMessageRecorder::CMessageRecorder(std::initializer_list<QtMsgType> types)
{
    for (QtMsgType type : types) {
        m_nTypes |= Bit(type);
    }
    QMutexLocker locker(&s_mutex);
    s_pActive = this;
    m_pPrevious = qInstallMessageHandler(&CMessageRecorder::Handle);
}

CMessageRecorder::~CMessageRecorder()
{
    QMutexLocker locker(&s_mutex);
    qInstallMessageHandler(m_pPrevious);
    s_pActive = nullptr;
}

QStringList CMessageRecorder::Lines() const
{
    QMutexLocker locker(&s_mutex);
    return m_obLLines;
}

QString CMessageRecorder::All() const
{
    return Lines().join(QLatin1Char('\n'));
}

bool CMessageRecorder::Records(QtMsgType type) const
{
    return (m_nTypes & Bit(type)) != 0;
}

void CMessageRecorder::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QMutexLocker locker(&s_mutex);
    // Another thread may have entered this handler just before the destructor took the lock; its
    // message then finds no recorder and is dropped.
    if (!s_pActive) {
        return;
    }
    if (s_pActive->Records(type)) {
        s_pActive->m_obLLines << message;
    } else if (s_pActive->m_pPrevious) {
        s_pActive->m_pPrevious(type, context, message);
    }
}
