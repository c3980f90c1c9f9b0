#include "BRApplicationInfo.h"

#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

#include "CLanguageSetting.h"
#include "CSkin.h"

namespace BRUIFramework
{

namespace
{

constexpr const char* kDefaultAppName = "Vorel Pro";
constexpr const char* kSupportUrlProperty = "SupportURL";

// Process-wide state of the library, created on first use on the GUI thread.
struct AppState
{
    std::unique_ptr<CSkin> pSkin;
    QString strAppName = QString::fromLatin1(kDefaultAppName);
    QString strUserEmail;
    QString strInfo;
    bool bStartupEventArmed = false;
};

AppState& State()
{
    static AppState s_state;
    return s_state;
}

QString ProgramFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

} // namespace

BRApplicationInfo::BRApplicationInfo() = default;

BRApplicationInfo* BRApplicationInfo::GetInstance()
{
    static BRApplicationInfo* s_pInstance = new BRApplicationInfo;
    return s_pInstance;
}

void BRApplicationInfo::InitCrashHandle() {}

void BRApplicationInfo::EnableHighDPISupport(const QMap<QString, QVariant>& mapOptions)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // The forms give their fonts in points laid out at 72 per inch; at the desktop's usual 96
    // they come out a third larger and their texts no longer fit.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI")) {
        qputenv("QT_FONT_DPI", "72");
    }
    bool bOk = false;
    const double dScale = mapOptions.value("ScaleFactor").toDouble(&bOk);
    if (bOk && dScale > 0.0) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(dScale));
    }
}

bool BRApplicationInfo::InitSkin(bool bNormal, const QString& strSkinFolder)
{
    const QString strBase =
        strSkinFolder.isEmpty() ? ProgramFolder() + "/../Resources/skin/" : strSkinFolder + '/';
    // The high-resolution set is used when asked for and shipped; the normal set otherwise.
    const QString strHigh = QDir::cleanPath(strBase + "PictureHigh");
    const QString strImages =
        !bNormal && QFileInfo(strHigh).isDir() ? strHigh : QDir::cleanPath(strBase + "PictureNormal");
    GetSkinObject()->SetImagePath(strImages);
    PostStartupLanguageChange();
    return QFileInfo(strImages).isDir();
}

CSkin* BRApplicationInfo::GetSkinObject()
{
    AppState& state = State();
    if (!state.pSkin) {
        state.pSkin = std::make_unique<CSkin>();
        state.pSkin->SetImagePath(ProgramFolder() + "/../Resources/skin/PictureNormal");
    }
    return state.pSkin.get();
}

QString BRApplicationInfo::GetCurrentLanguage()
{
    return CLanguageSetting::Read();
}

bool BRApplicationInfo::SetCurrentLanguage(const QString& strLanguage)
{
    return CLanguageSetting::Write(strLanguage);
}

QString BRApplicationInfo::LanguageFile()
{
    return CLanguageSetting::FilePath();
}

bool BRApplicationInfo::LoadTranslation()
{
    static QTranslator* s_pTranslator = nullptr;
    static bool s_bInstalled = false;
    if (!QCoreApplication::instance()) {
        return false;
    }
    if (!s_pTranslator) {
        s_pTranslator = new QTranslator(QCoreApplication::instance());
    }
    // Qt announces a language change itself when it installs a translator and whenever an
    // installed one is reloaded (a failed load leaves it empty, that is English). So the
    // translator is installed only once it has content, and reloaded in place after that.
    const bool bLoaded = s_pTranslator->load(GetCurrentLanguage(), TranslationFolder());
    if (s_bInstalled) {
        return true;
    }
    if (bLoaded) {
        s_bInstalled = true;
        QCoreApplication::installTranslator(s_pTranslator);
    }
    return bLoaded;
}

void BRApplicationInfo::ReloadLanguage()
{
    if (!LoadTranslation()) {
        AnnounceLanguageChange();
    }
}

QString BRApplicationInfo::TranslationFolder()
{
    return QDir::cleanPath(ProgramFolder() + "/../Resources/language/qm");
}

QString BRApplicationInfo::GetAppName()
{
    return State().strAppName;
}

void BRApplicationInfo::SetAppName(const QString& strName)
{
    State().strAppName = strName;
}

QString BRApplicationInfo::GetUserEmailInfo()
{
    return State().strUserEmail;
}

void BRApplicationInfo::SetUserEmailInfo(const QString& strEmail)
{
    State().strUserEmail = strEmail;
}

void BRApplicationInfo::SetInfo(const QString& strInfo)
{
    State().strInfo = strInfo;
    emit GetInstance()->SignalInfoChanged(strInfo);
}

QString BRApplicationInfo::GetInfo()
{
    return State().strInfo;
}

bool BRApplicationInfo::StartFeedback(bool bWithDetails)
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    QUrl url(pApp ? pApp->property(kSupportUrlProperty).toString() : QString());
    const QString strScheme = url.scheme().toLower();
    if (!url.isValid() || (strScheme != "http" && strScheme != "https")) {
        return false;
    }
    if (bWithDetails) {
        QUrlQuery query(url);
        query.addQueryItem("product", GetAppName());
        if (!QCoreApplication::applicationVersion().isEmpty()) {
            query.addQueryItem("version", QCoreApplication::applicationVersion());
        }
        query.addQueryItem("language", GetCurrentLanguage());
        url.setQuery(query);
    }
    return QDesktopServices::openUrl(url);
}

void BRApplicationInfo::PostStartupLanguageChange()
{
    AppState& state = State();
    if (state.bStartupEventArmed || !QCoreApplication::instance()) {
        return;
    }
    state.bStartupEventArmed = true;
    // The windows built next take their texts from the translation, so it is in place first.
    LoadTranslation();
    // Runs once the event loop turns, when the main window exists: the shell counts this first
    // language change of the run as the start-up one.
    QTimer::singleShot(0, QCoreApplication::instance(), &BRApplicationInfo::AnnounceLanguageChange);
}

void BRApplicationInfo::AnnounceLanguageChange()
{
    // Sent to each window itself: through the application object every window would get it
    // twice, once as a widget and once through its native window.
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(pWindow, &event);
    }
}

} // namespace BRUIFramework
