// The program in every language the language dialog offers: started in it, the main window, every
// page of the five modules, a scan result, message boxes, the title-bar menu, Qt's folder dialog
// and the language dialog show that language's texts, every caption fits its widget (Chinese and
// Japanese lines end only where the translation marks a break), the typed confirmation takes
// "delete" and the translated word, and the dialog restarts the program into the next language.
// Each language runs in a program of its own, as a real start does; the first run here starts
// them one after the other, passing the language the dialog chose on to the next.
#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "BRApplicationInfo.h"
#include "BRCustomNOButton.h"
#include "BREraseDeletedFilesModel.h"
#include "BRMessageBox.h"
#include "BRScanResultView.h"
#include "BRTabControlWidget.h"
#include "CFolderChooser.h"
#include "EraseAllPageIndex.h"
#include "MainView.h"
#include "MainWindowFixture.h"
#include "MixedProfile.h"
#include "ModalAnswerer.h"
#include "ModelIndex.h"
#include "OneKeyClearPageIndex.h"
#include "PageRecorder.h"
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

// The program puts word joiners between the characters of a Chinese or Japanese phrase (where its
// translation marks no break); they are drawn with no width, and the texts compare without them.
const QChar kJoiner(0x2060);
const QChar kBreakMark(0x200B);

QString WithoutJoiners(QString strText)
{
    return strText.remove(kJoiner);
}

// Every text a visible label or button of the widget shows.
QStringList ShownTexts(QWidget* pRoot)
{
    QStringList texts;
    for (QWidget* pWidget : VisibleWidgets(pRoot)) {
        if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
            texts << WithoutJoiners(pLabel->text());
        } else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
            texts << WithoutJoiners(pButton->text());
        }
    }
    return texts;
}

bool IsRichText(const QLabel* pLabel)
{
    return pLabel->textFormat() == Qt::RichText ||
           (pLabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(pLabel->text()));
}

// A text as Qt lays it out to a width with word wrapping, as labels and the kit's buttons wrap
// theirs: its lines, each paragraph's apart, and the widest and total sizes.
struct WrappedText
{
    QList<QStringList> paragraphs;
    qreal dWidest = 0;
    qreal dHeight = 0;
};

WrappedText Wrap(const QString& strText, bool bRich, const QFont& font, int nWidth)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    if (bRich) {
        document.setHtml(strText);
    } else {
        document.setPlainText(strText);
    }
    document.setTextWidth(nWidth);
    WrappedText wrapped;
    wrapped.dHeight = document.size().height();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* pLayout = block.layout();
        QStringList lines;
        for (int i = 0; i < pLayout->lineCount(); ++i) {
            const QTextLine line = pLayout->lineAt(i);
            wrapped.dWidest = qMax(wrapped.dWidest, line.naturalTextWidth());
            // A line that a break of rich text (<br>) ends keeps it, a blank of its own.
            lines << block.text().mid(line.textStart(), line.textLength());
        }
        wrapped.paragraphs << lines;
    }
    return wrapped;
}

// The room a label leaves its text.
QRect TextRoom(const QLabel* pLabel)
{
    const int nMargin = pLabel->margin();
    return pLabel->contentsRect().adjusted(nMargin, nMargin, -nMargin, -nMargin);
}

