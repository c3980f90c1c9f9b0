/*
 * Builds the modal rating window and turns the user's click into one answer code plus a star
 * count. The constructor creates the widgets and wires their signals, and it may start a timer
 * that answers for the user. A star click only updates m_nRating and unlocks the Rate button. The
 * Rate, Later and Don't show again slots, the close button and the timer all end in Finish, which
 * records the answer and closes the window. The translucency result found early in the constructor
 * also steers the layout margins and paintEvent, so those must agree.
 */
#include "CReviewDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>

#include "BRApplicationInfo.h"
#include "CReviewManager.h"
#include "CSkin.h"
#include "CWindowTranslucency.h"

namespace
{

constexpr int kStarCount = 5;
constexpr int kShadowMargin = 5;
constexpr int kTitleHeight = 36;
const QColor kBorderColour(62, 137, 255, 60);
const QColor kTitleColour(0xf5, 0xf7, 0xfa);

QFont SkinFont(int nStyle)
{
    return BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(nStyle);
}

} // namespace

CReviewDialog::CReviewDialog(const QString& strTitle, qint64 nTimeoutMs, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("BRReviewDialog");
    setWindowTitle(strTitle);
    setModal(true);
    // The kit's dialog frame: frameless, a title row with a close button, a white body and a
    // soft border drawn by paintEvent (translucent only where a compositor blends it).
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Must be known before the layout is built, because the outer margin below and paintEvent both
    // depend on it.
    m_bTranslucent = CWindowTranslucency::Apply(this);
    setMinimumWidth(420);

    auto* pCaption = new QLabel(strTitle, this);
    pCaption->setObjectName("labelReviewCaption");
    // Plain text keeps a title that contains markup characters from being read as rich text.
    pCaption->setTextFormat(Qt::PlainText);
    pCaption->setAlignment(Qt::AlignCenter);
    pCaption->setFont(SkinFont(CSkin::eFontBody));
    auto* pBtnClose = new QPushButton(this);
    pBtnClose->setObjectName("btnReviewClose");
    pBtnClose->setFixedSize(16, 16);
    pBtnClose->setFocusPolicy(Qt::NoFocus);
    pBtnClose->setCursor(Qt::PointingHandCursor);
    connect(pBtnClose, &QPushButton::clicked, this, &CReviewDialog::slotLater);
    auto* pTitleRow = new QHBoxLayout;
    pTitleRow->setContentsMargins(12, 0, 12, 0);
    // Balances the 16 pixel close button on the other side, so the caption stays centred in the
    // whole row.
    pTitleRow->addSpacing(16);
    pTitleRow->addWidget(pCaption, 1);
    pTitleRow->addWidget(pBtnClose);

    auto* pTitle = new QLabel(tr("Enjoying %1?").arg(strTitle), this);
    pTitle->setObjectName("labelReviewTitle");
    pTitle->setTextFormat(Qt::PlainText);
    auto* pText = new QLabel(tr("Please take a moment to rate it. Thanks for your support!"), this);
    pText->setObjectName("labelReviewText");
    pText->setWordWrap(true);

    auto* pStars = new QHBoxLayout;
    for (int i = 0; i < kStarCount; ++i)
    {
        auto* pStar = new QPushButton(this);
        pStar->setObjectName(QString("btnReviewStar%1").arg(i + 1));
        pStar->setProperty("reviewStar", QVariant(true));
        pStar->setCheckable(true);
        pStar->setFixedSize(28, 28);
        pStar->setFocusPolicy(Qt::NoFocus);
        connect(pStar, &QPushButton::clicked, this, &CReviewDialog::slotStarClicked);
        // The list order is the rating: the star at index 0 stands for 1 and the one at index 4
        // for 5.
        m_obLStars.append(pStar);
        pStars->addWidget(pStar);
    }
    pStars->addStretch(1);

    m_pBtnRate = new QPushButton(tr("Rate"), this);
    m_pBtnRate->setObjectName("btnReviewRate");
    // Stays disabled until a star is clicked, so a rated answer carries a rating of at least 1.
    m_pBtnRate->setEnabled(false);
    auto* pBtnLater = new QPushButton(tr("Later"), this);
    pBtnLater->setObjectName("btnReviewLater");
    auto* pBtnNever = new QPushButton(tr("Don't show again"), this);
    pBtnNever->setObjectName("btnReviewNever");
    pBtnNever->setFlat(true);
    for (QPushButton* pButton : {m_pBtnRate, pBtnLater, pBtnNever})
    {
        // Keeps these buttons from becoming the dialog's default, so Enter does not press one of
        // them.
        pButton->setAutoDefault(false);
        pButton->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_pBtnRate, &QPushButton::clicked, this, &CReviewDialog::slotRate);
    connect(pBtnLater, &QPushButton::clicked, this, &CReviewDialog::slotLater);
    connect(pBtnNever, &QPushButton::clicked, this, &CReviewDialog::slotNever);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(pBtnNever);
    pButtons->addStretch(1);
    pButtons->addWidget(pBtnLater);
    pButtons->addWidget(m_pBtnRate);

    pTitle->setFont(SkinFont(CSkin::eFontPageTextBold));
    pText->setFont(SkinFont(CSkin::eFontBody));
    for (QPushButton* pButton : {m_pBtnRate, pBtnLater, pBtnNever})
    {
        pButton->setFont(SkinFont(CSkin::eFontControl));
        pButton->setMinimumSize(pButton == pBtnNever ? 0 : 120, 32);
    }

    auto* pBody = new QVBoxLayout;
    pBody->setContentsMargins(24, 16, 24, 20);
    pBody->setSpacing(12);
    pBody->addWidget(pTitle);
    pBody->addWidget(pText);
    pBody->addLayout(pStars);
    pBody->addLayout(pButtons);

    // Leaves room for what paintEvent draws around the content: five pixels of soft ring, or a
    // single border line when the window is opaque.
    const int nMargin = m_bTranslucent ? kShadowMargin : 1;
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(nMargin, nMargin, nMargin, nMargin);
    pLayout->setSpacing(0);
    auto* pTitleBar = new QWidget(this);
    pTitleBar->setFixedHeight(kTitleHeight);
    pTitleBar->setLayout(pTitleRow);
    pLayout->addWidget(pTitleBar);
    pLayout->addLayout(pBody);

    // The cap of one day, 86,400,000 ms, keeps the value within int. With the dialog as context
    // object, the call is dropped if the dialog is destroyed first.
    if (nTimeoutMs > 0)
    {
        // An unanswered prompt must not hold up the exit for long.
        QTimer::singleShot(static_cast<int>(qMin<qint64>(nTimeoutMs, 24 * 3600 * 1000)), this,
                           &CReviewDialog::slotLater);
    }
}

