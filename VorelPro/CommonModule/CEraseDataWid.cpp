/*
 * Shows which kinds of data are being erased as a grid of mark, icon and name. The constructor
 * fills m_mapIcons from the app table here and from the table of scan result kinds; InitGridLayout
 * then walks that map and calls SetItem for each key the caller has set to true. Names are looked
 * up separately through ShownName, which needs no widget. Hiding the widget empties the grid,
 * which makes it ready for the next InitGridLayout.
 */
#include "CEraseDataWid.h"
#include "CommonModule/ui_CEraseDataWid.h"

#include <QDebug>
#include <QHideEvent>
#include <QLabel>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CScanResultKind.h"
#include "CommonTools.h"

namespace
{

struct KindRow
{
    const char* pKey;
    const char* pText; // shown through tr()
    const char* pIcon;
};

// The apps of the fragment module alone. The keys of the selective modules' kinds are the erase
// sides of the kinds' table, whose WhatsApp, Kik, Viber, LINE and WeChat stand for those apps too.
const KindRow kApps[] = {
    {"Chrome", QT_TRANSLATE_NOOP("CEraseDataWid", "Chrome"), "fragments_chrome_mini.png"},
    {"Facebook", QT_TRANSLATE_NOOP("CEraseDataWid", "Facebook"), "fragments_facebook_mini.png"},
    {"Firefox", QT_TRANSLATE_NOOP("CEraseDataWid", "Firefox"), "fragments_firefox_mini.png"},
    {"Instagram", QT_TRANSLATE_NOOP("CEraseDataWid", "Instagram"), "fragments_instagram_mini.png"},
    {"Messenger", QT_TRANSLATE_NOOP("CEraseDataWid", "Messenger"), "fragments_messenger_mini"},
    {"Skype", QT_TRANSLATE_NOOP("CEraseDataWid", "Skype"), "fragments_skype_mini.png"},
    {"Snapchat", QT_TRANSLATE_NOOP("CEraseDataWid", "Snapchat"), "fragments_snapchat_mini.png"},
    {"Spotify", QT_TRANSLATE_NOOP("CEraseDataWid", "Spotify"), "fragments_spotify_mini.png"},
    {"Tango", QT_TRANSLATE_NOOP("CEraseDataWid", "Tango"), "fragments_tango_mini.png"},
    {"Telegram", QT_TRANSLATE_NOOP("CEraseDataWid", "Telegram"), "fragments_telegram_mini.png"},
    {"Twitter", QT_TRANSLATE_NOOP("CEraseDataWid", "Twitter"), "fragments_twitter_mini.png"},
    {"YouTube", QT_TRANSLATE_NOOP("CEraseDataWid", "YouTube"), "fragments_youtube_mini.png"},
};

// Looks in the table of kinds first and in the app table second, and returns the untranslated
// text. Null means that neither knows the key. The comparison is exact, so "skype" does not find
// "Skype".
const char* ShownTextOf(const QString& strKey)
{
    if (const CScanResultKind* pKind = CScanResultKind::OfEraseKey(strKey)) {
        return pKind->erase.pGridName;
    }
    for (const KindRow& row : kApps) {
        if (strKey == QLatin1String(row.pKey)) {
            return row.pText;
        }
    }
    return nullptr;
}

} // namespace

CEraseDataWid::CEraseDataWid(QWidget* parent) : QWidget(parent), ui(new Ui_CEraseDataWid)
{
    ui->setupUi(this);
    InitView();
    InitMap();
    ui->gridLayout->setHorizontalSpacing(5);
    ui->gridLayout->setVerticalSpacing(5);
}

CEraseDataWid::~CEraseDataWid() = default;

QString CEraseDataWid::ShownName(const QString& strKey)
{
    const char* pShown = ShownTextOf(strKey);
    // tr() searches the CEraseDataWid context, so the texts of both tables have to be marked for
    // translation under that context.
    return pShown ? tr(pShown) : QString();
}