bool IsCjk(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

bool IsMark(QChar c)
{
    return c == kBreakMark || c.isSpace();
}

// The characters a line shows, without joiners, marks and blanks.
int ShownCharacters(const QString& strLine)
{
    return int(std::count_if(strLine.cbegin(), strLine.cend(),
                             [](QChar c) { return c != kJoiner && !IsMark(c) && !c.isLowSurrogate(); }));
}

// Where a wrapped Chinese or Japanese text breaks a line inside a phrase of its translation (a
// break the translation does not mark), or leaves one character alone on a line.
QStringList PhraseFaults(const QString& strWhere, const WrappedText& wrapped)
{
    QStringList faults;
    for (const QStringList& lines : wrapped.paragraphs) {
        for (int i = 0; i < lines.size(); ++i) {
            const QString& strLine = lines[i];
            if (i + 1 < lines.size()) {
                const QString& strNext = lines[i + 1];
                const bool bMarked = (!strLine.isEmpty() && IsMark(strLine.back())) ||
                                     (!strNext.isEmpty() && IsMark(strNext.front()));
                if (!bMarked) {
                    faults << QString("%1 breaks a phrase: \"%2\" / \"%3\"")
                                  .arg(strWhere, WithoutJoiners(strLine), WithoutJoiners(strNext));
                }
            }
            if (lines.size() > 1 && ShownCharacters(strLine) == 1) {
                faults << QString("%1 leaves one character on a line: \"%2\"")
                              .arg(strWhere, WithoutJoiners(lines.join('/')));
            }
        }
    }
    return faults;
}

bool HasCjk(const QString& strText)
{
    return std::any_of(strText.cbegin(), strText.cend(), IsCjk);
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
            // A phrase that cannot break runs past the side; more lines than room run past the foot.
            const WrappedText wrapped =
                Wrap(pLabel->text(), IsRichText(pLabel), pLabel->font(), TextRoom(pLabel).width());
            const int nNeeded = pLabel->heightForWidth(pLabel->width());
            if (wrapped.dWidest > TextRoom(pLabel).width() + 0.5) {
                return QString("%1 needs %2 px width, has %3: %4")
                    .arg(strWhere)
                    .arg(qCeil(wrapped.dWidest))
                    .arg(TextRoom(pLabel).width())
                    .arg(WithoutJoiners(pLabel->text()));
            }
            return nNeeded > pLabel->height() ? QString("%1 needs %2 px height, has %3: %4")
                                                    .arg(strWhere)
                                                    .arg(nNeeded)
                                                    .arg(pLabel->height())
                                                    .arg(WithoutJoiners(pLabel->text()))
                                              : QString();
        }
        const QSize hint = pLabel->sizeHint();
        return hint.width() > pLabel->width() ? QString("%1 needs %2 px, has %3: %4")
                                                    .arg(strWhere)
                                                    .arg(hint.width())
                                                    .arg(room.width())
                                                    .arg(WithoutJoiners(pLabel->text()))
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
                                             .arg(WithoutJoiners(pBox->text()))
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
                                           .arg(WithoutJoiners(pCustom->text()));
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
                .arg(WithoutJoiners(pButton->text()));
        }
    }
    return QString();
}

// The text of a label, button or check box; empty for other widgets.
QString CaptionOf(const QWidget* pWidget)
{
    if (auto* pLabel = qobject_cast<const QLabel*>(pWidget)) {
        return pLabel->text();
    }
    if (auto* pButton = qobject_cast<const QAbstractButton*>(pWidget)) {
        return pButton->text();
    }
    return QString();
}

