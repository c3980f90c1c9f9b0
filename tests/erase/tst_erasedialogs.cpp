// The shared erase dialogs and pages: security level, tip, password, failure and finished pages.
#include <memory>

#include <sys/stat.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "BRStyleWidgetTitle.h"
#include "CDecodingCheckDig.h"
#include "CommonTools.h"
#include "CompleteEraseView.h"
#include "DemoDeviceProfile.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseAllDataProcessView.h"
#include "EraseAllDataView.h"
#include "EraseConfirmDriver.h"
#include "EraseTabPage.h"
#include "EraseTipDialog.h"
#include "FillDataProcessView.h"
#include "MainView.h"
#include "ModalAnswerer.h"
#include "OpenedUrlRecorder.h"
#include "SafeLevel.h"
#include "SafeLevelFile.h"
#include "SafeLevelSettingDialog.h"
#include "SkinPicture.h"
#include "ScopedScreenTimeScale.h"
#include "ScreenTimeScale.h"
#include "SettingsFile.h"
#include "TempBundle.h"

namespace
{

// Markers that stand in the data rows for states of the Level file that no content can express.
// PrepareLevel() turns them into real entries and LevelContent() turns entries back into markers,
// so before and after can be compared as plain byte arrays.
const QByteArray kMissing = "<missing>";
const QByteArray kUnreadable = "<unreadable>";
const QByteArray kFifo = "<fifo>";
const QByteArray kHuge = "<200 MB>";

// Puts the Level file into the row's state: missing, a folder (cannot be read or written), a FIFO
// nobody writes to, a sparse file of 200 MB, or the content.
bool PrepareLevel(TempBundle& bundle, const QByteArray& content)
{
    // Clears what an earlier row left, whether file, folder or FIFO. The result is not checked
    // because there may be nothing to remove.
    bundle.Remove("MacOS/Level");
    if (content == kMissing) {
        return true;
    }
    if (content == kUnreadable) {
        // A folder under the file's name makes every attempt to open it as a file fail, whatever
        // rights the user has.
        return bundle.MakeFolder("MacOS/Level");
    }
    if (content == kFifo) {
        // mkfifo() creates the entry without opening it, so nothing blocks here. A later open for
        // reading would wait for a writer that never comes.
        return mkfifo(QFile::encodeName(SafeLevelFile::Path()).constData(), 0600) == 0;
    }
    if (content == kHuge) {
        QFile file(SafeLevelFile::Path());
        // The content starts with "2", a valid Low level, and is then stretched to 209715200
        // bytes. A reader that looked only at the beginning would report Low, while the rows
        // expect Medium, so the size check itself is tested.
        return file.open(QIODevice::WriteOnly) && file.write("2") == 1 && file.resize(200 * 1024 * 1024);
    }
    return bundle.WriteFile("MacOS/Level", content);
}

// What stands under the name now; a FIFO or a huge file is told by its marker, never read.
QByteArray LevelContent()
{
    const QFileInfo info(SafeLevelFile::Path());
    struct stat entry;
    // The type is asked before any open, since opening a FIFO to read would hang the test. The
    // entry is filled only when stat() succeeds, so the order of the two conditions matters.
    if (stat(QFile::encodeName(info.filePath()).constData(), &entry) == 0 && S_ISFIFO(entry.st_mode)) {
        return kFifo;
    }
    // The limit is exclusive: a file of exactly kMaxSettingsFileBytes is still read and returned
    // as content.
    if (info.isFile() && info.size() > PlatformSystem::kMaxSettingsFileBytes) {
        return kHuge;
    }
    QFile file(info.filePath());
    // A folder is no file and ends here too, so a row prepared as kUnreadable is reported as
    // kMissing. The expectations of the tests follow that.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return kMissing;
    }
    // An existing empty file gives an empty array, which stays distinct from the kMissing marker.
    return file.readAll();
}

