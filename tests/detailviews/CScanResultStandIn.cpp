/*
 * Drives category signals through names built at run time and tallies by kind the states that
 * pages report, for tests to read.
 */
#include "CScanResultStandIn.h"

#include <QByteArray>
#include <QMetaObject>

void CScanResultStandIn::SetCategoryBox(const QString& kind, bool checked)
{
    const QByteArray signal = "checkBoxChange" + kind.toLatin1() + "Signal";
    QMetaObject::invokeMethod(this, signal.constData(), Qt::DirectConnection, Q_ARG(bool, checked));
}

void CScanResultStandIn::Note(const QString& kind, int state)
{
    SReport& report = m_mapReports[kind];
    ++report.nCount;
    report.nLastState = state;
}
