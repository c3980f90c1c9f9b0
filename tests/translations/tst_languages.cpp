// The program in every language the language dialog offers: started in it, the main window, the
// modules' start tabs, a scan result, a message box and the language dialog show that language's
// texts, every caption fits its widget, and the dialog restarts the program into the next language.
// Each language runs in a program of its own, as a real start does; the first run here starts
// them one after the other, passing the language the dialog chose on to the next.
#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QXmlStreamReader>
#include <QtTest>

#include "BRApplicationInfo.h"
#include "BRCustomNOButton.h"
#include "BREraseDeletedFilesModel.h"
#include "BRMessageBox.h"
#include "BRScanResultView.h"
#include "BRTabControlWidget.h"
#include "MainView.h"
#include "MainWindowFixture.h"
#include "MixedProfile.h"
#include "ModalAnswerer.h"
#include "ModelIndex.h"
#include "ScopedScreenTimeScale.h"
#include "WaitUntil.h"

namespace
{

const char kLanguageVariable[] = "VOREL_TEST_LANGUAGE";
const char kNextLanguageVariable[] = "VOREL_TEST_NEXT_LANGUAGE";
constexpr int kRunTimeoutMs = 5 * 60 * 1000;
constexpr int kScanTimeoutMs = 20000;
constexpr int kModuleCount = 5;

// The keys of language.ini in the order the runs pass them on.
const char* const kLanguages[] = {"English",  "Chinese",    "Spanish", "Italian", "French",
                                  "Japanese", "Portuguese", "Dutch",   "German"};

// A text the program shows: its translation context and English source.
struct SourceText
{
    const char* pContext;
    const char* pSource;
};

} // namespace

Q_DECLARE_METATYPE(QList<SourceText>)

namespace
{

// The finished translations of one language's source file, by context and source text.
QMap<QPair<QString, QString>, QString> ReadTranslations(const QString& strLanguage)
{
    QMap<QPair<QString, QString>, QString> map;
    QFile file(QStringLiteral(VOREL_TRANSLATION_SOURCES) + "/" + strLanguage + ".ts");
    if (!file.open(QIODevice::ReadOnly)) {
        return map;
    }
    QXmlStreamReader xml(&file);
    QString strContext;
    QString strSource;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            strContext = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            strSource = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool bFinished = xml.attributes().value("type").isEmpty();
            const QString strText = xml.readElementText();
            if (bFinished) {
                map.insert({strContext, strSource}, strText);
            }
        }
    }
    return map;
}

// The widget and its children that are visible.
QList<QWidget*> VisibleWidgets(QWidget* pRoot)
{
    QList<QWidget*> widgets = pRoot->findChildren<QWidget*>();
    widgets.prepend(pRoot);
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                                 [](const QWidget* pWidget) { return !pWidget->isVisible(); }),
                  widgets.end());
    return widgets;
}

// Every text a visible label or button of the widget shows.
QStringList ShownTexts(QWidget* pRoot)
{
    QStringList texts;
    for (QWidget* pWidget : VisibleWidgets(pRoot)) {
        if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
            texts << pLabel->text();
        } else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
            texts << pButton->text();
        }
    }
    return texts;
}

int WidestLine(const QFontMetrics& metrics, const QString& strText)
{
    int nWidest = 0;
    for (const QString& strLine : strText.split('\n')) {
        nWidest = qMax(nWidest, metrics.horizontalAdvance(strLine));
    }
    return nWidest;
}

// The room a push button leaves its caption, as its style draws it.
QRect CaptionRoom(QPushButton* pButton)
{
    QStyleOptionButton option;
    option.initFrom(pButton);
    option.text = pButton->text();
    option.features = pButton->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    QRect room = pButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, pButton);
    if (!pButton->icon().isNull()) {
        room.setLeft(room.left() + pButton->iconSize().width() + 4);
    }
    return room;
}