// Reads the level shown by the start page from the rich text of its link label.
QString LinkWord(EraseAllDataView& page)
{
    const QString strText = page.findChild<QLabel*>("label_level_link")->text();
    for (const char* pWord : {"High", "Medium", "Low"}) {
        // The word must stand directly between two tags, as in ">High<", so the same word
        // elsewhere in the sentence or inside a tag does not match.
        if (strText.contains(QString(">%1<").arg(pWord))) {
            return pWord;
        }
    }
    // With no known word the whole text is returned, so that the failing comparison prints what
    // the label really held.
    return strText;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table for the test of the same name. The tests share one bundle folder and several
// process-wide settings: the language, the skin path and the level in MainView. initTestCase()
// sets up the bundle once and cleanup() resets the language and level after every row. A test that
// changes anything else has to put it back itself.
class TestEraseDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void levelFile_readByStartPageAndDialog_data();
    void levelFile_readByStartPageAndDialog();
    void levelDialog_writesOnlyOnOk_data();
    void levelDialog_writesOnlyOnOk();
    void levelDialog_heightFollowsLanguage_data();
    void levelDialog_heightFollowsLanguage();
    void tipDialog_showsItsKind_data();
    void tipDialog_showsItsKind();
    void tipDialog_sizesFollowLanguage_data();
    void tipDialog_sizesFollowLanguage();
    void tipDialog_unlockTipChecksOnItsTimer();
    void tipDialog_escapeClosesThroughRejection_data();
    void tipDialog_escapeClosesThroughRejection();
    void tipDialog_linksOpenRegionalPage_data();
    void tipDialog_linksOpenRegionalPage();
    void failurePage_statesSetTitlePictureLinkAndFillLine_data();
    void failurePage_statesSetTitlePictureLinkAndFillLine();
    void failureAndFinishedPages_linksAndHome();
    void startTab_noteLinksToHelpTableAddress();
    void passwordDialog_keepsOpenOnEscapeAndEmptyPassword();
    void fillPages_showBulletsWholeAndTheFootOfTheOtherStages_data();
    void fillPages_showBulletsWholeAndTheFootOfTheOtherStages();

private:
    // Lives as long as the test object, so the files put there by initTestCase() serve all tests,
    // and a test that removes one affects those after it.
    TempBundle m_bundle;
    // Shortens the scaled screen times for all tests here. The unlock tip's test depends on this
    // factor, as it expects an interval of exactly 40 ms.
    ScopedScreenTimeScale m_timeScale{0.001};
};

// Runs once before the first test. If a check fails here, Qt Test skips the test functions, so
// they may rely on the bundle being complete.
void TestEraseDialogs::initTestCase()
{
    QVERIFY(m_bundle.IsValid());
    // The start tab's note takes its link address from this table, as its test shows by removing
    // the file.
    QVERIFY(m_bundle.CopyFile(SourceFile("Resources/Contents/Resources/language/main/English_URL.xml"),
                              "Resources/language/main/English_URL.xml"));
    QVERIFY(m_bundle.CopyFile(SourceFile("Resources/Contents/Resources/conf/linktable.key"),
                              "Resources/conf/linktable.key"));
    BRUIFramework::BRApplicationInfo::InitSkin(true, QString());
    CommonTools::SetGSkinImagePath(VOREL_SKIN_IMAGE_DIR);
}

// Runs after each data row, also when a check made the row return early. The resets stand here
// because a failed QVERIFY or QCOMPARE would jump over any placed at the end of a test.
void TestEraseDialogs::cleanup()
{
    BRUIFramework::BRApplicationInfo::SetCurrentLanguage("English");
    m_bundle.Remove("MacOS/Level");
    MainView::s_iSetLevel = eSafeLevelMedium;
}

// The two readers treat the same content differently, and the rows pin both. With "0\n" the start
// page accepts the digit and shows High with 2 passes, while the dialog takes only the exact text
// and falls back to button 1. An empty file is High for the start page and button 1 for the
// dialog.
void TestEraseDialogs::levelFile_readByStartPageAndDialog_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("startPage");    // what the erase-all start page shows
    QTest::addColumn<int>("passes");           // its fill-pass count
    QTest::addColumn<int>("dialog");           // the button the dialog selects
    QTest::addColumn<QByteArray>("afterward"); // the file after the start page read it
    // The start page creates the missing file with the default "1", which is why the last column
    // differs from the first.
    QTest::newRow("missing") << kMissing << "Medium" << 1 << 1 << QByteArray("1");
    QTest::newRow("0") << QByteArray("0") << "High" << 2 << 0 << QByteArray("0");
    QTest::newRow("0 and line end") << QByteArray("0\n") << "High" << 2 << 1 << QByteArray("0\n");
    QTest::newRow("2") << QByteArray("2") << "Low" << 0 << 2 << QByteArray("2");
    QTest::newRow("2 and line end") << QByteArray("2\n") << "Low" << 0 << 1 << QByteArray("2\n");
    QTest::newRow("7") << QByteArray("7") << "Medium" << 1 << 1 << QByteArray("7");
    QTest::newRow("empty") << QByteArray() << "High" << 2 << 1 << QByteArray();
    // The folder cannot be replaced by a default file, and LevelContent() reports it as missing.
    QTest::newRow("unreadable") << kUnreadable << "Medium" << 1 << 1 << kMissing;
    // Neither blocks the readers nor is read whole: the default level, the entry left as it was.
    QTest::newRow("fifo") << kFifo << "Medium" << 1 << 1 << kFifo;
    QTest::newRow("larger than a settings file") << kHuge << "Medium" << 1 << 1 << kHuge;
}

