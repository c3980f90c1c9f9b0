/*
 * Serves prepared answers over a loopback TCP socket. The bytes of a connection gather until the
 * blank line that ends the headers; the request line then picks the route, and a timer sends the
 * answer after the route's delay and closes the connection. All of this runs from the event loop,
 * so a test that blocks its thread gets no answer.
 */
#include "LocalHttpServer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

CLocalHttpServer::CLocalHttpServer(QObject* parent) : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting sockets, so the queue is emptied.
        while (QTcpSocket* pSocket = m_server.nextPendingConnection()) {
            ++m_nConnections;
            connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket] { OnReadyRead(pSocket); });
            connect(pSocket, &QTcpSocket::disconnected, pSocket, &QObject::deleteLater);
        }
    });
}

QString CLocalHttpServer::Url(const QString& strPath) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(strPath);
}

void CLocalHttpServer::SetRoute(const QString& strPath, const Route& route)
{
    m_hashRoutes.insert(strPath, route);
}

void CLocalHttpServer::OnReadyRead(QTcpSocket* pSocket)
{
    QByteArray& baRequest = m_hashPending[pSocket];
    baRequest += pSocket->readAll();
    if (!baRequest.contains("\r\n\r\n")) {
        return;
    }
    const QList<QByteArray> obLWords = baRequest.left(baRequest.indexOf("\r\n")).split(' ');
    // baRequest refers into this entry, so the request line is split before the entry goes.
    m_hashPending.remove(pSocket);
    // "GET /a HTTP/1.1" gives GET and /a; a word missing from the line comes out empty.
    const QByteArray baMethod = obLWords.value(0);
    const QString strPath = QString::fromLatin1(obLWords.value(1));
    m_obLRequests << QString::fromLatin1(baMethod) + QLatin1Char(' ') + strPath;
    const Route route = m_hashRoutes.value(strPath, Route{404, "text/html", "missing", 0});
    // A client that hangs up during the delay gets its socket deleted; the guard is null by then.
    QPointer<QTcpSocket> pGuard(pSocket);
    QTimer::singleShot(route.nDelayMs, this, [pGuard, route, baMethod] {
        if (!pGuard || pGuard->state() != QAbstractSocket::ConnectedState) {
            return;
        }
        QByteArray baAnswer = "HTTP/1.1 " + QByteArray::number(route.nStatus) + " Answer\r\n";
        if (!route.baContentType.isEmpty()) {
            baAnswer += "Content-Type: " + route.baContentType + "\r\n";
        }
        if (!route.bWithoutLength) {
            baAnswer += "Content-Length: " + QByteArray::number(route.baBody.size()) + "\r\n";
        }
        baAnswer += "Connection: close\r\n\r\n";
        // HEAD gets the same headers, Content-Length of the full body included.
        if (baMethod != "HEAD") {
            baAnswer += route.baBody;
        }
        pGuard->write(baAnswer);
        // Closes once the written bytes have gone out.
        pGuard->disconnectFromHost();
    });
}