// Why a label or check box lies so far outside its parent, which cuts it off there, that the part
// left shown has no room for its text.
QString Clipped(const QWidget* pWidget)
{
    const QWidget* pParent = pWidget->parentWidget();
    const auto* pLabel = qobject_cast<const QLabel*>(pWidget);
    if (!pParent || pWidget->isWindow() || CaptionOf(pWidget).trimmed().isEmpty() ||
        (!pLabel && !qobject_cast<const QCheckBox*>(pWidget)) ||
        pParent->rect().contains(pWidget->geometry())) {
        return QString();
    }
    // The text's own lines, not the widget's least size.
    const QSize needed = pLabel && pLabel->wordWrap()
                             ? QSize(pLabel->width(), pLabel->heightForWidth(pLabel->width()))
                             : QSize(pWidget->sizeHint().width(), pWidget->fontMetrics().height());
    const QRect shown = pWidget->geometry() & pParent->rect();
    if (shown.width() >= needed.width() && shown.height() >= needed.height()) {
        return QString();
    }
    return QString("%1 \"%2\" needs %3x%4 px, its parent %5 shows %6x%7 of it: %8")
        .arg(pWidget->metaObject()->className(), pWidget->objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(pParent->objectName())
        .arg(shown.width())
        .arg(shown.height())
        .arg(WithoutJoiners(CaptionOf(pWidget)));
}

// Where a wrapped Chinese or Japanese caption of the widget breaks a phrase or leaves one
// character on a line.
QStringList WrapFaults(QWidget* pWidget)
{
    const QString strWhere =
        QString("%1 \"%2\"").arg(pWidget->metaObject()->className(), pWidget->objectName());
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
        if (!pLabel->wordWrap() || !HasCjk(pLabel->text())) {
            return QStringList();
        }
        return PhraseFaults(
            strWhere, Wrap(pLabel->text(), IsRichText(pLabel), pLabel->font(), TextRoom(pLabel).width()));
    }
    auto* pCustom = qobject_cast<BRCustomNOButton*>(pWidget);
    if (pCustom && pCustom->DrawsStateImage() && HasCjk(pCustom->text()) &&
        (int(pCustom->GetCustomButtonTextAlignment()) & Qt::TextWordWrap)) {
        const QRect room = pCustom->GetCustomButtonTextPos() & pCustom->rect();
        return PhraseFaults(strWhere, Wrap(pCustom->text(), false, pCustom->font(), room.width()));
    }
    return QStringList();
}