// Lets the dialog and then the start page read the same file. The dialog has to come first,
// because the start page writes "1" when the file is missing and the dialog would then no longer
// meet a missing file.
void TestEraseDialogs::levelFile_readByStartPageAndDialog()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, startPage);
    QFETCH(int, passes);
    QFETCH(int, dialog);
    QFETCH(QByteArray, afterward);
    QVERIFY(PrepareLevel(m_bundle, content));

    // The dialog reads the file and never creates it.
    {
        // The inner scope destroys the dialog before the file is looked at, so a write on
        // destruction would be noticed as well.
        SafeLevelSettingDialog levelDialog;
        QCOMPARE(levelDialog.getRadioButtonId(), dialog);
        QVERIFY(levelDialog.findChild<QRadioButton*>(QString("radioButton_%1").arg(dialog))->isChecked());
    }
    // Only the folder row needs translating, since LevelContent() has no marker of its own for a
    // folder.
    QCOMPARE(LevelContent(), content == kUnreadable ? kMissing : content);

    EraseAllDataView page;
    page.initView();
    QCOMPARE(LinkWord(page), startPage);
    QCOMPARE(page.m_nSafeLevel, passes);
    QCOMPARE(page.m_nRemainTimes, passes);
    QCOMPARE(LevelContent(), afterward);
    // Reading the file for display must not change the level in force. cleanup() sets it to Medium
    // after each row, so a change made by either reader would show here.
    QCOMPARE(MainView::s_iSetLevel, int(eSafeLevelMedium));
}

// Each row gives the state before, the answer, the state after and the announced level. For "high
// on ok replaces" the file "1\n" is replaced as a whole by "0", with no line end left over.
void TestEraseDialogs::levelDialog_writesOnlyOnOk_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("choice"); // -1: Cancel, -2: the title bar's close
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("announced"); // -1: no signal
    QTest::newRow("low on ok") << kMissing << int(eSafeLevelLow) << QByteArray("2") << int(eSafeLevelLow);
    QTest::newRow("high on ok replaces")
        << QByteArray("1\n") << int(eSafeLevelHigh) << QByteArray("0") << int(eSafeLevelHigh);
    QTest::newRow("ok unchanged writes again")
        << QByteArray("2") << int(eSafeLevelLow) << QByteArray("2") << int(eSafeLevelLow);
    QTest::newRow("cancel") << QByteArray("2") << -1 << QByteArray("2") << -1;
    QTest::newRow("title bar") << kMissing << -2 << kMissing << -1;
    // OK cannot store the level here, so nothing is announced and, as the test checks, the level
    // in force stays as it was.
    QTest::newRow("unwritable") << kUnreadable << int(eSafeLevelLow) << kMissing << -1;
    QTest::newRow("fifo, not blocked on") << kFifo << int(eSafeLevelLow) << kFifo << -1;
}

// Answers the dialog in each way and checks that file, level in force and signal change together
// or not at all.
void TestEraseDialogs::levelDialog_writesOnlyOnOk()
{
    QFETCH(QByteArray, before);
    QFETCH(int, choice);
    QFETCH(QByteArray, after);
    QFETCH(int, announced);
    QVERIFY(PrepareLevel(m_bundle, before));
    // No row chooses 7, so finding it afterwards proves that the dialog did not touch the level in
    // force.
    MainView::s_iSetLevel = 7;

    SafeLevelSettingDialog levelDialog;
    QSignalSpy announcements(&levelDialog, &SafeLevelSettingDialog::onSettingLevel);
    int nStoredAtSignal = -1;
    QByteArray fileAtSignal;
    // The lambda runs inside the emit, as sender and receiver live in one thread. It therefore
    // records what was already stored at the moment of the announcement, which a check after
    // exec() could not tell.
    connect(&levelDialog, &SafeLevelSettingDialog::onSettingLevel, this, [&](int) {
        nStoredAtSignal = MainView::s_iSetLevel;
        fileAtSignal = LevelContent();
    });
    ModalAnswerer answerer;
    // The answer has to be arranged before exec(), which does not return until the dialog is
    // closed.
    answerer.Run([choice](QWidget* pDialog) {
        if (choice >= 0) {
            EraseConfirmDriver::AnswerLevelDialog(pDialog, choice);
        } else if (choice == -1) {
            pDialog->findChild<QPushButton*>("pushButton_cancel")->click();
        } else {
            ModalAnswerer::CloseWithTitleBar(pDialog);
        }
    });
    levelDialog.exec();
    // Nothing pending means the arranged answer really ran, and the dialog did not close for
    // another reason.
    QCOMPARE(answerer.PendingAnswers(), 0);
    QVERIFY(!levelDialog.isVisible());
    QCOMPARE(LevelContent(), after);
    // A negative value marks the rows without a signal. They end here, because first() below needs
    // a recorded one.
    if (announced < 0) {
        QCOMPARE(announcements.count(), 0);
        QCOMPARE(MainView::s_iSetLevel, 7);
        return;
    }
    QCOMPARE(announcements.count(), 1);
    QCOMPARE(announcements.first().at(0).toInt(), announced);
    // File and level in force are stored before the announcement.
    QCOMPARE(nStoredAtSignal, announced);
    QCOMPARE(fileAtSignal, after);
    QCOMPARE(MainView::s_iSetLevel, announced);
}