void CEraseDataWid::InitView()
{
    ui->label->setWordWrap(true);
    ui->label_icon->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + "tip_erase.png"));
    ui->labelTitle->setFont(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(12));
}

void CEraseDataWid::InitMap()
{
    // The apps go in first because insert() replaces an existing entry: for a key in both tables
    // the kind's icon wins, just as its name does in ShownTextOf.
    for (const KindRow& row : kApps) {
        m_mapIcons.insert(QString::fromLatin1(row.pKey), QString::fromLatin1(row.pIcon));
    }
    for (const CScanResultKind* pKind : CScanResultKind::All()) {
        m_mapIcons.insert(QString::fromLatin1(pKind->erase.pKey),
                          QString::fromLatin1(pKind->erase.pGridPicture));
    }
}

// Adds to whatever the grid already holds, so the widget has to be hidden between two calls or the
// new items land in cells already in use.
void CEraseDataWid::InitGridLayout(ModelIndex index, QMap<QString, bool>* kinds)
{
    setContentsMargins(0, 0, 60, 0);
    ui->labelTitle->setText(index == eEraseFragmentDataModel ? tr("Erasing the selected app fragments:")
                                                             : tr("Erasing the selected data:"));
    int nRow = 0;
    int nColumn = 0;
    for (auto it = m_mapIcons.cbegin(); it != m_mapIcons.cend(); ++it) {
        // The wrap is checked before placing and the column moves on only for a shown kind, so
        // skipped keys leave no gaps. Five chosen kinds take the cells (0,0), (0,1), (0,2), (1,0)
        // and (1,1).
        if (nColumn == 3) {
            ++nRow;
            nColumn = 0;
        }
        // value() with a default treats a missing key as not chosen and, unlike operator[], does
        // not add it to the caller's map.
        if (kinds->value(it.key(), false)) {
            SetItem(it.key(), it.value(), nRow, nColumn);
            ++nColumn;
            qDebug() << "*******display app. name:" << it.key() << "icon name:" << it.value();
        }
    }
}

void CEraseDataWid::SetItem(QString key, QString icon, int row, int column)
{
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    const QString strSkin = CommonTools::GetGSkinImagePath();
    auto* pText = new QLabel(this);
    auto* pIcon = new QLabel(this);
    auto* pMark = new QLabel(this);
    auto* pSpacer = new QSpacerItem(30, 35, QSizePolicy::Expanding, QSizePolicy::Minimum);

    // Gives the label a name it can be found by, such as "kind_Skype".
    pText->setObjectName("kind_" + key);
    pText->setTextFormat(Qt::PlainText);
    pText->setText(ShownName(key));
    pText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pText->setFont(pSkin->GetFontStyle(8));
    pIcon->setPixmap(QPixmap(strSkin + icon));
    pIcon->setFixedSize(24, 24);
    pIcon->setScaledContents(true);
    pMark->setPixmap(QPixmap(strSkin + "erase_completed.png"));
    pMark->setFixedSize(15, 24);
    pMark->setScaledContents(true);

    // Each kind takes four grid columns: mark, icon, name and spacer. Kind column 2 therefore uses
    // grid columns 8 to 11.
    ui->gridLayout->addWidget(pMark, row, 4 * column);
    ui->gridLayout->addWidget(pIcon, row, 4 * column + 1);
    ui->gridLayout->addWidget(pText, row, 4 * column + 2);
    ui->gridLayout->addItem(pSpacer, row, 4 * column + 3);
}

void CEraseDataWid::hideEvent(QHideEvent* event)
{
    // Taking an item out of the layout does not delete its label, which is a child of this widget
    // and would stay on it. The widget goes first because it is reached through the item; for a
    // spacer widget() is null, and deleting null does nothing.
    while (QLayoutItem* pItem = ui->gridLayout->takeAt(0)) {
        delete pItem->widget();
        delete pItem;
    }
    QWidget::hideEvent(event);
}
