/*
 * Applies a style sheet file to the whole application and registers Qt resources from the Skins
 * folder beside the executable.
 */
#include "StyleHelper.h"

#include <QApplication>
#include <QFile>
#include <QResource>
#include <QStyleFactory>
#include <QtDebug>

void StyleHelper::loadStyleSheet(const QString& strFile)
{
    QFile file(strFile);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray content = file.readAll();
        // The sheet ends at the first zero byte; with none, indexOf gives -1 and all of it is
        // used.
        const int nEnd = content.indexOf('\0');
        qApp->setStyleSheet(QString::fromUtf8(nEnd < 0 ? content : content.left(nEnd)));
    } else {
        qDebug() << "Style load failed, file not open !";
    }
    file.close();
    // Reached also when the file did not open.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

bool StyleHelper::loadResources(const QString& strName)
{
    return QResource::registerResource(QCoreApplication::applicationDirPath() + "/Skins/" + strName,
                                       QString());
}