// The expected heights of the level dialog for five languages; the width is the same for all.
void TestEraseDialogs::levelDialog_heightFollowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QTest::newRow("English") << "English" << 408;
    QTest::newRow("German") << "German" << 450;
    QTest::newRow("Japanese") << "Japanese" << 450;
    QTest::newRow("French") << "French" << 470;
    QTest::newRow("Spanish") << "Spanish" << 470;
}

// The language is set before the dialog is built, since the size is read right after construction
// without showing it. Equal minimum and maximum mean that the user cannot resize it.
void TestEraseDialogs::levelDialog_heightFollowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, height);
    QVERIFY(BRUIFramework::BRApplicationInfo::SetCurrentLanguage(language));
    SafeLevelSettingDialog levelDialog;
    QCOMPARE(levelDialog.minimumSize(), QSize(652, height));
    QCOMPARE(levelDialog.maximumSize(), QSize(652, height));
}

// The digits in visibleLinks are places in the test's pLinks array counted from one: "1" is
// label_link_findmyiphone alone, "123" all three, and an empty text none. "both" in the button
// column stands for both buttons.
void TestEraseDialogs::tipDialog_showsItsKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("visibleLinks"); // the link labels shown, by their form texts' numbers
    QTest::addColumn<QString>("button");
    QTest::newRow("encryption")
        << int(eDialogEncryptTip) << "Notice"
        << "Your backup files had been password-encrypted. Please remove your encryption "
           "from iTunes and try it again."
        << "1"
        << "pushButton_tryAgain";
    QTest::newRow("find my iphone") << int(eDialogFindMyiPhoneTip) << "Information"
                                    << "Please disable \"Find My iPhone\" on your device before you continue."
                                    << "123"
                                    << "pushButton_tryAgain";
    QTest::newRow("unlock")
        << int(eDialogUnlockTip) << "Information"
        << "You must enter your password to unlock your device before continuing with Brintor "
           "Vorel Pro."
        << ""
        << "pushButton_continue";
    // A kind outside the three known ones hides nothing: all links and both buttons stay visible.
    QTest::newRow("unknown kind") << 5 << "Brintor Vorel Pro"
                                  << "text"
                                  << "123"
                                  << "both";
}

// Checks the look of each kind first and then how it closes.
void TestEraseDialogs::tipDialog_showsItsKind()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, visibleLinks);
    QFETCH(QString, button);
    EraseTipDialog tip(static_cast<DialogType>(kind));
    // The cast lets the row with kind 5 reach the constructor although no named value belongs to
    // it.
    tip.show();
    QCOMPARE(tip.findChild<BRStyleWidgetTitle*>()->text(), title);
    QCOMPARE(tip.findChild<QLabel*>("label_text")->text(), text);
    const char* pLinks[] = {"label_link_findmyiphone", "label_link_encrypt", "label_link_howtoclose"};
    for (int i = 0; i < 3; ++i) {
        // isVisible() is true only while the window itself is shown, hence the show() above. For i
        // = 0 the digit looked for is "1".
        QCOMPARE(tip.findChild<QLabel*>(pLinks[i])->isVisible(),
                 visibleLinks.contains(QString::number(i + 1)));
    }
    for (const char* pButton : {"pushButton_continue", "pushButton_tryAgain"}) {
        QCOMPARE(tip.findChild<QPushButton*>(pButton)->isVisible(), button == "both" || button == pButton);
    }
    // Only the unlock tip owns a timer, so the other kinds must not have one at all, not merely a
    // stopped one.
    QCOMPARE(tip.findChild<QTimer*>("checkTimer") != nullptr, kind == eDialogUnlockTip);

    // Either button closes it with the result 0 and announces the close.
    tip.hide();
    // The spy starts after hide(), so it counts only the close that follows from the button.
    QSignalSpy closed(&tip, &EraseTipDialog::onCloseDialog);
    ModalAnswerer answerer;
    answerer.Run([](QWidget* pDialog) {
        for (auto* pButton : pDialog->findChildren<QPushButton*>()) {
            // The visibility test picks the button that belongs to this kind, and the name prefix
            // leaves out buttons named otherwise. One click is enough, as it ends exec().
            if (pButton->isVisible() && pButton->objectName().startsWith("pushButton_")) {
                pButton->click();
                return;
            }
        }
    });
    QCOMPARE(tip.exec(), 0);
    QCOMPARE(closed.count(), 1);
}

// French is the only row that also fixes the height of the last link.
void TestEraseDialogs::tipDialog_sizesFollowLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("lastLinkHeight"); // 0: not fixed
    QTest::newRow("English") << "English" << 30 << 0;
    QTest::newRow("French") << "French" << 50 << 55;
    QTest::newRow("Dutch") << "Dutch" << 50 << 0;
    QTest::newRow("Portuguese") << "Portuguese" << 50 << 0;
}

