/*
 * Starts the program, shows its one window and returns the event loop's result. The order matters:
 * process-wide settings come before the application object, the skin before the window, and the
 * run lock before the window too, so a refused copy never shows one. Nested blocks fix the order
 * of the end: the window is destroyed first, then the controller is shut down, then the
 * application object goes.
 */
#include <utility>

#include <QApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QMap>
#include <QRect>
#include <QScreen>
#include <QVariant>

#include "BRApplicationInfo.h"
#include "CommonTools.h"
#include "Controller.h"
#include "InitNormalSkin.h"
#include "LockSingtonRun.h"
#include "MainView.h"

namespace
{

// Locale codes and their languages; kept with the start-up for the translators.
const std::pair<const char*, const char*> kLocaleLanguages[] = {
    {"en_GB", "English"},    {"zh_CN", "Chinese"}, {"es_ES", "Spanish"},
    {"it_IT", "Italian"},    {"fr_FR", "French"},  {"ja_JP", "Japanese"},
    {"pt_PT", "Portuguese"}, {"nl_NL", "Dutch"},   {"de_DE", "German"},
};

constexpr const char kSupportUrl[] = "https://vorelpro.example/support/";
constexpr const char kHomeUrl[] = "https://vorelpro.example/";

} // namespace

int main(int argc, char** argv)
{
    Q_UNUSED(kLocaleLanguages);
    BRUIFramework::BRApplicationInfo::InitCrashHandle();
    // Qt reads its high-DPI settings when the application object is built, so this call has to
    // stay above it.
    BRUIFramework::BRApplicationInfo::EnableHighDPISupport(QMap<QString, QVariant>());
    int nExitCode = -1;
    {
        QApplication app(argc, argv);
        app.setProperty("SupportURL", kSupportUrl);
        app.setProperty("HomeURL", kHomeUrl);
        app.setProperty("QtRelativeImagePath", true);
        BRUIFramework::BRApplicationInfo::GetInstance()->InitSkin(true, QString());
        InitNormalSkin();
        qDebug() << "*** CommonTools::GetGSkinImagePath() ***" << CommonTools::GetGSkinImagePath();
        // Leaving here skips the window, the unlock and the controller's shutdown, and the process
        // returns -1.
        if (!gCheck.lock("Vorel Pro")) {
            // A running copy needs no word; any other reason is told.
            gCheck.TellFailure();
            return -1;
        }
        {
            // The inner block ends the window's life before Shutdown runs, while the application
            // object is still there for both.
            MainView window;
            if (QApplication::desktop()) {
                const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
                window.move((available.width() - window.width()) / 2,
                            (available.height() - window.height()) / 2);
            }
            window.show();
            nExitCode = app.exec();
            gCheck.unlock();
        }
        // The engine's threads end while the application object still exists.
        CController::GetInstance()->Shutdown();
    }
    return nExitCode;
}
