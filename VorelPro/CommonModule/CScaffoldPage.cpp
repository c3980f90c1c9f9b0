/*
 * Stands in for several module pages at once: a caption label, some remembered values and a
 * single-shot restart timer. The show and hide hooks switch m_bShow, which IsShow and
 * FragmentIsShow both report. Counters record how often the page was reset and the timer started.
 */
#include "CScaffoldPage.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "CommonTools.h"
#include "GlobalData.h"

CScaffoldPage::CScaffoldPage(const QString& strCaption, QWidget* parent)
    : CCustomWidget(parent), m_pLabel(new QLabel(this)), m_pLayout(new QVBoxLayout(this)),
      m_pRestartTimer(new QTimer(this)), m_strCaption(strCaption)
{
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setWordWrap(true);
    m_pLabel->setText(strCaption);
    m_pLabel->setStyleSheet("color: rgb(120, 120, 120);");
    m_pLayout->addWidget(m_pLabel);
    m_pRestartTimer->setObjectName("restartTimer");
    m_pRestartTimer->setSingleShot(true);
    m_pRestartTimer->setInterval(kRestartTimeoutMs);
}

void CScaffoldPage::InitShowEventData()
{
    m_bShow = true;
}

void CScaffoldPage::InitHideEventData()
{
    m_bShow = false;
}

void CScaffoldPage::InitDeviceInfo()
{
    const DeviceDetailInfo stDetail = CGlobalData::GetInstance()->GetDeviceDetail();
    // Built from the stored caption and not from the label's present text, so a second call
    // replaces the device lines instead of adding more.
    m_pLabel->setText(m_strCaption + "\n" + stDetail.strDeviceName + "\n" +
                      CommonTools::GetSizeText(stDetail.nTotalCapacity, 2));
}

QString CScaffoldPage::GetText() const
{
    return m_pLabel->text();
}

void CScaffoldPage::SlotSwtichToDiscView()
{
    // Going back to the disc view gives up the shown result, so IsShow turns false before any hide
    // event arrives.
    m_bShow = false;
    ++m_nResets;
}

void CScaffoldPage::onConfirmSettingLevel(int nLevel)
{
    m_nLevel = nLevel;
    update();
}

void CScaffoldPage::slotSettingLevel(int nLevel)
{
    m_nLevel = nLevel;
    update();
}

void CScaffoldPage::StopTimer()
{
    m_pRestartTimer->stop();
}

void CScaffoldPage::StopRestartTimer()
{
    m_pRestartTimer->stop();
}

void CScaffoldPage::Startimer()
{
    // A start while the timer runs begins the full 300000 ms again, and it still counts in
    // m_nTimerStarts.
    m_pRestartTimer->stop();
    m_pRestartTimer->start();
    ++m_nTimerStarts;
}

bool CScaffoldPage::IsTimerActive() const
{
    return m_pRestartTimer->isActive();
}

void CScaffoldPage::EnableBack(int nPage)
{
    // Each call adds one more button under the caption, so it is meant to be called once per page.
    auto* pBack = new QPushButton(tr("Back"), this);
    pBack->setObjectName("scaffoldBack");
    m_pLayout->addWidget(pBack, 0, Qt::AlignHCenter);
    connect(pBack, &QPushButton::clicked, this, [this, nPage]() { emit SignalSwitchPage(nPage); });
}