void TestEraseDialogs::tipDialog_sizesFollowLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, textHeight);
    QFETCH(int, lastLinkHeight);
    QVERIFY(BRUIFramework::BRApplicationInfo::SetCurrentLanguage(language));
    EraseTipDialog tip(eDialogFindMyiPhoneTip);
    auto* pText = tip.findChild<QLabel*>("label_text");
    QCOMPARE(pText->minimumHeight(), textHeight);
    QCOMPARE(pText->maximumHeight(), textHeight);
    auto* pLastLink = tip.findChild<QLabel*>("label_link_howtoclose");
    // QWIDGETSIZE_MAX is Qt's default maximum, so a 0 in the row means that no limit was set.
    QCOMPARE(pLastLink->maximumHeight(), lastLinkHeight ? lastLinkHeight : QWIDGETSIZE_MAX);
    QVERIFY(pLastLink->wordWrap());
}

// The timer runs from construction on, not from the first show, so the checks are counted before
// the tip is ever visible.
void TestEraseDialogs::tipDialog_unlockTipChecksOnItsTimer()
{
    EraseTipDialog tip(eDialogUnlockTip);
    QTimer* pTimer = tip.findChild<QTimer*>("checkTimer");
    QVERIFY(pTimer);
    QVERIFY(pTimer->isActive());
    // A single-shot timer would check once and then never notice a later change.
    QVERIFY(!pTimer->isSingleShot());
    QCOMPARE(pTimer->interval(), ScreenTimeScale::Ms(EraseTipDialog::kCheckIntervalMs));
    // The line above ties the interval to the constant and the scale; this one pins the resulting
    // number, so a change of either is noticed.
    QCOMPARE(pTimer->interval(), 40);
    QSignalSpy checks(&tip, &EraseTipDialog::onCheckTimer);
    // It keeps checking while hidden and after a close, and the tip can be shown again.
    QTRY_VERIFY(checks.count() >= 2);
    tip.show();
    tip.close();
    QVERIFY(!tip.isVisible());
    // Taken after the close, so any growth comes from a timer that still runs while the tip is
    // closed. QTRY_VERIFY keeps the event loop going, which the timer needs to fire.
    const int nChecks = checks.count();
    QTRY_VERIFY(checks.count() > nChecks);
    tip.show();
    QVERIFY(tip.isVisible());
}

// Covers both ways of showing a tip: run with exec(), and merely shown while the caller goes on.
void TestEraseDialogs::tipDialog_escapeClosesThroughRejection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("modal");
    QTest::newRow("find my iphone, modal") << int(eDialogFindMyiPhoneTip) << true;
    QTest::newRow("unlock notice, shown") << int(eDialogUnlockTip) << false;
}

// Escape gives the same result 0 as a button, so the result cannot tell them apart. The signal
// can: a button announces the close once, Escape not at all.
void TestEraseDialogs::tipDialog_escapeClosesThroughRejection()
{
    QFETCH(int, kind);
    QFETCH(bool, modal);
    EraseTipDialog tip(static_cast<DialogType>(kind));
    for (auto* pButton : tip.findChildren<QPushButton*>()) {
        // A button with the focus would answer the space bar, so none may take it.
        QCOMPARE(pButton->focusPolicy(), Qt::NoFocus);
    }
    QSignalSpy closed(&tip, &EraseTipDialog::onCloseDialog);
    if (modal) {
        ModalAnswerer answerer;
        answerer.PressEscape();
        QCOMPARE(tip.exec(), 0);
        // Closed by that Escape, not by the answerer's clean-up of a box left open.
        QCOMPARE(answerer.Boxes().size(), 1);
        QCOMPARE(answerer.UnexpectedBoxes(), 0);
    } else {
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        tip.activateWindow();
        // activateWindow() only asks the window system, which may refuse or answer late. Setting
        // Qt's own active window does not wait for that.
        QApplication::setActiveWindow(&tip);
        ModalAnswerer::Escape(&tip);
        QVERIFY(!tip.isVisible());
        // Shown again by the next locked report, and Escape works again.
        tip.show();
        ModalAnswerer::Escape(&tip);
        QVERIFY(!tip.isVisible());
    }
    // Covers the modal run as well as both closes of the shown tip.
    QCOMPARE(closed.count(), 0);
}

