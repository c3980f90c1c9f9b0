#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A minimal HTTP/1.1 server on 127.0.0.1 that answers each path as configured (404 for any
// other) and records every connection and request line. Lives on the test's GUI thread.
class CLocalHttpServer : public QObject
{
public:
    // One answer of the server.
    struct Route
    {
        int nStatus = 200;
        QByteArray baContentType;
        QByteArray baBody;
        int nDelayMs = 0;
        // The body is then ended by closing the connection, with no length announced.
        bool bWithoutLength = false;
    };

    explicit CLocalHttpServer(QObject* parent = nullptr);

    // False when no port on 127.0.0.1 could be taken.
    bool IsListening() const { return m_server.isListening(); }
    QString Url(const QString& strPath) const;
    void SetRoute(const QString& strPath, const Route& route);

    int m_nConnections = 0;
    QStringList m_obLRequests;

private:
    void OnReadyRead(QTcpSocket* pSocket);

    QTcpServer m_server;
    QHash<QString, Route> m_hashRoutes;
    QHash<QTcpSocket*, QByteArray> m_hashPending;
};
