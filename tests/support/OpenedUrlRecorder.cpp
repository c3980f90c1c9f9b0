/*
 * Registers itself as the QDesktopServices handler of each scheme, so that an openUrl() call for
 * one of them ends as an entry in a list.
 */
#include "OpenedUrlRecorder.h"

#include <QDesktopServices>

OpenedUrlRecorder::OpenedUrlRecorder(const QStringList& schemes, QObject* parent)
    : QObject(parent), m_obLSchemes(schemes)
{
    for (const QString& scheme : m_obLSchemes) {
        // Qt calls the handler by this name through the meta-object, so slotOpenUrl must stay
        // invokable with a single QUrl.
        QDesktopServices::setUrlHandler(scheme, this, "slotOpenUrl");
    }
}

OpenedUrlRecorder::~OpenedUrlRecorder()
{
    for (const QString& scheme : m_obLSchemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

QStringList OpenedUrlRecorder::DefaultSchemes()
{
    return {QStringLiteral("http"), QStringLiteral("https"),  QStringLiteral("ftp"),
            QStringLiteral("file"), QStringLiteral("mailto"), QStringLiteral("javascript"),
            QStringLiteral("data")};
}

void OpenedUrlRecorder::slotOpenUrl(const QUrl& url)
{
    m_obLUrls.append(url);
}