// The address depends on language and label together, and the rows are samples of it. The Dutch
// row expects the same host as the English ones, while Japanese, German, Chinese, French and
// Italian have a host of their own.
void TestEraseDialogs::tipDialog_linksOpenRegionalPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("url");
    QTest::newRow("english turn off") << "English"
                                      << "label_link_findmyiphone"
                                      << "https://vorelpro.example/articles/turn-off-find-my-iphone.html";
    QTest::newRow("english popup") << "English"
                                   << "label_link_encrypt"
                                   << "https://vorelpro.example/vorel-pro/support.html#faq2";
    QTest::newRow("english passcode") << "English"
                                      << "label_link_howtoclose"
                                      << "https://vorelpro.example/latchfree/";
    QTest::newRow("japanese turn off") << "Japanese"
                                       << "label_link_findmyiphone"
                                       << "https://jp.vorelpro.example/vorel-pro/support.html#faq1";
    QTest::newRow("german popup") << "German"
                                  << "label_link_encrypt"
                                  << "https://de.vorelpro.example/vorel-pro/support.html#faq1";
    QTest::newRow("chinese popup") << "Chinese"
                                   << "label_link_encrypt"
                                   << "https://cn.vorelpro.example/vorel-pro/support.html";
    QTest::newRow("traditional passcode") << "ChineseTW"
                                          << "label_link_howtoclose"
                                          << "https://tw.vorelpro.example/latchfree/";
    QTest::newRow("dutch turn off") << "Dutch"
                                    << "label_link_findmyiphone"
                                    << "https://vorelpro.example/vorel-pro/support.html#faq2";
    QTest::newRow("french popup") << "French"
                                  << "label_link_encrypt"
                                  << "https://fr.vorelpro.example/vorel-pro/support.html#faq2";
    QTest::newRow("italian turn off") << "Italian"
                                      << "label_link_findmyiphone"
                                      << "https://it.vorelpro.example/vorel-pro/support.html#faq1";
}

// Activates a link of the tip by raising the label's signal directly, without needing the place of
// the link on the screen.
void TestEraseDialogs::tipDialog_linksOpenRegionalPage()
{
    QFETCH(QString, language);
    QFETCH(QString, label);
    QFETCH(QString, url);
    QVERIFY(BRUIFramework::BRApplicationInfo::SetCurrentLanguage(language));
    EraseTipDialog tip(eDialogFindMyiPhoneTip);
    // Has to exist before the link is activated, as it collects the addresses that are opened.
    OpenedUrlRecorder urls;
    // The link's own target does not count, whatever it names.
    QVERIFY(QMetaObject::invokeMethod(tip.findChild<QLabel*>(label), "linkActivated",
                                      Q_ARG(QString, "javascript:alert(1)")));
    // Comparing the whole list also proves that exactly one address was opened.
    QCOMPARE(urls.Urls(), QList<QUrl>{QUrl(url)});
}

// The withFill column tells whether a fill was chosen, and erased whether the erase had already
// ended. Only when no fill was chosen and the erase ended is nothing left undone, as in the last
// row.
void TestEraseDialogs::failurePage_statesSetTitlePictureLinkAndFillLine_data()
{
    QTest::addColumn<int>("state"); // -1 as built
    QTest::addColumn<bool>("withFill");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("linkShown");
    QTest::addColumn<bool>("erased"); // the erase ended: only the filling is left undone
    QTest::newRow("as built") << -1 << true << "Operation error" << true << false;
    QTest::newRow("erase failed") << 0 << false << "Operation error" << true << false;
    // A failed fill leaves the run unfinished: no "Completed", and the erase is not listed as undone.
    QTest::newRow("fill failed") << 1 << true << "Operation error" << true << true;
    QTest::newRow("erase stopped") << 2 << true << "Operation stopped by user" << false << false;
    QTest::newRow("fill stopped") << 3 << true << "Operation stopped by user" << false << true;
    QTest::newRow("fill stopped, no fill chosen")
        << 3 << false << "Operation stopped by user" << false << true;
}

// Puts a fresh page into one state and checks title, link, both pictures and the list of what is
// left undone.
void TestEraseDialogs::failurePage_statesSetTitlePictureLinkAndFillLine()
{
    QFETCH(int, state);
    QFETCH(bool, withFill);
    QFETCH(QString, title);
    QFETCH(bool, linkShown);
    QFETCH(bool, erased);
    EraseAllDataFailureView page;
    switch (state) {
    case -1:
        break;
    case 0:
        page.initEraseFailureView(withFill);
        break;
    case 1:
        page.initFillFailureView(withFill);
        break;
    case 2:
        page.initEraseStopView(withFill);
        break;
    case 3:
        page.initFillStopView(withFill);
        break;
    default:
        QFAIL("no such state");
    }
    QCOMPARE(page.findChild<QLabel*>("label_title")->text(), title);
    // The page is never shown, so isVisible() would be false for every label. isHidden() tells
    // whether the label itself was hidden, which works without showing the page.
    QCOMPARE(!page.findChild<QLabel*>("label_link")->isHidden(), linkShown);
    // The first picture belongs to the erase and turns to success once it ended. The second
    // belongs to the filling and shows failure in every state.
    QVERIFY(ShowsSkinPicture(page.findChild<QLabel*>("label_image1"),
                             erased ? "data_deletion_success.png" : "data_deletion_failed.png"));
    QVERIFY(ShowsSkinPicture(page.findChild<QLabel*>("label_image2"), "data_erasure_failed.png"));
    // What is left undone: the erase while it did not end, the filling when one was chosen.
    QCOMPARE(!page.findChild<QLabel*>("label_warnning3")->isHidden(), withFill);
    QCOMPARE(!page.findChild<QLabel*>("label_5")->isHidden(), !erased);
    // Hidden only when both lines under it are hidden. With withFill false and erased true nothing
    // is undone; with withFill false and erased false the erase still is.
    QCOMPARE(!page.findChild<QLabel*>("label_3")->isHidden(), withFill || !erased);
    // A failure state after a stopped one keeps the link hidden.
    page.initEraseStopView(true);
    // Both calls act on the page already used by the row, so this also checks that the stop state
    // hides the link whatever state came before.
    page.initEraseFailureView(true);
    QVERIFY(page.findChild<QLabel*>("label_link")->isHidden());
    // A device that left is named in the title.
    page.ShowDeviceLost();
    QCOMPARE(page.findChild<QLabel*>("label_title")->text(), QString("The device was disconnected"));
}

