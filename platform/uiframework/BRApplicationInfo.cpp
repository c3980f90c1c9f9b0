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
#include "CPhraseTranslator.h"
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

// Qt's own translations ship beside the program's as "qtbase_<locale>.qm".
constexpr const char* kQtTranslationPrefix = "qtbase_";

// A translator that joins the application once it has content. Qt announces a language change
// itself when it installs a translator and whenever an installed one is reloaded (a failed load
// leaves it empty, that is English); so it is installed only once it has content, and reloaded
// in place after that.
class InstalledTranslator
{
public:
    // Owned by the application object.
    explicit InstalledTranslator(QTranslator* pTranslator) : m_pTranslator(pTranslator) {}

    // True when Qt has announced the change (the translator was installed or reloaded).
    bool Load(const QString& strName, const QString& strFolder)
    {
        const bool bLoaded = m_pTranslator->load(strName, strFolder);
        if (m_bInstalled) {
            return true;
        }
        if (bLoaded) {
            m_bInstalled = true;
            QCoreApplication::installTranslator(m_pTranslator);
        }
        return bLoaded;
    }
    QTranslator* Translator() const { return m_pTranslator; }

private:
    QTranslator* m_pTranslator;
    bool m_bInstalled = false;
};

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
    if (!QCoreApplication::instance()) {
        return false;
    }
    // The program's texts, and Qt's own (its dialogs and standard buttons) in the same language.
    static InstalledTranslator s_program(new CPhraseTranslator(QCoreApplication::instance()));
    static InstalledTranslator s_qt(new QTranslator(QCoreApplication::instance()));
    const bool bProgramAnnounced = s_program.Load(GetCurrentLanguage(), TranslationFolder());
    // The program's translation names its locale ("de_DE"); Qt's files are named by it. An empty
    // name empties Qt's translator too, for English.
    const QTranslator* pProgram = s_program.Translator();
    const QString strLocale = pProgram->isEmpty() ? QString() : pProgram->language();
    const bool bQtAnnounced =
        s_qt.Load(strLocale.isEmpty() ? QString() : QLatin1String(kQtTranslationPrefix) + strLocale,
                  TranslationFolder());
    return bProgramAnnounced || bQtAnnounced;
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