// Why the widget's text does not fit it; empty when it fits or shows no text.
QString Overflow(QWidget* pWidget)
{
    const QString strWhere =
        QString("%1 \"%2\"").arg(pWidget->metaObject()->className(), pWidget->objectName());
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
        if (pLabel->text().trimmed().isEmpty()) {
            return QString();
        }
        const QRect room = pLabel->contentsRect();
        if (pLabel->wordWrap()) {
            const int nNeeded = pLabel->heightForWidth(pLabel->width());
            return nNeeded > pLabel->height() ? QString("%1 needs %2 px height, has %3: %4")
                                                    .arg(strWhere)
                                                    .arg(nNeeded)
                                                    .arg(pLabel->height())
                                                    .arg(pLabel->text())
                                              : QString();
        }
        const QSize hint = pLabel->sizeHint();
        return hint.width() > pLabel->width() ? QString("%1 needs %2 px, has %3: %4")
                                                    .arg(strWhere)
                                                    .arg(hint.width())
                                                    .arg(room.width())
                                                    .arg(pLabel->text())
                                              : QString();
    }
    if (auto* pBox = qobject_cast<QCheckBox*>(pWidget)) {
        if (pBox->text().isEmpty()) {
            return QString();
        }
        const int nNeeded = pBox->sizeHint().width();
        return nNeeded > pBox->width() ? QString("%1 needs %2 px, has %3: %4")
                                             .arg(strWhere)
                                             .arg(nNeeded)
                                             .arg(pBox->width())
                                             .arg(pBox->text())
                                       : QString();
    }
    auto* pCustom = qobject_cast<BRCustomNOButton*>(pWidget);
    if (pCustom && pCustom->DrawsStateImage() && !pCustom->text().trimmed().isEmpty()) {
        // Drawn into its caption rectangle, clipped to it, wrapped where its flags say so.
        const QRect room = pCustom->GetCustomButtonTextPos() & pCustom->rect();
        const QFontMetrics metrics(pCustom->font());
        const QString& strText = pCustom->text();
        QRect needed(room.topLeft(),
                     QSize(WidestLine(metrics, strText), (strText.count('\n') + 1) * metrics.height()));
        const int nFlags = int(pCustom->GetCustomButtonTextAlignment());
        if (nFlags & Qt::TextWordWrap) {
            const QRect open(room.left(), room.top(), room.width(), 1 << 20);
            needed = metrics.boundingRect(
                open, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, strText);
        }
        return room.contains(needed) ? QString()
                                     : QString("%1 needs %2 by %3 px, has %4 by %5: %6")
                                           .arg(strWhere)
                                           .arg(needed.width())
                                           .arg(needed.height())
                                           .arg(room.width())
                                           .arg(room.height())
                                           .arg(pCustom->text());
    }
    if (auto* pButton = qobject_cast<QPushButton*>(pWidget)) {
        if (pButton->text().trimmed().isEmpty()) {
            return QString();
        }
        const QFontMetrics metrics(pButton->font());
        const QRect room = CaptionRoom(pButton);
        const int nNeeded = WidestLine(metrics, pButton->text());
        const int nLines = pButton->text().count('\n') + 1;
        if (nNeeded > room.width() || nLines * metrics.height() > room.height()) {
            return QString("%1 needs %2 px by %3 lines, has %4 by %5 px: %6")
                .arg(strWhere)
                .arg(nNeeded)
                .arg(nLines)
                .arg(room.width())
                .arg(room.height())
                .arg(pButton->text());
        }
    }
    return QString();
}

// Every visible label, button and tab caption of the widget whose text is wider than its place.
QStringList Overflows(QWidget* pRoot)
{
    QStringList problems;
    for (QWidget* pWidget : VisibleWidgets(pRoot)) {
        if (pWidget->width() > 0) {
            const QString strProblem = Overflow(pWidget);
            if (!strProblem.isEmpty()) {
                problems << strProblem;
            }
        }
    }
    return problems;
}

} // namespace

