// The frame stand-in: the frame window, application information, languages and the skin.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "BRApplicationInfo.h"
#include "BRCoreWindow.h"
#include "CPhraseTranslator.h"
#include "CSkin.h"
#include "NestedXml.h"
#include "OpenedUrlRecorder.h"
#include "PListParser.h"
#include "PListSerializer.h"

using BRUIFramework::BRApplicationInfo;

namespace
{

// A main window as the shell builds it: the commands the title-bar menu reaches by name.
class CRecordingWindow : public BRCoreWindow
{
    Q_OBJECT

public:
    // The null parent makes this a top-level window, and 13 is the same flag value the plain
    // windows in the other tests get, so their title bars can be compared.
    CRecordingWindow() : BRCoreWindow(nullptr, 13) {}

    // Holds slot names in the order they ran, so one comparison covers both which commands arrived
    // and their sequence.
    QStringList m_calls;
    int m_nLanguageChanges = 0;

protected:
    // Counts the event first and then hands it on. Dropping the base call would keep BRCoreWindow
    // from seeing its own change events.
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::LanguageChange) {
            ++m_nLanguageChanges;
        }
        BRCoreWindow::changeEvent(e);
    }

private slots:
    // These must stay slots of a Q_OBJECT class, because a lookup by name goes through the
    // meta-object, which ignores that they are private. Renaming one still compiles but breaks the
    // match at run time. Each slot only records its name, so SlotClose leaves the window open.
    void SlotLanguage() { m_calls << "SlotLanguage"; }
    void SlotLevelSetting() { m_calls << "SlotLevelSetting"; }
    void SlotClose() { m_calls << "SlotClose"; }
};

// Delivers queued work in five rounds, because handling one event may post another. The rounds are
// bounded and do not wait, so a timer that is not yet due stays pending.
void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A file that cannot be opened and a list whose root is no dictionary both give an empty map, so a
// failed read shows up in the callers as missing keys.
QVariantMap ReadPList(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? PListParser::parsePList(&file).toMap() : QVariantMap();
}

} // namespace

// Qt Test runs the private slots in the order declared here, whatever the order of their bodies,
// and a slot ending in _data supplies the rows for the test of the same name. The tests share one
// process: the skin, the language file, the application properties and the environment outlive a
// single test, so a test that changes them has to mind the ones after it.
class TstUiFramework : public QObject
{
    Q_OBJECT

private slots:
    void startup_deliversOneLanguageChangeAfterTheWindowExists();
    void languageChange_reloadsTheTranslationOnce();
    void titleWidget_holdsTheNamedPartsTheShellEdits();
    void titleMenu_reachesTheWindowsCommandsByName();
    void titleMenu_withoutCommandsHidesThemAndExitCloses();
    void titleBar_dragMovesTheWindow();
    void resizeable_falseFixesTheSize();
    void backupPath_keptAcrossInstances();
    void backupPath_defaultsToAFolderUnderDocuments();
    void backupPath_refusesTheBackupCache_data();
    void backupPath_refusesTheBackupCache();
    void backupPath_storedInsideTheCacheFallsBackToDefault();
    void language_keptInThePropertyList();
    void phrases_joinOnlyWhereTheTranslationMarksNoBreak_data();
    void phrases_joinOnlyWhereTheTranslationMarksNoBreak();
    void language_fileNestedTooDeeplyGivesTheDefault();
    void fontsAndColours_coverEveryNumberTheScreensUse();
    void feedback_opensOnlyWebAddresses_data();
    void feedback_opensOnlyWebAddresses();
    void highDpiSupport_laysFormFontsOutAt72PerInchUnlessSet();
};

