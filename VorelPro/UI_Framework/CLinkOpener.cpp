/*
 * Parses the link with the same tolerant mode for the check and for opening, so the address judged
 * is the address opened.
 */
#include "CLinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool CLinkOpener::IsWebLink(const QString& link)
{
    const QUrl url(link, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // A bare "example.com" has no scheme and is refused.
    return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

bool CLinkOpener::Open(const QString& link)
{
    if (!IsWebLink(link))
        return false;
    return QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}
