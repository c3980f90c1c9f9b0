#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class CSkin;

namespace BRUIFramework
{

// The process-wide application information: the skin, the interface language, the product
// name and the start-up services of the frame library. Lives on the GUI thread. Every operation
// is static, so callers may reach it through GetInstance() or directly.
class BRApplicationInfo : public QObject
{
    Q_OBJECT

public:
    static BRApplicationInfo* GetInstance();

    // Crash reports are left to the system on this platform.
    static void InitCrashHandle();
    // Must run before the application object exists; the map may carry "ScaleFactor" (a number)
    // to force a scale factor.
    static void EnableHighDPISupport(const QMap<QString, QVariant>& mapOptions);
    // Loads the skin (bNormal false: the high-resolution picture set when there is one;
    // strSkinFolder: a skin folder of its own, empty for the bundle's) and, on the first call,
    // the translation of the current language, so windows built afterwards show it; once the
    // event loop runs, sends the start-up language-change event to the application's windows.
    // Returns false when the image folder does not exist.
    static bool InitSkin(bool bNormal, const QString& strSkinFolder);
    // Never null: a default skin is made on first use when InitSkin has not run.
    static CSkin* GetSkinObject();

    // The interface language chosen in the language dialog, "English" until one is chosen.
    static QString GetCurrentLanguage();
    static bool SetCurrentLanguage(const QString& strLanguage);
    // The language property list's full path.
    static QString LanguageFile();
    // Loads the translation of the current language from TranslationFolder() ("<language>.qm";
    // none: English) with Qt's own beside it ("qtbase_<locale>.qm", by the locale the program's
    // names) and tells every window once (one QEvent::LanguageChange each).
    static void ReloadLanguage();
    static QString TranslationFolder();

    static QString GetAppName();
    static void SetAppName(const QString& strName);
    static QString GetUserEmailInfo();
    static void SetUserEmailInfo(const QString& strEmail);
    // The product's one-line description shown in the title bar.
    static void SetInfo(const QString& strInfo);
    static QString GetInfo();

    // Opens the feedback page named by the application's "SupportURL" property (http or https
    // only); bWithDetails adds the product, version and language to the address.
    static bool StartFeedback(bool bWithDetails = false);

signals:
    void SignalInfoChanged(const QString& strInfo);

private:
    BRApplicationInfo();
    static void PostStartupLanguageChange();
    // True when Qt has announced the change already (installing or reloading the translator).
    static bool LoadTranslation();
    static void AnnounceLanguageChange();
};

} // namespace BRUIFramework
