/*
 * Lets the user pick a language and stores the choice under its key. The constructor first dresses
 * the dialog, then fills a map from key to stored name out of language.ini and selects the entry
 * to show, taken from the stored setting or else from the system's language. On OK the shown name
 * is turned back into the stored name and that into its key; a changed key is saved, the dialog
 * closes and the signal goes out. Restarting is a separate step, newProcess, which OK does not
 * take itself.
 */
#include "LanguageSelectView.h"
#include "CommonModule/ui_LanguageSelectView.h"

#include <string>

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "Launcher.h"
#include "CWindowTranslucency.h"
#include "PListParser.h"
#include "SettingsFile.h"

namespace
{

constexpr const char kItalianStored[] = "italiano";
constexpr const char kItalianShown[] = "Italiano";
constexpr const char kLanguageKey[] = "CurrentLanguage";
constexpr const char kFallbackLanguage[] = "English";
const QColor kWhite(255, 255, 255, 255);
const QColor kBlue(41, 144, 255, 255);

void WarnOfSettingsFile(const char* pLine)
{
    qWarning("%s", pLine);
}

} // namespace

LanguageSelectView::LanguageSelectView(QWidget* parent) : QDialog(parent), ui(new Ui_LanguageSelectView)
{
    ui->setupUi(this);
    InitView();
    InitCombox();
}

// Capitalises the names stored in lower case: "italiano" becomes "Italiano", and in a name
// containing "fran" each f becomes F. Other names pass unchanged. ToStoredName has to undo exactly
// this, or SlotWriteText finds no key for the shown name.
QString LanguageSelectView::ToDisplayName(const QString& strStored)
{
    if (strStored == kItalianStored) {
        return kItalianShown;
    }
    QString strShown = strStored;
    if (strShown.contains("fran")) {
        strShown.replace('f', 'F');
    }
    return strShown;
}

QString LanguageSelectView::ToStoredName(const QString& strShown)
{
    if (strShown == kItalianShown) {
        return kItalianStored;
    }
    QString strStored = strShown;
    if (strStored.contains("Fran")) {
        strStored.replace('F', 'f');
    }
    return strStored;
}

void LanguageSelectView::InitView()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint);
    CWindowTranslucency::Apply(this);
    ui->widget_2->setEnabledMouseDrag(this, QPoint(5, 5), true);
    ui->widget_2->setText(tr("Language"));

    ui->pushButtonOk->SetCustomButtonBkFileName("common_button_normal.png", "common_button_hover.png",
                                                "common_button_pressing.png", QString(), QString());
    ui->pushButtonOk->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    ui->pushButtonOk->SetCustomButtonTextColor(kWhite, kWhite, kWhite, kWhite, kWhite);
    ui->pushButtonCancel->SetCustomButtonBkFileName("common2_button_normal.png", "common_button_hover.png",
                                                    "common_button_pressing.png", QString(), QString());
    ui->pushButtonCancel->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    ui->pushButtonCancel->SetCustomButtonTextColor(kBlue, kWhite, kWhite, kWhite, kWhite);

    connect(ui->pushButtonOk, &QAbstractButton::clicked, this, &LanguageSelectView::SlotWriteText);
    connect(ui->pushButtonCancel, &QAbstractButton::clicked, this, &QWidget::close);

    // Translations may name the product through a place marker; the English text has none.
    QString strNotice = tr("The progam will restart to apply your changes. Please wait.");
    // On a text without a marker arg() would change nothing and log a warning, so the marker is
    // looked for first.
    if (strNotice.contains(QRegularExpression("%\\d"))) {
        strNotice = strNotice.arg("Vorel Pro", 0, QChar(' '));
    }
    ui->label_3->setText(strNotice);

    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->comboBox), static_cast<QWidget*>(ui->label),
                             static_cast<QWidget*>(ui->label_4), static_cast<QWidget*>(ui->pushButtonOk),
                             static_cast<QWidget*>(ui->pushButtonCancel)}) {
        pWidget->setFont(pSkin->GetFontStyle(8));
    }
    ui->label_3->setFont(pSkin->GetFontStyle(6));
}