// Runs first: the start-up event is armed once per process by InitSkin.
void TstUiFramework::startup_deliversOneLanguageChangeAfterTheWindowExists()
{
    // The expected path is the cleaned form: cleanPath() folds "bin/../Resources" into "Resources"
    // and drops a trailing slash, which is why one is added back in the comparison.
    const QString strImages = QCoreApplication::applicationDirPath() + "/../Resources/skin/PictureNormal";
    QVERIFY(QDir().mkpath(strImages));
    QVERIFY(BRApplicationInfo::GetInstance()->InitSkin(true, QString()));
    QCOMPARE(BRApplicationInfo::GetSkinObject()->GetImagePath(), QDir::cleanPath(strImages) + '/');

    // The window is created after InitSkin and still has to get the event, so delivery must wait
    // for the event loop in Settle().
    CRecordingWindow window;
    window.show();
    Settle();
    QCOMPARE(window.m_nLanguageChanges, 1);

    // Loading the skin again does not announce another start.
    BRApplicationInfo::InitSkin(true, QString());
    Settle();
    QCOMPARE(window.m_nLanguageChanges, 1);

    // A language chosen in the dialog reaches every window once.
    window.SlotLanguageChange();
    Settle();
    QCOMPARE(window.m_nLanguageChanges, 2);
}

void TstUiFramework::languageChange_reloadsTheTranslationOnce()
{
    // Checked first so that a missing translation file fails here and not later as a puzzling text
    // mismatch.
    QVERIFY(QFileInfo::exists(BRApplicationInfo::TranslationFolder() + "/German.qm"));
    CRecordingWindow window;
    window.show();
    Settle();
    // Counts from here are relative, so the test does not depend on whether a start-up event also
    // reached this window.
    const int nBefore = window.m_nLanguageChanges;
    // The pointer is kept through all the changes below, so a language change has to retext this
    // same action. Rebuilding the menu would leave the pointer dangling.
    QAction* pAction = window.GetTitleMenu()->findChild<QAction*>("action_language");
    QCOMPARE(pAction->text(), QString("Language"));

    // Creates the settings folder here so the write does not rely on another test having made it.
    QVERIFY(QDir().mkpath(QFileInfo(BRApplicationInfo::LanguageFile()).absolutePath()));
    QVERIFY(BRApplicationInfo::SetCurrentLanguage("German"));
    window.SlotLanguageChange();
    Settle();
    QCOMPARE(window.m_nLanguageChanges, nBefore + 1);
    QCOMPARE(pAction->text(), QString("Sprache"));

    // A language without a translation falls back to the English texts.
    QVERIFY(BRApplicationInfo::SetCurrentLanguage("English"));
    window.SlotLanguageChange();
    Settle();
    QCOMPARE(window.m_nLanguageChanges, nBefore + 2);
    QCOMPARE(pAction->text(), QString("Language"));
    // Going back to German after the fallback shows that a translation can be loaded again, not
    // just the first time.
    QVERIFY(BRApplicationInfo::SetCurrentLanguage("German"));
    window.SlotLanguageChange();
    Settle();
    QCOMPARE(window.m_nLanguageChanges, nBefore + 3);
    QCOMPARE(pAction->text(), QString("Sprache"));
    // Returns the running process to English and then deletes the stored choice, so later tests
    // start with no language file.
    QVERIFY(BRApplicationInfo::SetCurrentLanguage("English"));
    window.SlotLanguageChange();
    Settle();
    QFile::remove(BRApplicationInfo::LanguageFile());
}