// One run of the program in the language the first run chose for it.
class TstLanguageRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startUp_showsTheStoredLanguage();
    void pages_showTheLanguagesTextsAndFitThem_data();
    void pages_showTheLanguagesTextsAndFitThem();
    void scanResultAndItsQuestion_showTheLanguagesTextsAndFitThem();
    void languageDialog_showsTheLanguageAndRestartsIntoTheNext();

private:
    // The text the program shows for the source in this run's language.
    QString Shown(const SourceText& text) const;
    // Names each sample the widget does not show and each text that does not fit.
    QStringList Check(QWidget* pRoot, const QList<SourceText>& samples) const;
    // A module's first page, the one its tab opens.
    QWidget* StartTab(int nModule) const { return m_fixture.StackOf(nModule)->widget(0); }

    MainWindowFixture m_fixture;
    QString m_strLanguage = qEnvironmentVariable(kLanguageVariable);
    QString m_strNext = qEnvironmentVariable(kNextLanguageVariable);
    QMap<QPair<QString, QString>, QString> m_mapTranslations;
    ModalAnswerer* m_pAnswerer = nullptr;
};

void TstLanguageRun::initTestCase()
{
    // The language the previous run chose through the dialog (none yet for the first).
    QCOMPARE(BRUIFramework::BRApplicationInfo::GetCurrentLanguage(), m_strLanguage);
    if (m_strLanguage != "English") {
        m_mapTranslations = ReadTranslations(m_strLanguage);
        QVERIFY2(!m_mapTranslations.isEmpty(), qPrintable("no translations of " + m_strLanguage));
    }
    TempBundle& bundle = m_fixture.Bundle();
    QVERIFY(bundle.IsValid());
    const QDir compiled(QStringLiteral(VOREL_TRANSLATIONS_BUILT));
    for (const QString& strFile : compiled.entryList({"*.qm"}, QDir::Files)) {
        QVERIFY(bundle.CopyFile(compiled.filePath(strFile), "Resources/language/qm/" + strFile));
    }
    m_fixture.SetLanguage(m_strLanguage);
    QVERIFY(m_fixture.SetUp());
    m_pAnswerer = m_fixture.BeginTest(0);
    QVERIFY(m_fixture.PlugAndConnect(QJsonDocument(MixedProfile::Json("LANGUAGE-RUN")).toJson()));
}

void TstLanguageRun::cleanupTestCase()
{
    m_fixture.EndTest();
    m_fixture.TearDown();
}

QString TstLanguageRun::Shown(const SourceText& text) const
{
    if (m_strLanguage == "English") {
        return QString::fromUtf8(text.pSource);
    }
    return m_mapTranslations.value({text.pContext, QString::fromUtf8(text.pSource)});
}

QStringList TstLanguageRun::Check(QWidget* pRoot, const QList<SourceText>& samples) const
{
    QStringList problems = Overflows(pRoot);
    const QStringList shown = ShownTexts(pRoot);
    for (const SourceText& sample : samples) {
        const QString strExpected = Shown(sample);
        if (strExpected.isEmpty()) {
            problems << QString("no finished translation of %1 \"%2\"").arg(sample.pContext, sample.pSource);
        } else if (!shown.contains(strExpected)) {
            problems << QString("%1 \"%2\" is not shown as \"%3\"; shown: %4")
                            .arg(sample.pContext, sample.pSource, strExpected, shown.join(" | "));
        }
    }
    return problems;
}

