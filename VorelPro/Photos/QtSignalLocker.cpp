/*
 * Mutes an object from constructor to destructor; null is accepted, anything else must outlive the
 * locker.
 */
#include "QtSignalLocker.h"

#include <QObject>

namespace Utils
{

QtSignalLocker::QtSignalLocker(QObject* object) : m_pObject(object)
{
    if (m_pObject) {
        m_pObject->blockSignals(true);
    }
}

QtSignalLocker::~QtSignalLocker()
{
    if (m_pObject) {
        m_pObject->blockSignals(false);
    }
}

} // namespace Utils