void TstUiFramework::titleWidget_holdsTheNamedPartsTheShellEdits()
{
    CRecordingWindow window;
    QWidget* pTitle = window.GetTitleWidget();
    QVERIFY(pTitle);
    // findChild() searches all levels by type and object name, so these names and types are what
    // callers depend on, while the nesting may change.
    QLabel* pLogo = pTitle->findChild<QLabel*>("label_logo");
    auto* pLeft = pTitle->findChild<QHBoxLayout*>("title_hlayout1");
    auto* pRight = pTitle->findChild<QHBoxLayout*>("title_hlayout2");
    QVERIFY(pLogo);
    QVERIFY(pLeft);
    QVERIFY(pRight);

    // The shell's edits, in its order; each index must already exist in the layout.
    const int nLeft = pLeft->count();
    const int nRight = pRight->count();
    QVERIFY(nRight >= 2);
    // With three items A B C, the edits give: A B gap C, then a gap at the end, then one at the
    // front, and last the message at index 2, so gap A message B gap C gap. That is 3 + 4 = 7
    // items; setSpacing() only changes the distance between items and adds none.
    pRight->insertSpacing(2, 10);
    pRight->setSpacing(2);
    pRight->addSpacing(-7);
    pRight->insertSpacing(0, 4);
    QVERIFY(nLeft >= 4);
    // With exactly four items this appends at index 4; with more it pushes the old fifth item
    // along. The logo at index 0 stays put either way.
    pLeft->insertSpacing(4, 6);
    // The title widget is the parent and therefore deletes this widget.
    auto* pMessage = new QWidget(pTitle);
    QVERIFY(pRight->count() > 2);
    pRight->insertWidget(2, pMessage);

    QCOMPARE(pLeft->count(), nLeft + 1);
    QVERIFY(pLeft->itemAt(4)->spacerItem());
    QCOMPARE(pLeft->itemAt(0)->widget(), pLogo);
    QCOMPARE(pRight->count(), nRight + 4);
    QVERIFY(pRight->itemAt(0)->spacerItem());
    QCOMPARE(pRight->itemAt(2)->widget(), pMessage);
    QVERIFY(pRight->itemAt(pRight->count() - 1)->spacerItem());
}

void TstUiFramework::titleMenu_reachesTheWindowsCommandsByName()
{
    CRecordingWindow window;
    window.show();
    QMenu* pMenu = window.GetTitleMenu();
    QVERIFY(pMenu);
    for (const char* pName : {"action_language", "action_level", "action_exit"}) {
        QAction* pAction = pMenu->findChild<QAction*>(pName);
        QVERIFY2(pAction, pName);
        QVERIFY(!pAction->text().isEmpty());
        pAction->trigger();
    }
    // The commands run after the menu has closed.
    QVERIFY(window.m_calls.isEmpty());
    // trigger() emits at once, so the empty list above means the calls were queued. Running the
    // loop now delivers them in the order they were triggered.
    Settle();
    QCOMPARE(window.m_calls, QStringList({"SlotLanguage", "SlotLevelSetting", "SlotClose"}));
    // The recording SlotClose does not close anything, so a visible window shows that the exit
    // action calls the command instead of closing the window itself.
    QVERIFY(window.isVisible());
}

void TstUiFramework::titleMenu_withoutCommandsHidesThemAndExitCloses()
{
    // A plain BRCoreWindow has none of the slots that CRecordingWindow adds, which is the case
    // under test.
    BRCoreWindow window(nullptr, 13);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* pMenuButton = window.GetTitleWidget()->findChild<QPushButton*>("btnMenu");
    QVERIFY(pMenuButton && pMenuButton->isVisible());
    // The entries are checked after the button has opened the menu. click() has to return while
    // the menu is open, since the test itself closes it below.
    pMenuButton->click();
    QMenu* pMenu = window.GetTitleMenu();
    QVERIFY(!pMenu->findChild<QAction*>("action_language")->isVisible());
    QVERIFY(!pMenu->findChild<QAction*>("action_level")->isVisible());
    pMenu->close();
    // No event loop runs between this call and the check, so without a command the window must be
    // hidden before trigger() returns.
    pMenu->findChild<QAction*>("action_exit")->trigger();
    QVERIFY(!window.isVisible());
}

