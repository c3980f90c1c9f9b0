#include "CEraseDataWid.h"
#include "ui_CEraseDataWid.h"

#include <QDebug>
#include <QHideEvent>
#include <QLabel>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace
{

struct KindRow
{
    const char* pKey;
    const char* pText; // shown through tr()
    const char* pIcon;
};

const KindRow kKinds[] = {
    {"Bookmark", QT_TRANSLATE_NOOP("CEraseDataWid", "Bookmark"), "erase_scan_bookmark.png"},
    {"Calendar&Reminder", QT_TRANSLATE_NOOP("CEraseDataWid", "Calendar, Reminder"),
     "erase_scan_calendar_no_data.png"},
    {"Call History", QT_TRANSLATE_NOOP("CEraseDataWid", "Call History"), "erase_scan_call_history.png"},
    {"Chrome", QT_TRANSLATE_NOOP("CEraseDataWid", "Chrome"), "fragments_chrome_mini.png"},
    {"Contact", QT_TRANSLATE_NOOP("CEraseDataWid", "Contact"), "erase_scan_contact.png"},
    {"Facebook", QT_TRANSLATE_NOOP("CEraseDataWid", "Facebook"), "fragments_facebook_mini.png"},
    {"Firefox", QT_TRANSLATE_NOOP("CEraseDataWid", "Firefox"), "fragments_firefox_mini.png"},
    {"Instagram", QT_TRANSLATE_NOOP("CEraseDataWid", "Instagram"), "fragments_instagram_mini.png"},
    {"Kik", QT_TRANSLATE_NOOP("CEraseDataWid", "Kik"), "fragments_kik_mini.png"},
    {"KikAttachment", QT_TRANSLATE_NOOP("CEraseDataWid", "Kik Attachment"), "fragments_kik_mini.png"},
    {"LINE", QT_TRANSLATE_NOOP("CEraseDataWid", "LINE"), "fragments_line_mini.png"},
    {"Message", QT_TRANSLATE_NOOP("CEraseDataWid", "Message"), "erase_scan_message.png"},
    {"Messenger", QT_TRANSLATE_NOOP("CEraseDataWid", "Messenger"), "fragments_messenger_mini"},
    {"MsgAttach", QT_TRANSLATE_NOOP("CEraseDataWid", "MsgAttach"), "erase_scan_message.png"},
    {"Note", QT_TRANSLATE_NOOP("CEraseDataWid", "Note"), "erase_scan_note.png"},
    {"NoteAttach", QT_TRANSLATE_NOOP("CEraseDataWid", "NoteAttach"), "erase_scan_note.png"},
    {"Photo&Videos", QT_TRANSLATE_NOOP("CEraseDataWid", "Photo & Video"), "erase_scan_photo.png"},
    {"SafariCache", QT_TRANSLATE_NOOP("CEraseDataWid", "Safari Cache"), "erase_scan_safari.png"},
    {"SafariCookie", QT_TRANSLATE_NOOP("CEraseDataWid", "Safari Cookie"), "erase_scan_safari.png"},
    {"SafariHistory", QT_TRANSLATE_NOOP("CEraseDataWid", "Safari History"), "erase_scan_safari.png"},
    {"Skype", QT_TRANSLATE_NOOP("CEraseDataWid", "Skype"), "fragments_skype_mini.png"},
    {"Snapchat", QT_TRANSLATE_NOOP("CEraseDataWid", "Snapchat"), "fragments_snapchat_mini.png"},
    {"Spotify", QT_TRANSLATE_NOOP("CEraseDataWid", "Spotify"), "fragments_spotify_mini.png"},
    {"Tango", QT_TRANSLATE_NOOP("CEraseDataWid", "Tango"), "fragments_tango_mini.png"},
    {"Telegram", QT_TRANSLATE_NOOP("CEraseDataWid", "Telegram"), "fragments_telegram_mini.png"},
    {"Twitter", QT_TRANSLATE_NOOP("CEraseDataWid", "Twitter"), "fragments_twitter_mini.png"},
    {"Viber", QT_TRANSLATE_NOOP("CEraseDataWid", "Viber"), "fragments_viber_mini.png"},
    {"Voice", QT_TRANSLATE_NOOP("CEraseDataWid", "Voice Memo"), "erase_scan_voice.png"},
    {"WeChat", QT_TRANSLATE_NOOP("CEraseDataWid", "WeChat"), "fragments_wechat_mini.png"},
    {"WeChatAttachment", QT_TRANSLATE_NOOP("CEraseDataWid", "WeChat Attachment"),
     "fragments_wechat_mini.png"},
    {"WhatsApp", QT_TRANSLATE_NOOP("CEraseDataWid", "WhatsApp"), "fragments_whatsapp_mini.png"},
    {"WhatsAppAttach", QT_TRANSLATE_NOOP("CEraseDataWid", "Whats AppAttach"), "fragments_whatsapp_mini.png"},
    {"YouTube", QT_TRANSLATE_NOOP("CEraseDataWid", "YouTube"), "fragments_youtube_mini.png"},
};

const char* ShownTextOf(const QString& strKey)
{
    for (const KindRow& row : kKinds) {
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
    for (const KindRow& row : kKinds) {
        m_mapIcons.insert(QString::fromLatin1(row.pKey), QString::fromLatin1(row.pIcon));
    }
}

void CEraseDataWid::InitGridLayout(ModelIndex index, QMap<QString, bool>* kinds)
{
    setContentsMargins(0, 0, 60, 0);
    ui->labelTitle->setText(index == eEraseFragmentDataModel ? tr("Erasing the selected app fragments:")
                                                             : tr("Erasing the selected data:"));
    int nRow = 0;
    int nColumn = 0;
    for (auto it = m_mapIcons.cbegin(); it != m_mapIcons.cend(); ++it) {
        if (nColumn == 3) {
            ++nRow;
            nColumn = 0;
        }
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

    ui->gridLayout->addWidget(pMark, row, 4 * column);
    ui->gridLayout->addWidget(pIcon, row, 4 * column + 1);
    ui->gridLayout->addWidget(pText, row, 4 * column + 2);
    ui->gridLayout->addItem(pSpacer, row, 4 * column + 3);
}

void CEraseDataWid::hideEvent(QHideEvent* event)
{
    while (QLayoutItem* pItem = ui->gridLayout->takeAt(0)) {
        delete pItem->widget();
        delete pItem;
    }
    QWidget::hideEvent(event);
}