// One recorder collects the addresses of both pages, so the list at the end also fixes the order
// in which they were opened.
void TestEraseDialogs::failureAndFinishedPages_linksAndHome()
{
    OpenedUrlRecorder urls;
    EraseAllDataFailureView failure;
    QSignalSpy home(&failure, &EraseAllDataFailureView::SignalSwitchPage);
    failure.findChild<QPushButton*>("pushButton_home")->click();
    QCOMPARE(home.count(), 1);
    // The home button asks for page 0, as the done button of the finished page does.
    QCOMPARE(home.first().at(0).toInt(), 0);
    // The passed target must be ignored: the recorded list at the end begins with the support
    // page, not with this file address.
    QVERIFY(QMetaObject::invokeMethod(failure.findChild<QLabel*>("label_link"), "linkActivated",
                                      Q_ARG(QString, "file:///etc/passwd")));

    EraseAllDataFinishedView finished;
    finished.setLabelText("Selected files have been erased thoroughly.");
    // Shown so that the isVisible() checks on the two share buttons say something; in a window not
    // shown they would pass for any button.
    finished.show();
    QCOMPARE(finished.findChild<QLabel*>("label_row1")->text(),
             QString("Selected files have been erased thoroughly."));
    QCOMPARE(finished.findChild<QLabel*>("labelNoteText")->text(),
             QString("Please set up your device to access it."));
    QVERIFY(!finished.findChild<QPushButton*>("pushButton_facebookShare")->isVisible());
    QVERIFY(!finished.findChild<QPushButton*>("m_googleBtn")->isVisible());
    QSignalSpy done(&finished, &EraseAllDataFinishedView::SignalSwitchPage);
    finished.findChild<QPushButton*>("pushButton_done")->click();
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).toInt(), 0);
    finished.findChild<QPushButton*>("m_facebookBtn")->click();
    finished.findChild<QPushButton*>("m_twitterBtn")->click();
    QCOMPARE(urls.Urls(), (QList<QUrl>{QUrl("https://vorelpro.example/support/technical-questions.html"),
                                       QUrl("https://vorelpro.example/share/facebook"),
                                       QUrl("https://vorelpro.example/share/twitter")}));
}

// The note opens its link itself, so the test compares the address written in its text with the
// one the tip opens.
void TestEraseDialogs::startTab_noteLinksToHelpTableAddress()
{
    EraseTabPage page(nullptr, eEraseAllDataModel);
    page.initView("Erase", "Erase All Data ",
                  "Erase all data permanently and keep your private data completely gone.");
    QLabel* pNote = page.findChild<QLabel*>("labelNoteText");
    // With this set the label opens the address directly and does not emit linkActivated, so the
    // address must be right in the text itself.
    QVERIFY(pNote->openExternalLinks());
    // The note's link and the tip's "How do I turn off" link lead to one page.
    EraseTipDialog tip(eDialogFindMyiPhoneTip);
    OpenedUrlRecorder urls;
    QVERIFY(QMetaObject::invokeMethod(tip.findChild<QLabel*>("label_link_findmyiphone"), "linkActivated",
                                      Q_ARG(QString, QString())));
    // Checked before first() is used, which needs a list that is not empty.
    QCOMPARE(urls.Urls().size(), 1);
    // The spaces around the equals sign are part of the text searched for, so a change in how the
    // note writes its link has to be followed here.
    QVERIFY2(pNote->text().contains("href = \"" + urls.Urls().first().toString() + "\""),
             qPrintable(pNote->text()));
    QCOMPARE(page.findChild<QPushButton*>("pushButton_scan")->text(), QString("Erase"));
    QCOMPARE(page.findChild<QLabel*>("label_title")->text(), QString("Erase All Data "));
    QVERIFY(page.findChild<QLabel*>("labelHint")->isHidden());

    // A table whose address is no web link leaves the target empty.
    QVERIFY(m_bundle.Remove("Resources/language/main/English_URL.xml"));
    // Built after the table file was removed, so the address cannot be found. The link is still
    // written, with nothing between its quotes.
    EraseTabPage bare(nullptr, eEraseAllDataModel);
    bare.initView("Erase", "t", "d");
    QVERIFY(bare.findChild<QLabel*>("labelNoteText")->text().contains("href = \"\""));
    // Put back because initTestCase() runs only once and the bundle is shared with the tests that
    // follow.
    QVERIFY(m_bundle.CopyFile(SourceFile("Resources/Contents/Resources/language/main/English_URL.xml"),
                              "Resources/language/main/English_URL.xml"));
}

