#include "CReviewDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>

#include "CReviewManager.h"

namespace
{

constexpr int kStarCount = 5;

} // namespace

CReviewDialog::CReviewDialog(const QString& strTitle, qint64 nTimeoutMs, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("BRReviewDialog");
    setWindowTitle(strTitle);
    setModal(true);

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
        m_obLStars.append(pStar);
        pStars->addWidget(pStar);
    }
    pStars->addStretch(1);

    m_pBtnRate = new QPushButton(tr("Rate"), this);
    m_pBtnRate->setObjectName("btnReviewRate");
    m_pBtnRate->setEnabled(false);
    auto* pBtnLater = new QPushButton(tr("Later"), this);
    pBtnLater->setObjectName("btnReviewLater");
    auto* pBtnNever = new QPushButton(tr("Don't show again"), this);
    pBtnNever->setObjectName("btnReviewNever");
    pBtnNever->setFlat(true);
    for (QPushButton* pButton : {m_pBtnRate, pBtnLater, pBtnNever})
    {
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

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(24, 20, 24, 20);
    pLayout->setSpacing(12);
    pLayout->addWidget(pTitle);
    pLayout->addWidget(pText);
    pLayout->addLayout(pStars);
    pLayout->addLayout(pButtons);

    if (nTimeoutMs > 0)
    {
        // An unanswered prompt must not hold up the exit for long.
        QTimer::singleShot(static_cast<int>(qMin<qint64>(nTimeoutMs, 24 * 3600 * 1000)), this,
                           &CReviewDialog::slotLater);
    }
}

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
    Finish(CReviewManager::eAnswerNever);
}

void CReviewDialog::Finish(int nAnswer)
{
    if (m_nAnswer != CReviewManager::eAnswerNone)
    {
        return;
    }
    m_nAnswer = nAnswer;
    done(nAnswer);
}
