#include "CSimDeviceFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{
const char kFolderName[] = "vorel-simdevices";
const char kDemoName[] = "demo.json";
} // namespace

QString CSimDeviceFolder::Path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + kFolderName;
}

QString CSimDeviceFolder::UnpluggedPath()
{
    return Path() + "/unplugged";
}

QString CSimDeviceFolder::OriginalsPath()
{
    return Path() + "/originals";
}

QString CSimDeviceFolder::BackupsPath()
{
    return Path() + "/backups";
}

QString CSimDeviceFolder::FindBundledDemo(const QStringList& obLSearchDirs)
{
    for (const QString& dir : obLSearchDirs) {
        if (dir.isEmpty())
            continue;
        const QStringList candidates = {
            dir + "/../Resources/devices/" + kDemoName,
            dir + "/../Vorel Pro.app/Contents/Resources/devices/" + kDemoName,
        };
        for (const QString& candidate : candidates)
            if (QFileInfo(candidate).isFile())
                return QFileInfo(candidate).canonicalFilePath();
    }
    return QString();
}

bool CSimDeviceFolder::SeedOnFirstUse(const QStringList& obLSearchDirs, QString* pError)
{
    QDir dir(Path());
    if (dir.exists())
        return false;
    if (!QDir().mkpath(Path())) {
        if (pError)
            *pError = "cannot create " + Path();
        return false;
    }
    const QString demo = FindBundledDemo(obLSearchDirs);
    if (demo.isEmpty()) {
        if (pError)
            *pError = "no bundled demo device found";
        return true;
    }
    QDir().mkpath(OriginalsPath());
    CopyAtomically(demo, OriginalsPath() + "/" + kDemoName, pError);
    CopyAtomically(demo, Path() + "/" + kDemoName, pError);
    return true;
}

QStringList CSimDeviceFolder::PluggedProfiles()
{
    QStringList obLPaths;
    const QDir dir(Path());
    for (const QFileInfo& info : dir.entryInfoList({"*.json"}, QDir::Files, QDir::Name))
        obLPaths << info.absoluteFilePath();
    return obLPaths;
}

bool CSimDeviceFolder::CopyAtomically(const QString& strSource, const QString& strTarget, QString* pError)
{
    QFile source(strSource);
    if (!source.open(QIODevice::ReadOnly)) {
        if (pError)
            *pError = QString("cannot read %1: %2").arg(strSource, source.errorString());
        return false;
    }
    QSaveFile target(strTarget);
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0 || !target.commit()) {
        if (pError)
            *pError = QString("cannot write %1: %2").arg(strTarget, target.errorString());
        return false;
    }
    return true;
}
