#include "CSimAppManager.h"

#include <vector>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>

#include "CSimDataKinds.h"
#include "CSimDevice.h"
#include "CSimJob.h"
#include "CSimJobSteps.h"
#include "CSimNumbers.h"
#include "CSimOneKeyFiles.h"
#include "CallBackType.h"

namespace
{
constexpr int kScanMs = 1500;
constexpr int kUninstallMs = 1500;
constexpr int kLockPollMs = 500;
constexpr int kIconSide = 58;

// A plain tile coloured after the app's name with a lighter disc in its middle: a neutral
// picture that tells apps apart. Names that are not one plain file name get no icon.
void WriteIcon(const std::string& strFolder, const std::string& strName)
{
    const QString name = QString::fromStdString(strName);
    if (strFolder.empty() || name.isEmpty() || name.contains('/') || name == "." || name == "..")
        return;
    const QString folder = QString::fromStdString(strFolder);
    QDir().mkpath(folder);
    const QColor tile = QColor::fromHsv(static_cast<int>(qHash(name) % 360), 150, 210);
    const QColor disc = tile.lighter(150);
    QImage image(kIconSide, kIconSide, QImage::Format_ARGB32);
    const double centre = (kIconSide - 1) / 2.0;
    const double radius = kIconSide / 4.0;
    for (int y = 0; y < kIconSide; ++y) {
        for (int x = 0; x < kIconSide; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            image.setPixel(x, y, (dx * dx + dy * dy <= radius * radius ? disc : tile).rgba());
        }
    }
    QSaveFile file(folder + name + ".png");
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "png") || !file.commit())
        qWarning("simulated device: cannot write the icon of %s", strName.c_str());
}

int64_t SizeOf(const QJsonObject& app, const char* key)
{
    return CSimNumbers::ToInt64(app.value(key).toDouble(-1));
}

CScanAppInfo RecordOf(const QJsonObject& app)
{
    CScanAppInfo record;
    record.strAppID = app.value("id").toString().toStdString();
    record.strAppName = app.value("name").toString().toStdString();
    record.strVersion = app.value("version").toString().toStdString();
    record.nAppSize = SizeOf(app, "appSize");
    record.nDataSize = SizeOf(app, "dataSize");
    return record;
}

std::vector<CScanAppInfo> AppsOf(const CSimProfile& profile)
{
    std::vector<CScanAppInfo> apps;
    for (const QJsonValue& value : profile.Data().value(CSimDataKinds::Key(CSimDataKinds::eApps)).toArray())
        apps.push_back(RecordOf(value.toObject()));
    return apps;
}

uint64_t SpaceOf(const CScanAppInfo& app)
{
    return CSimNumbers::AddSaturated(static_cast<quint64>(qMax<int64_t>(0, app.nAppSize)),
                                     static_cast<quint64>(qMax<int64_t>(0, app.nDataSize)));
}

// Removes the live app with that identifier; false when the device has none.
bool RemoveApp(CSimProfile& profile, const std::string& strAppID, CScanAppInfo* pRemoved)
{
    const QString strApps = CSimDataKinds::Key(CSimDataKinds::eApps);
    QJsonObject data = profile.Data();
    QJsonArray apps = data.value(strApps).toArray();
    for (int i = 0; i < apps.size(); ++i) {
        const QJsonObject app = apps.at(i).toObject();
        if (app.value("id").toString().toStdString() != strAppID)
            continue;
        *pRemoved = RecordOf(app);
        apps.removeAt(i);
        data.insert(strApps, apps);
        profile.SetData(data);
        CSimOneKeyFiles::GiveSpaceBack(profile, SpaceOf(*pRemoved));
        return true;
    }
    return false;
}
} // namespace

const char* CSimAppManager::ComponentName()
{
    return CSimDataKinds::Name(CSimDataKinds::eApps);
}

ITask* CSimAppManager::Scan(CCallBack* callback)
{
    std::string strIconFolder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        strIconFolder = m_strIconFolder;
    }
    return CSimJob::Create(m_pDevice, std::string(ComponentName()) + ".scan", callback,
                           [this, strIconFolder](CSimJob& job) { RunScan(job, strIconFolder); });
}

void CSimAppManager::SetIconFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strIconFolder = folder;
}

ITask* CSimAppManager::Uninstall(CCallBack* callback, CScanAppInfo* app)
{
    if (!app)
        return nullptr;
    const std::string strAppID = app->strAppID;
    return CSimJob::Create(m_pDevice, std::string(ComponentName()) + ".uninstall", callback,
                           [this, strAppID](CSimJob& job) { RunUninstall(job, strAppID); });
}

void CSimAppManager::RunScan(CSimJob& job, const std::string& strIconFolder)
{
    const std::vector<CScanAppInfo> apps = AppsOf(m_pDevice->Profile());
    const int nStepMs = CSimJobSteps::StepMs(
        m_pDevice->TimingMs("appScanMs", m_pDevice->TimingMs("oneKeyScanMs", kScanMs)), int(apps.size()));
    size_t nReported = 0;
    for (; nReported < apps.size(); ++nReported) {
        if (!CSimJobSteps::Advance(job, static_cast<int>(nReported * 100 / apps.size()), nStepMs))
            return;
        if (WaitForUnlock(job) == eEnded)
            return;
        CScanAppInfo app = apps[nReported];
        WriteIcon(strIconFolder, app.strAppName);
        if (job.Notify(eNotifyItemFound, nReported + 1, apps.size(), &app) == eStateStop) {
            ++nReported;
            break;
        }
    }
    job.Notify(eNotifyTaskSuccess, nReported, apps.size());
}

// The apps can only be read from an unlocked device: a locked device asks until the user says
// go on with the device unlocked, or stop.
CSimAppManager::LockOutcome CSimAppManager::WaitForUnlock(CSimJob& job)
{
    if (!m_pDevice->needInputPassword())
        return eGoOn;
    const int nPollMs = m_pDevice->TimingMs("lockPollMs", kLockPollMs);
    while (true) {
        const int nAnswer = job.Notify(eNotifyDeviceLocked);
        if (nAnswer == eStateUnlockDeclined) {
            job.Notify(eNotifyTaskStopped);
            return eEnded;
        }
        if (nAnswer == eStateStop) {
            job.Notify(eNotifyTaskSuccess);
            return eEnded;
        }
        if (nAnswer == eStateUnlockConfirmed && !m_pDevice->needInputPassword())
            break;
        // A confirmation while the device is still locked starts a new question at once.
        const bool bWaited = nAnswer == eStateUnlockConfirmed || CSimJobSteps::PollPause(job, nPollMs);
        if (!bWaited || !m_pDevice->IsPresent()) {
            job.Notify(eNotifyTaskStopped);
            return eEnded;
        }
    }
    return eGoOn;
}

void CSimAppManager::RunUninstall(CSimJob& job, const std::string& strAppID)
{
    if (!CSimJobSteps::Advance(job, 0, m_pDevice->TimingMs("uninstallMs", kUninstallMs)))
        return;
    CScanAppInfo removed;
    bool bRemoved = false;
    const bool bSaved = m_pDevice->ModifyProfile(
        [&](CSimProfile& profile) { bRemoved = RemoveApp(profile, strAppID, &removed); });
    if (!bRemoved || !bSaved) {
        if (!bRemoved)
            qWarning("simulated device: no app %s", strAppID.c_str());
        job.Notify(eNotifyTaskStopped);
        return;
    }
    job.Notify(eNotifyTaskSuccess, 0, 0, &removed);
}
