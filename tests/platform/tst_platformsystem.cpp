// The platform module: program and Preferences folders, starting and ending processes by name.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

#include "PlatformSystem.h"

class TestPlatformSystem : public QObject
{
    Q_OBJECT

private slots:
    void executablePath_isThisTestProgram()
    {
        const QString path = QString::fromStdString(PlatformSystem::ExecutablePath());
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("tst_platformsystem"));
        QCOMPARE(path, QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        QCOMPARE(QString::fromStdString(PlatformSystem::ExecutableFolder()), QFileInfo(path).absolutePath());
    }

    void usersRoot_isHomeWithSlash()
    {
        QCOMPARE(QString::fromStdString(PlatformSystem::UsersRoot()), QStringLiteral("/home/"));
    }
};

QTEST_GUILESS_MAIN(TestPlatformSystem)
#include "tst_platformsystem.moc"