void TstLanguageRun::startUp_showsTheStoredLanguage()
{
    // The tabs were made while the window was built, before the event loop first turned.
    BRTabControlWidget* pTabs = m_fixture.Window()->GetTabControl();
    const bool bFrench = m_strLanguage == "French";
    const QStringList expected = {Shown({"MainView", "1-Click\n Free Up Space"}),
                                  Shown({"MainView", "Erase All Data"}),
                                  bFrench ? QString::fromUtf8("Effacer les\nFichiers Supprimés")
                                          : Shown({"MainView", "Erase Deleted Files"}),
                                  bFrench ? QString::fromUtf8("Effacer les\nDonnées Privées")
                                          : Shown({"MainView", "Erase Private Data"}),
                                  Shown({"MainView", "Erase Private Fragments"})};
    for (int i = 0; i < kModuleCount; ++i) {
        QVERIFY(!expected[i].isEmpty());
        QCOMPARE(pTabs->GetTabBtnPointer(i)->text(), expected[i]);
    }
    QCOMPARE(BRUIFramework::BRApplicationInfo::GetCurrentLanguage(), m_strLanguage);
}

void TstLanguageRun::pages_showTheLanguagesTextsAndFitThem_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QList<SourceText>>("samples");
    QTest::newRow("one-key clean") << int(eOneKeyClearModel)
                                   << QList<SourceText>{{"OneKeyCleanView", "Quick Scan"},
                                                        {"OneKeyCleanView", "Junk Files"},
                                                        {"MainView", "Erase All Data"}};
    QTest::newRow("erase all data") << int(eEraseAllDataModel)
                                    << QList<SourceText>{{"BREraseAllDataModel", "Erase"},
                                                         {"BREraseAllDataModel",
                                                          "Erase all data permanently and "
                                                          "keep your private data completely gone."}};
    QTest::newRow("erase deleted files")
        << int(eEraseDeletedDataModel)
        << QList<SourceText>{{"BREraseDeletedFilesModel", "Scan"},
                             {"BREraseDeletedFilesModel",
                              "Erase deleted files outright and your secrets are gone forever."}};
    QTest::newRow("erase private data")
        << int(eErasePrivateDataModel)
        << QList<SourceText>{{"BRErasePrivateDataModel", "Scan"},
                             {"BRErasePrivateDataModel",
                              "Erase paivate data securely and don't worry about security breaches."}};
    QTest::newRow("erase private fragments")
        << int(eEraseFragmentDataModel)
        << QList<SourceText>{{"BREraseFragmentDataModel", "Scan"},
                             {"BREraseFragmentDataModel", "Erase Incomplete Private Fragments"}};
}