// Escape on a QDialog normally rejects and closes it. This dialog has to stay open then, and also
// when the password is empty; the title bar closes it.
void TestEraseDialogs::passwordDialog_keepsOpenOnEscapeAndEmptyPassword()
{
    CDecodingCheckDig dialog;
    dialog.show();
    auto* pEdit = dialog.findChild<QLineEdit*>("lineEdit");
    QCOMPARE(pEdit->echoMode(), QLineEdit::Password);
    QTest::keyClick(pEdit, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());

    // Return with an empty field: the warning, and the dialog stays.
    ModalAnswerer answerer;
    // Arranged before the key is sent, since the warning may hold up the key press until it is
    // answered.
    answerer.ClickButton(eMsgBoxOk);
    QTest::keyClick(pEdit, Qt::Key_Return);
    QTRY_COMPARE(answerer.Boxes().size(), 1);
    // Waits until the box was answered too, not only seen, before the dialog under it is checked.
    QTRY_COMPARE(answerer.PendingAnswers(), 0);
    QCOMPARE(answerer.Boxes().first().strText, QString("Password can not be empty!"));
    QCOMPARE(answerer.Boxes().first().strTitle, QString("warning"));
    QVERIFY(dialog.isVisible());

    // The title bar's close ends a run with 0.
    QVERIFY(ModalAnswerer::CloseWithTitleBar(&dialog));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

// Both fill pages go through the same checks; the flag only chooses which one is built.
void TestEraseDialogs::fillPages_showBulletsWholeAndTheFootOfTheOtherStages_data()
{
    QTest::addColumn<bool>("eraseAll");
    QTest::newRow("erase all") << true;
    QTest::newRow("selective") << false;
}

// Gives the pages an oversized bullet picture and checks that it is scaled down whole, then
// compares the foot note with that of another stage.
void TestEraseDialogs::fillPages_showBulletsWholeAndTheFootOfTheOtherStages()
{
    QFETCH(bool, eraseAll);
    // A bullet picture larger than its 20 x 18 place, as the skin draws it.
    QImage bullet(48, 48, QImage::Format_ARGB32);
    bullet.fill(Qt::red);
    QByteArray png;
    // Encodes the picture in memory, so that the bundle can write it like any other content.
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && bullet.save(&buffer, "PNG"));
    QVERIFY(m_bundle.WriteFile("Resources/skin/PictureNormal/tip_erase.png", png));
    // The skin path is process-wide, so the old value is kept and set again as soon as the page is
    // built.
    const QString strPrevious = CommonTools::GetGSkinImagePath();
    CommonTools::SetGSkinImagePath(m_bundle.PathOf("Resources/skin/PictureNormal") + "/");
    // The page has no parent, so the unique_ptr deletes it. The cast gives both branches of the
    // choice one common type.
    std::unique_ptr<QWidget> pPage(eraseAll ? static_cast<QWidget*>(new FillDataProcessView)
                                            : new CompleteEraseView(eEraseDeletedDataModel));
    CommonTools::SetGSkinImagePath(strPrevious);
    for (const char* pName : {"label_image1", "label_image2"}) {
        QLabel* pBullet = pPage->findChild<QLabel*>(pName);
        // ReturnByValue selects the overload that returns a copy, which is null when the label has
        // no picture. The name hides the QImage of the outer scope inside this loop.
        const QPixmap bullet = pBullet->pixmap(Qt::ReturnByValue);
        QVERIFY(!bullet.isNull());
        QCOMPARE(bullet.size(), QSize(18, 18));
        // A label limited to less than 18 in either direction would cut the picture off although
        // its pixmap has the right size.
        QVERIFY(pBullet->maximumSize().width() >= 18 && pBullet->maximumSize().height() >= 18);
    }
    // Built after the skin path was set back, so it does not depend on the bundle's picture.
    EraseAllDataProcessView otherStage;
    QCOMPARE(pPage->findChild<QLabel*>("labelNoteText")->font(),
             otherStage.findChild<QLabel*>("labelNoteText")->font());
}

// Expands to main(), which creates the application object the widgets need and runs the tests. The
// moc output is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestEraseDialogs)
#include "tst_erasedialogs.moc"