void TstUiFramework::titleBar_dragMovesTheWindow()
{
    BRCoreWindow window(nullptr, 13);
    window.resize(400, 300);
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* pTitle = window.GetTitleWidget();
    // A fixed size of 400 by 42 puts the press at (200, 20) inside the title bar whatever the
    // layout chose.
    pTitle->setGeometry(0, 0, 400, 42);
    const QPoint start = window.pos();
    // The global position is worked out at the moment of sending, so it follows the window once it
    // has moved. sendEvent() delivers straight to the title widget, skipping the search for a
    // child under the pointer.
    auto send = [pTitle](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, pTitle->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(pTitle, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(200, 20), Qt::LeftButton, Qt::LeftButton);
    // The pointer goes from (200, 20) to (250, 50), which is the offset (50, 30) expected below. A
    // move event names no button of its own; the held one is in the buttons argument.
    send(QEvent::MouseMove, QPoint(250, 50), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.pos(), start + QPoint(50, 30));
    send(QEvent::MouseButtonRelease, QPoint(250, 50), Qt::LeftButton, Qt::NoButton);
    // Moving without a held button after the release leaves the window where it is.
    const QPoint dropped = window.pos();
    // The position was read after the release, so only this move is judged. The button state is
    // empty, as for a pointer merely passing over.
    send(QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
    QCOMPARE(window.pos(), dropped);
}

void TstUiFramework::resizeable_falseFixesTheSize()
{
    BRCoreWindow window(nullptr, 13);
    window.resize(640, 480);
    // The size is set before this call because fixing it takes the current 640 by 480 as both
    // minimum and maximum.
    window.SetResizeable(false);
    QVERIFY(!window.IsResizeable());
    QCOMPARE(window.minimumSize(), QSize(640, 480));
    QCOMPARE(window.maximumSize(), QSize(640, 480));
    // Flags 13 give a menu, minimise and close button and no maximise button.
    QWidget* pTitle = window.GetTitleWidget();
    // The window is never shown here, so isVisible() would be false for every button.
    // isVisibleTo() tells whether the button would appear once the window does.
    QVERIFY(!pTitle->findChild<QPushButton*>("btnMax")->isVisibleTo(&window));
    QVERIFY(pTitle->findChild<QPushButton*>("btnClose")->isVisibleTo(&window));
    QVERIFY(pTitle->findChild<QPushButton*>("btnMin")->isVisibleTo(&window));
    window.SetResizeable(true);
    // QWIDGETSIZE_MAX is Qt's value for no upper limit, so the earlier maximum must be lifted and
    // not merely enlarged.
    QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TstUiFramework::backupPath_keptAcrossInstances()
{
    QTemporaryDir dir;
    const QString strSettings = dir.filePath("skin.ini");
    const QString strChosen = dir.filePath("exports") + '/';
    {
        // The inner scope destroys the first object before the second is built, so the second can
        // only get the path from the settings file.
        CSkin first(strSettings);
        QVERIFY(first.SetBackupPath(strChosen));
        QCOMPARE(first.GetBackupPath(), strChosen);
    }
    CSkin second(strSettings);
    QCOMPARE(second.GetBackupPath(), strChosen);

    // The library's own file under the user's config folder by default.
    QVERIFY(CSkin::DefaultSettingsFile().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/'));
}

void TstUiFramework::backupPath_defaultsToAFolderUnderDocuments()
{
    QTemporaryDir dir;
    CSkin skin(dir.filePath("skin.ini"));
    const QString strPath = skin.GetBackupPath();
    // absolutePath() drops the last part, so this holds only for a folder directly under
    // Documents, returned without a trailing slash.
    QCOMPARE(QFileInfo(strPath).absolutePath(),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The folder must already exist and not just be named, since callers write into it.
    QVERIFY(QFileInfo(strPath).isDir());
    QVERIFY(QFileInfo(strPath).isWritable());
    QVERIFY(!CSkin::IsInsideBackupCache(strPath));
}

void TstUiFramework::backupPath_refusesTheBackupCache_data()
{
    QTest::addColumn<QString>("path");
    const QString strHomeCache = QDir::homePath() + "/Brintor_backup_cache";
    QTest::newRow("the cache") << CSkin::BackupCacheFolder();
    QTest::newRow("inside the cache") << CSkin::BackupCacheFolder() + "/exports/";
    QTest::newRow("the cache under home") << strHomeCache + "/";
    // Compared as text this path does not start with the cache folder; only after "x/.." is folded
    // away does it read as a folder inside it. The folder x need not exist.
    QTest::newRow("dotted way into the cache") << QDir::homePath() + "/x/../Brintor_backup_cache/a";
    // Nothing here creates "sub", so the link has to be resolved although the last part of the
    // path does not exist.
    QTest::newRow("link into the cache") << QDir::homePath() + "/cache-link/sub";
    QTest::newRow("empty") << QString();
    QTest::newRow("relative") << QString("exports");
}

void TstUiFramework::backupPath_refusesTheBackupCache()
{
    QFETCH(QString, path);
    const QString strHomeCache = QDir::homePath() + "/Brintor_backup_cache";
    QVERIFY(QDir().mkpath(strHomeCache));
    // The test runs once per row and QFile::link() fails when the name is taken, so the link of
    // the previous row goes first. Removing a link leaves its target alone.
    QFile::remove(QDir::homePath() + "/cache-link");
    QVERIFY(QFile::link(strHomeCache, QDir::homePath() + "/cache-link"));

    QTemporaryDir dir;
    CSkin skin(dir.filePath("skin.ini"));
    const QString strKept = dir.filePath("kept") + '/';
    // A good path is stored first, so that a refused one can be seen to leave the old value in
    // place and not clear it.
    QVERIFY(skin.SetBackupPath(strKept));
    QVERIFY(!skin.SetBackupPath(path));
    QCOMPARE(skin.GetBackupPath(), strKept);
}

void TstUiFramework::backupPath_storedInsideTheCacheFallsBackToDefault()
{
    QTemporaryDir dir;
    const QString strSettings = dir.filePath("skin.ini");
    {
        // Written through QSettings directly to get past the check in SetBackupPath(). The end of
        // the scope flushes the file before CSkin opens it.
        QSettings settings(strSettings, QSettings::IniFormat);
        settings.setValue("Backup/Path", CSkin::BackupCacheFolder() + "/old");
    }
    CSkin skin(strSettings);
    QCOMPARE(skin.GetBackupPath(), skin.GetDefaultBackupPath());
}

void TstUiFramework::language_keptInThePropertyList()
{
    const QString strFile = BRApplicationInfo::LanguageFile();
    QCOMPARE(strFile, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          "/com.Brintor.Vorel Pro.language.plist");
    QFile::remove(strFile);
    QCOMPARE(BRApplicationInfo::GetCurrentLanguage(), QString("English"));
    QVERIFY(QDir().mkpath(QFileInfo(strFile).absolutePath()));

    // Another key of the file survives a change of language.
    QVERIFY(
        PListSerializer::WriteRecordPList(QVariantMap{{"CurrentLanguage", ""}, {"Other", "kept"}}, strFile));
    // An empty entry counts as no choice, just like a missing file.
    QCOMPARE(BRApplicationInfo::GetCurrentLanguage(), QString("English"));
    QVERIFY(BRApplicationInfo::SetCurrentLanguage("German"));
    // Read with the parser and not through GetCurrentLanguage(), because the second key has to be
    // seen as well.
    const QVariantMap stored = ReadPList(strFile);
    QCOMPARE(stored.value("CurrentLanguage").toString(), QString("German"));
    QCOMPARE(stored.value("Other").toString(), QString("kept"));
    QCOMPARE(BRApplicationInfo::GetCurrentLanguage(), QString("German"));

    // What the language dialog writes is what the library reads.
    QVERIFY(PListSerializer::WriteLanguageToPList(QVariantMap{{"CurrentLanguage", "French"}}));
    // WriteLanguageToPList() is given no path, so this also shows that writer and reader agree on
    // the file.
    QCOMPARE(BRApplicationInfo::GetCurrentLanguage(), QString("French"));
    QFile::remove(strFile);
}

void TstUiFramework::language_fileNestedTooDeeplyGivesTheDefault()
{
    // Such a file once crashed every start; it now reads as no choice and is replaced on change.
    const QString strFile = BRApplicationInfo::LanguageFile();
    QVERIFY(QDir().mkpath(QFileInfo(strFile).absolutePath()));
    QFile file(strFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The language entry stands before the 50000 nested arrays. Getting English below therefore
    // means the file was refused as a whole, not read up to the deep part.
    file.write(NestedXml("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CurrentLanguage</key>"
                         "<string>German</string><key>deep</key>",
                         50000, "<array>", "", "</array>", "</dict></plist>"));
    file.close();
    QCOMPARE(BRApplicationInfo::GetCurrentLanguage(), QString("English"));
    QVERIFY(BRApplicationInfo::SetCurrentLanguage("French"));
    // The whole map is compared: nothing of the refused file is carried over, whereas a readable
    // file keeps its other keys.
    QCOMPARE(ReadPList(strFile), (QVariantMap{{"CurrentLanguage", "French"}}));
    QFile::remove(strFile);
}

void TstUiFramework::fontsAndColours_coverEveryNumberTheScreensUse()
{
    CSkin* pSkin = BRApplicationInfo::GetSkinObject();
    QVERIFY(pSkin);
    QCOMPARE(BRApplicationInfo::GetInstance()->GetSkinObject(), pSkin);
    // Starting at zero also requires pixel sizes: pixelSize() is -1 for a font set in points,
    // which would fail the first comparison.
    int nPreviousSize = 0;
    // Titles are larger than page text, page text larger than body text, body than small text.
    for (int nStyle : {4, 8, 12, 46, 54}) {
        const int nSize = pSkin->GetFontStyle(nStyle).pixelSize();
        QVERIFY2(nSize > nPreviousSize, qPrintable(QString::number(nStyle)));
        nPreviousSize = nSize;
    }
    for (int nStyle : {0, 1, 6, 7, 8}) {
        // QColor is invalid when it cannot make sense of the text, so each of these numbers has to
        // yield a real colour.
        QVERIFY(QColor(pSkin->GetColorStyle(nStyle)).isValid());
    }
    // White button text on the blue message-box buttons; readable dark text in lists.
    QCOMPARE(QColor(pSkin->GetColorStyle(CSkin::eColorButtonText)), QColor(Qt::white));
    // Lightness runs from 0 to 255, so below 128 is the darker half.
    QVERIFY(QColor(pSkin->GetColorStyle(CSkin::eColorText)).lightness() < 128);
    // A number without a style of its own gives the body font.
    QCOMPARE(pSkin->GetFontStyle(999), pSkin->GetFontStyle(CSkin::eFontBody));
    QVERIFY(QFileInfo(pSkin->GetTempFilePath()).isDir());
    QVERIFY(pSkin->GetTempFilePath().endsWith('/'));
}

// An empty expected address means the call must refuse and open nothing.
void TstUiFramework::feedback_opensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("withDetails");
    QTest::addColumn<QString>("expected");
    QTest::newRow("web page") << "https://example.invalid/support" << false
                              << "https://example.invalid/support";
    // The address already has a query, so the details are added with "&" and not with a second
    // "?".
    QTest::newRow("with details") << "http://example.invalid/f?a=1" << true
                                  << "http://example.invalid/f?a=1&product=Vorel Pro&language=English";
    QTest::newRow("local file") << "file:///etc/passwd" << false << "";
    QTest::newRow("other scheme") << "javascript:alert(1)" << false << "";
    QTest::newRow("none") << "" << false << "";
}

void TstUiFramework::feedback_opensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, withDetails);
    QFETCH(QString, expected);
    // With no language file the current language is English, which the row with details expects in
    // its address.
    QFile::remove(BRApplicationInfo::LanguageFile());
    // The refused schemes are listed too, so that opening one of them would be recorded and fail
    // the count.
    OpenedUrlRecorder recorder(QStringList{"http", "https", "file", "javascript"});
    qApp->setProperty("SupportURL", address);
    QCOMPARE(BRApplicationInfo::StartFeedback(withDetails), !expected.isEmpty());
    // The count is checked before the first entry is read, because first() needs a non-empty list.
    QCOMPARE(recorder.Urls().size(), expected.isEmpty() ? 0 : 1);
    if (!expected.isEmpty()) {
        QCOMPARE(recorder.Urls().first().toString(), expected);
    }
}

void TstUiFramework::highDpiSupport_laysFormFontsOutAt72PerInchUnlessSet()
{
    const QByteArray saved = qgetenv("QT_FONT_DPI");
    qunsetenv("QT_FONT_DPI");
    BRUIFramework::BRApplicationInfo::EnableHighDPISupport(QMap<QString, QVariant>());
    // At 72 dots per inch a point equals a pixel, so a 9-point form font is laid out 9 pixels
    // high.
    QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("72"));
    qputenv("QT_FONT_DPI", "120");
    BRUIFramework::BRApplicationInfo::EnableHighDPISupport(QMap<QString, QVariant>());
    // A value already in the environment wins over the default.
    QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("120"));
    // qgetenv() gives a null array for an unset variable and an empty one for an empty value, so
    // isNull() restores either state exactly.
    if (saved.isNull())
        qunsetenv("QT_FONT_DPI");
    else
        qputenv("QT_FONT_DPI", saved);
}

// Creates the QApplication and runs the tests. The definitions that follow it still count, since
// the class already declares them.
QTEST_MAIN(TstUiFramework)
void TstUiFramework::phrases_joinOnlyWhereTheTranslationMarksNoBreak_data()
{
    // "|" stands for a break mark (U+200B), "+" for a joiner (U+2060).
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("shown");
    QTest::newRow("latin text unchanged") << "Erase %1 files <b>now</b>"
                                          << "Erase %1 files <b>now</b>";
    // Joiners go between neighbouring characters, including before the closing question mark, but
    // none is put beside the existing mark, which stays the one place to break.
    QTest::newRow("phrases joined inside, marks kept") << "消去|しますか？"
                                                       << "消+去|し+ま+す+か+？";
    // The letters of "iOS" are not joined, and no joiner is put next to the blank or the line
    // break.
    QTest::newRow("a blank and a line break are marks") << "iOS 設定\n完了"
                                                        << "iOS 設+定\n完+了";
    // "%1" is treated as one character with a joiner on each side. "%12" must not be split after
    // the first digit and gets no joiner because a mark precedes it.
    QTest::newRow("place markers stay whole") << "可释放%1空间|%12"
                                              << "可+释+放+%1+空+间|%12";
    // A tag is passed over: the joiner between the last character in the tag and the entity comes
    // after "</font>". The entity "&amp;" itself counts as one character, and nothing precedes the
    // first character, so none follows the opening tag.
    QTest::newRow("tags and entities stay whole") << "<font color='%1'>消去</font>&amp;完了"
                                                  << "<font color='%1'>消+去</font>+&amp;+完+了";
    // The first character takes two UTF-16 units in a QString; a joiner between them would break
    // it into two invalid halves.
    QTest::newRow("a surrogate pair is one character")
        << QString::fromUtf8("𠀋消") << QString::fromUtf8("𠀋+消");
}

void TstUiFramework::phrases_joinOnlyWhereTheTranslationMarksNoBreak()
{
    QFETCH(QString, translation);
    QFETCH(QString, shown);
    const auto marked = [](QString strText) {
        return strText.replace('|', CPhraseTranslator::kBreak).replace('+', CPhraseTranslator::kJoiner);
    };
    const QString strJoined = CPhraseTranslator::JoinPhrases(marked(translation));
    QCOMPARE(strJoined, marked(shown));
    // The word as typed compares without the marks.
    QCOMPARE(CPhraseTranslator::Unmarked(strJoined), QString(translation).remove('|'));
}

#include "tst_uiframework.moc"