// Reads the whole file into memory and parses the property list from there. A failed read, a list
// that is no map and a missing key all end in an empty string, which InitCombox takes as no choice
// made yet.
QString LanguageSelectView::ReadStoredLanguage()
{
    std::string content;
    if (!PlatformSystem::ReadSettingsFile(
            QFile::encodeName(BRUIFramework::BRApplicationInfo::LanguageFile()).toStdString(), content,
            WarnOfSettingsFile)) {
        return QString();
    }
    QByteArray bytes = QByteArray::fromStdString(content);
    // The buffer works on bytes in place, so bytes has to outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return PListParser::parsePList(&buffer).toMap().value(kLanguageKey).toString();
}

// Looks the map up backwards, from name to key. It walks in key order, so of two keys with the
// same name the smaller one wins; an unknown name gives an empty string.
QString LanguageSelectView::FirstKeyNamed(const QString& strStored) const
{
    for (auto it = m_mapLanguage.cbegin(); it != m_mapLanguage.cend(); ++it) {
        if (it.value() == strStored) {
            return it.key();
        }
    }
    return QString();
}

void LanguageSelectView::InitCombox()
{
    const QString strIniPath = QCoreApplication::applicationDirPath() + "/language.ini";
    qDebug() << "iniPath: " << strIniPath;
    // A language file that is no settings file to read lists no language.
    if (PlatformSystem::MayReadSettingsFile(QFile::encodeName(strIniPath).toStdString(),
                                            WarnOfSettingsFile)) {
        QSettings settings(strIniPath, QSettings::IniFormat);
        // Has to come before the first read: without a codec the ini reader takes the bytes as
        // Latin-1 and garbles accented names.
        settings.setIniCodec("UTF8");
        settings.beginGroup("Language");
        for (const QString& strKey : settings.childKeys()) {
            m_mapLanguage.insert(strKey, settings.value(strKey).toString());
        }
        settings.endGroup();
    }

    QString strSelect;
    const QString strStoredLanguage = ReadStoredLanguage();
    if (!strStoredLanguage.isEmpty()) {
        m_strCurrentLanguage = strStoredLanguage;
        // A stored key that language.ini does not list stays the current language but selects
        // nothing, so the box shows its first row and OK counts as a change.
        if (m_mapLanguage.contains(strStoredLanguage)) {
            strSelect = ToDisplayName(m_mapLanguage.value(strStoredLanguage));
        }
    } else {
        // With nothing stored, the system's own name for its language is searched among the stored
        // names: "français" finds the key of an entry French=français. Failing that the English
        // key is taken, and without one the current language stays empty.
        const QString strSystemKey = FirstKeyNamed(QLocale::system().nativeLanguageName());
        if (!strSystemKey.isEmpty()) {
            m_strCurrentLanguage = strSystemKey;
        } else if (m_mapLanguage.contains(kFallbackLanguage)) {
            m_strCurrentLanguage = kFallbackLanguage;
        }
        if (!m_strCurrentLanguage.isEmpty()) {
            strSelect = ToDisplayName(m_mapLanguage.value(m_strCurrentLanguage));
        }
    }

    QStringList obLItems;
    // Iterating the map yields its values in key order, so the box is sorted by key, not by the
    // name it shows.
    for (const QString& strName : m_mapLanguage) {
        obLItems.append(ToDisplayName(strName));
    }
    qDebug() << "tmpList's length: " << obLItems.size();
    ui->comboBox->AddItems(obLItems);
    const int nIndex = obLItems.indexOf(strSelect);
    ui->comboBox->setCurrentIndex(nIndex >= 0 ? nIndex : 0);
}

// An unchanged choice just closes the dialog. Otherwise the member and the stored setting are both
// updated before the signal, so a receiver that asks for the current language or restarts the
// program already meets the new one.
void LanguageSelectView::SlotWriteText()
{
    const QString strShown = ui->comboBox->currentText();
    qDebug() << strShown;
    const QString strKey = FirstKeyNamed(ToStoredName(strShown));
    if (strKey == m_strCurrentLanguage) {
        close();
        return;
    }
    m_strCurrentLanguage = strKey;
    BRUIFramework::BRApplicationInfo::SetCurrentLanguage(strKey);
    close();
    emit LanguageChangeCloseService();
}

bool LanguageSelectView::newProcess()
{
    QApplication::closeAllWindows();
    return PlatformSystem::Launcher().RestartProgram(QCoreApplication::applicationFilePath().toStdString());
}

void LanguageSelectView::paintEvent(QPaintEvent* e)
{
    BRStyleShadow::Paint(this);
    QDialog::paintEvent(e);
}

LanguageSelectView::~LanguageSelectView() = default;