void CReviewDialog::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int nMargin = m_bTranslucent ? kShadowMargin : 0;
    const QRect body = rect().adjusted(nMargin, nMargin, -nMargin, -nMargin);
    if (m_bTranslucent)
    {
        QColor ring = kBorderColour;
        for (int i = 0; i < kShadowMargin; ++i)
        {
            // The ring grows stronger towards the body: with a base alpha of 60 the five outlines
            // get 6, 12, 18, 24 and 30.
            ring.setAlpha(kBorderColour.alpha() * (i + 1) / (kShadowMargin * 2));
            painter.setPen(ring);
            painter.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
        }
    }
    painter.fillRect(body, Qt::white);
    // Without translucency the body starts at row 0 but the title bar at row 1, so 37 rows are
    // filled to reach the bar's lower edge. With it, both start at row 5 and 36 rows suffice.
    painter.fillRect(QRect(body.topLeft(), QSize(body.width(), kTitleHeight + (m_bTranslucent ? 0 : 1))),
                     kTitleColour);
    painter.setPen(QColor(0xd6, 0xe6, 0xff));
    painter.drawRect(body.adjusted(0, 0, -1, -1));
    QDialog::paintEvent(event);
}

// Clicking the fourth star gives index 3, so the rating is 4 and the first four stars are checked.
// The loop also checks a star again that the click itself had just toggled off. An unknown sender
// would give index -1, hence rating 0 and a disabled Rate button.
void CReviewDialog::slotStarClicked()
{
    const int nIndex = m_obLStars.indexOf(qobject_cast<QPushButton*>(sender()));
    m_nRating = nIndex + 1;
    for (int i = 0; i < m_obLStars.size(); ++i)
    {
        m_obLStars[i]->setChecked(i < m_nRating);
    }
    m_pBtnRate->setEnabled(m_nRating > 0);
}

void CReviewDialog::slotRate()
{
    Finish(CReviewManager::eAnswerRated);
}

void CReviewDialog::slotLater()
{
    Finish(CReviewManager::eAnswerLater);
}

void CReviewDialog::slotNever()
{
    // A star picked beforehand stays in m_nRating, so GetRating may be above 0 for this answer and
    // for Later too.
    Finish(CReviewManager::eAnswerNever);
}

// The first answer wins; later calls change nothing. Escape reaches QDialog's reject without
// passing here and leaves the answer at eAnswerNone, which CReviewManager stores as Later.
void CReviewDialog::Finish(int nAnswer)
{
    if (m_nAnswer != CReviewManager::eAnswerNone)
    {
        return;
    }
    m_nAnswer = nAnswer;
    done(nAnswer);
}