void TstLanguageRun::pages_showTheLanguagesTextsAndFitThem()
{
    QFETCH(int, module);
    QFETCH(QList<SourceText>, samples);
    QVERIFY(m_fixture.SwitchToModule(module));
    QCOMPARE(m_fixture.StackOf(module)->currentIndex(), 0);
    QCoreApplication::processEvents();
    const QStringList problems = Check(m_fixture.Window(), samples);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TstLanguageRun::scanResultAndItsQuestion_showTheLanguagesTextsAndFitThem()
{
    ScopedScreenTimeScale quick(0.01);
    QVERIFY(m_fixture.SwitchToModule(eEraseDeletedDataModel));
    StartTab(eEraseDeletedDataModel)->findChild<QPushButton*>("pushButton_scan")->click();
    BRScanResultView* pResult = BREraseDeletedFilesModel::GetInstance()->pScanDeleteFileResultView;
    QVERIFY(WaitUntil([pResult]() { return pResult->ui.btnBack->isEnabled(); }, kScanTimeoutMs));
    QCOMPARE(m_fixture.StackOf(eEraseDeletedDataModel)->currentWidget(), pResult);
    QStringList problems =
        Check(pResult, {{"BRScanResultView", "Erase Now"}, {"BRScanResultView", "Deleted Data"}});

    // Leaving the result asks first; No keeps it.
    QStringList boxProblems;
    m_pAnswerer->Run([&](QWidget* pBox) {
        boxProblems =
            Check(pBox, {{"MainView", "If you leave, the scanning result won't be saved. Are you sure "
                                      "you want to leave?"},
                         {"MainView", "Yes"},
                         {"MainView", "No"}});
        ModalAnswerer::Click(pBox, eMsgBoxNo);
    });
    m_fixture.Window()->GetTabControl()->slotChangeTabBtn(eOneKeyClearModel);
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    problems << boxProblems;
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TstLanguageRun::languageDialog_showsTheLanguageAndRestartsIntoTheNext()
{
    QStringList problems;
    QString strChosen;
    m_pAnswerer->Run([&](QWidget* pDialog) {
        problems = Check(pDialog, {{"LanguageSelectView", "Please select a language"},
                                   {"LanguageSelectView", "Notice"},
                                   {"LanguageSelectView", "OK"}});
        auto* pCombo = pDialog->findChild<QComboBox*>("comboBox");
        // The next language by its name in language.ini, as the list shows it.
        QSettings table(QCoreApplication::applicationDirPath() + "/language.ini", QSettings::IniFormat);
        table.setIniCodec("UTF8");
        QString strName = table.value("Language/" + m_strNext).toString();
        strName = strName == "italiano"      ? "Italiano"
                  : strName.contains("fran") ? strName.replace('f', 'F')
                                             : strName;
        const int nIndex = pCombo->findText(strName);
        if (nIndex < 0) {
            problems << "the list does not offer " + strName;
            pDialog->findChild<QPushButton*>("pushButtonCancel")->click();
            return;
        }
        strChosen = m_strNext;
        pCombo->setCurrentIndex(nIndex);
        pDialog->findChild<QPushButton*>("pushButtonOk")->click();
    });
    QVERIFY(QMetaObject::invokeMethod(m_fixture.Window(), "SlotLanguage", Qt::DirectConnection));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QCOMPARE(strChosen, m_strNext);
    QCOMPARE(BRUIFramework::BRApplicationInfo::GetCurrentLanguage(), m_strNext);
    QTRY_COMPARE(m_fixture.Launcher().m_vRestarted.size(), size_t(1));
    QCOMPARE(m_fixture.Launcher().m_vRestarted.front(),
             QCoreApplication::applicationFilePath().toStdString());
}

// Starts one run per language, in order; each run's dialog chooses the language of the next.
class TstLanguages : public QObject
{
    Q_OBJECT

private slots:
    void eachLanguage_startsTranslatedAndRestartsIntoTheNext_data();
    void eachLanguage_startsTranslatedAndRestartsIntoTheNext();
};

void TstLanguages::eachLanguage_startsTranslatedAndRestartsIntoTheNext_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("next");
    const int nCount = int(std::size(kLanguages));
    for (int i = 0; i < nCount; ++i) {
        QTest::newRow(kLanguages[i]) << QString(kLanguages[i]) << QString(kLanguages[(i + 1) % nCount]);
    }
}

void TstLanguages::eachLanguage_startsTranslatedAndRestartsIntoTheNext()
{
    QFETCH(QString, language);
    QFETCH(QString, next);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kLanguageVariable, language);
    environment.insert(kNextLanguageVariable, next);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(run.waitForFinished(kRunTimeoutMs));
    // The run's verdicts, without the program's own debug lines.
    QStringList verdicts;
    for (const QString& strLine : QString::fromUtf8(run.readAll()).split('\n')) {
        if (!strLine.startsWith("QDEBUG") && !strLine.startsWith("QWARN") && !strLine.startsWith("PASS")) {
            verdicts << strLine;
        }
    }
    const bool bPassed = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    if (!bPassed) {
        fprintf(stderr, "%s\n", qPrintable(verdicts.join('\n')));
    }
    QVERIFY2(bPassed, qPrintable(language + " did not pass, see above"));
}

int main(int argc, char** argv)
{
    // Laid out as the program lays its forms out.
    BRUIFramework::BRApplicationInfo::EnableHighDPISupport(QMap<QString, QVariant>());
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kLanguageVariable)) {
        TstLanguageRun run;
        return QTest::qExec(&run, argc, argv);
    }
    TstLanguages languages;
    return QTest::qExec(&languages, argc, argv);
}

#include "tst_languages.moc"