// Every visible label, button and tab caption of the widget whose text is wider than its place or
// cut off by its parent; with bPhrases, every wrapped caption that breaks a phrase.
QStringList Overflows(QWidget* pRoot, bool bPhrases)
{
    QStringList problems;
    for (QWidget* pWidget : VisibleWidgets(pRoot)) {
        if (pWidget->width() > 0) {
            for (const QString& strProblem : {Overflow(pWidget), Clipped(pWidget)}) {
                if (!strProblem.isEmpty()) {
                    problems << strProblem;
                }
            }
            if (bPhrases) {
                problems << WrapFaults(pWidget);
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
    void quickScanResult_showsTheLanguagesTextsAndFitsThem();
    void everyPage_fitsItsTextsInTheWindow_data();
    void everyPage_fitsItsTextsInTheWindow();
    void confirmation_takesDeleteAndTheTranslatedWordOnly_data();
    void confirmation_takesDeleteAndTheTranslatedWordOnly();
    void folderChooser_showsQtsOwnTranslation();
    void titleMenu_staysInsideTheWindow();
    void languageDialog_showsTheLanguageAndRestartsIntoTheNext();

private:
    // The text the program shows for the source in this run's language.
    QString Shown(const SourceText& text) const;
    // Names each sample the widget does not show and each text that does not fit.
    QStringList Check(QWidget* pRoot, const QList<SourceText>& samples) const;
    // A module's first page, the one its tab opens.
    QWidget* StartTab(int nModule) const { return m_fixture.StackOf(nModule)->widget(0); }
    // Shows the page of the module at the window's size; the other modules show their first
    // pages, so leaving them asks nothing.
    bool ShowPage(int nModule, int nPage);
    // Chinese and Japanese break lines only where their translations mark it.
    bool MarksPhrases() const { return m_strLanguage == "Chinese" || m_strLanguage == "Japanese"; }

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
    // Most of the device free, so the quick scan finds too few temporary files to clean and says so.
    QJsonObject profile = MixedProfile::Json("LANGUAGE-RUN");
    QJsonObject capacity = profile.value("capacity").toObject();
    capacity.insert("freeBytes", capacity.value("totalBytes").toDouble() * 0.9);
    profile.insert("capacity", capacity);
    QVERIFY(m_fixture.PlugAndConnect(QJsonDocument(profile).toJson()));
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
    QStringList problems = Overflows(pRoot, MarksPhrases());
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
        QCOMPARE(WithoutJoiners(pTabs->GetTabBtnPointer(i)->text()), expected[i]);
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

bool TstLanguageRun::ShowPage(int nModule, int nPage)
{
    for (int i = 0; i < kModuleCount; ++i) {
        m_fixture.StackOf(i)->setCurrentIndex(0);
    }
    // Leaving a scan result asks first (no answer keeps it): the second try leaves it.
    if (!m_fixture.SwitchToModule(nModule)) {
        m_pAnswerer->ClickButton(eMsgBoxYes);
        if (!m_fixture.SwitchToModule(nModule)) {
            return false;
        }
    }
    QStackedWidget* pStack = m_fixture.StackOf(nModule);
    pStack->setCurrentIndex(nPage);
    // The page's layouts settle once the loop has turned.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    return pStack->currentIndex() == nPage;
}

void TstLanguageRun::quickScanResult_showsTheLanguagesTextsAndFitsThem()
{
    ScopedScreenTimeScale quick(0.01);
    QVERIFY(ShowPage(eOneKeyClearModel, ePageOneKeyHome));
    StartTab(eOneKeyClearModel)->findChild<QAbstractButton*>("pushButton")->click();
    QVERIFY(WaitForPage(m_fixture.StackOf(eOneKeyClearModel), ePageQuickScanResult));
    QCoreApplication::processEvents();
    const QStringList problems = Check(m_fixture.Window(), {{"OneKeyCleanResultView", "Rescan"}});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TstLanguageRun::everyPage_fitsItsTextsInTheWindow_data()
{
    // Every page of every module as the module built it, after the scans before filled the
    // result pages; the start tabs are checked above with their texts.
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("page");
    const char* const kModules[kModuleCount] = {"one-key clean", "erase all data", "erase deleted files",
                                                "erase private data", "erase private fragments"};
    for (int nModule = 0; nModule < kModuleCount; ++nModule) {
        const QStackedWidget* pStack = m_fixture.StackOf(nModule);
        for (int nPage = 1; nPage < pStack->count(); ++nPage) {
            QTest::addRow("%s %d %s", kModules[nModule], nPage,
                          pStack->widget(nPage)->metaObject()->className())
                << nModule << nPage;
        }
    }
}

void TstLanguageRun::everyPage_fitsItsTextsInTheWindow()
{
    QFETCH(int, module);
    QFETCH(int, page);
    QVERIFY(ShowPage(module, page));
    const QStringList problems = Check(m_fixture.Window(), {});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TstLanguageRun::confirmation_takesDeleteAndTheTranslatedWordOnly_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    struct ConfirmPage
    {
        const char* pName;
        int nModule;
        int nPage;
        const char* pContext;
        const char* pButton;
    };
    const ConfirmPage kPages[] = {
        {"erase all", eEraseAllDataModel, ePageEraseAllConfirm, "EraseAllDataView", "pushButton_erase"},
        {"selective", eEraseDeletedDataModel, ePageEraseConfirm, "EraseSafeConfirm", "EraseNowBtn"}};
    // A word of another language is no confirmation.
    const QString strForeign =
        m_strLanguage == "German" ? QString::fromUtf8("削除") : QString::fromUtf8("löschen");
    for (const ConfirmPage& page : kPages) {
        const QString strWord = Shown({page.pContext, "delete"});
        const QList<QPair<QString, bool>> cases = {
            {"delete", true}, {" DELETE ", true}, {strWord, true}, {strWord.toUpper(), true},
            {"delet", false}, {"deletes", false}, {"", false},     {strForeign, false}};
        for (const auto& typed : cases) {
            QTest::addRow("%s \"%s\"", page.pName, qPrintable(typed.first))
                << page.nModule << page.nPage << page.pContext << page.pButton << typed.first << typed.second;
        }
    }
}

void TstLanguageRun::confirmation_takesDeleteAndTheTranslatedWordOnly()
{
    QFETCH(int, module);
    QFETCH(int, page);
    QFETCH(QString, context);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QVERIFY(ShowPage(module, page));
    QWidget* pPage = m_fixture.StackOf(module)->currentWidget();
    pPage->findChild<QLineEdit*>("lineEdit")->setText(typed);
    // Refused: the box asks to type the word again; taken: the next question, answered No.
    const QString strRefused =
        Shown({qPrintable(context), "Sorry, the input is not correct. Please type \"delete\" again."});
    QVERIFY(!strRefused.isEmpty());
    QString strAsked;
    QStringList problems;
    m_pAnswerer->Run([&](QWidget* pBox) {
        strAsked = WithoutJoiners(ModalAnswerer::Read(pBox).strText);
        problems = Check(pBox, {});
        if (!ModalAnswerer::Click(pBox, eMsgBoxNo) && !ModalAnswerer::Click(pBox, eMsgBoxOk)) {
            ModalAnswerer::ForceClose(pBox);
        }
    });
    pPage->findChild<QAbstractButton*>(button)->click();
    QTRY_VERIFY(!strAsked.isEmpty());
    QCOMPARE(strAsked != strRefused, accepted);
    QCOMPARE(m_fixture.StackOf(module)->currentIndex(), page);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TstLanguageRun::folderChooser_showsQtsOwnTranslation()
{
    // Qt's own texts in this language, from its translation shipped beside the program's.
    QStringList expected = {"&Choose", "Cancel"};
    QTranslator program;
    QTranslator qt;
    if (m_strLanguage != "English") {
        const QString strFolder = BRUIFramework::BRApplicationInfo::TranslationFolder();
        QVERIFY(program.load(m_strLanguage, strFolder));
        QVERIFY(qt.load("qtbase_" + program.language(), strFolder));
        expected =
            QStringList{qt.translate("QFileDialog", "&Choose"), qt.translate("QPlatformTheme", "Cancel")};
        QVERIFY2(!expected.contains("&Choose") && !expected.contains("Cancel") &&
                     !expected.contains(QString()),
                 qPrintable(expected.join(", ")));
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList shown;
    m_pAnswerer->Run([&](QWidget* pDialog) {
        if (auto* pButtons = pDialog->findChild<QDialogButtonBox*>()) {
            for (const QAbstractButton* pButton : pButtons->buttons()) {
                shown << pButton->text();
            }
        }
        ModalAnswerer::ForceClose(pDialog);
    });
    QVERIFY(CFolderChooser::GetExistingDirectory(m_fixture.Window(), "Folder", folder.path()).isEmpty());
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(shown, expected);
}

void TstLanguageRun::titleMenu_staysInsideTheWindow()
{
    MainView* pWindow = m_fixture.Window();
    auto* pButton = pWindow->GetTitleWidget()->findChild<QAbstractButton*>("btnMenu");
    QVERIFY(pButton);
    // The window's right edge well inside the screen, so the screen's edge hides nothing.
    const QRect screen = pWindow->screen()->availableGeometry();
    const QPoint was = pWindow->pos();
    pWindow->move(screen.right() - 200 - pWindow->width(), screen.top());
    pButton->click();
    QMenu* pMenu = pWindow->GetTitleMenu();
    QTRY_VERIFY(pMenu->isVisible());
    const QRect window(pWindow->mapToGlobal(QPoint(0, 0)), pWindow->size());
    const QRect menu = pMenu->geometry();
    pMenu->hide();
    pWindow->move(was);
    QVERIFY2(window.contains(menu), qPrintable(QString("menu %1,%2 %3x%4 in window %5,%6 %7x%8")
                                                   .arg(menu.x())
                                                   .arg(menu.y())
                                                   .arg(menu.width())
                                                   .arg(menu.height())
                                                   .arg(window.x())
                                                   .arg(window.y())
                                                   .arg(window.width())
                                                   .arg(window.height())));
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
