#pragma once

#include <QString>
#include <QElapsedTimer>

// Writes how long a scope took to the debug stream. Thread of its scope.
class RuntimeChecker
{
public:
    explicit RuntimeChecker(const QString& strName);
    virtual ~RuntimeChecker();

private:
    QElapsedTimer m_time;
    QString m_strName;
};
