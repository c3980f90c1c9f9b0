#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the "QObject::connect" warnings of failed text-signature connections while it lives;
// every message, collected or not, still goes on to the handler it replaced, so the test log and
// QTest's own message checks see it. Made after QTest installs its handler (in initTestCase) and
// may outlive it; one at a time; any thread may write messages.
class CConnectWarningWatch
{
public:
    CConnectWarningWatch();
    ~CConnectWarningWatch();

    CConnectWarningWatch(const CConnectWarningWatch&) = delete;
    CConnectWarningWatch& operator=(const CConnectWarningWatch&) = delete;

    // The warnings collected since it was made or last cleared, in order.
    QStringList Warnings() const;
    void Clear();

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler m_pPrevious = nullptr;
    QStringList m_obLWarnings;
};
