/*
 * Logs the start and end of a scope under one name, with the milliseconds between.
 */
#include "RuntimeChecker.h"

#include <QtDebug>

RuntimeChecker::RuntimeChecker(const QString& strName) : m_strName(strName)
{
    qDebug().noquote() << m_strName + "===== Run Started ...";
    // Started last, so writing the line above is not timed.
    m_time.start();
}

RuntimeChecker::~RuntimeChecker()
{
    qDebug().noquote().nospace() << m_strName << "===== Run Finished, " << m_time.elapsed() << " ms elapsed.";
}
