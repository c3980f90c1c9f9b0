#pragma once

#include <utility>

#include <QLayoutItem>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVector>

// The message pane of the chat pages: pages of 20 messages, each new bubble inserted at the top
// of the pane's layout, the first page scrolled to the bottom and every older page added above
// with the messages on screen held in place. Owns nothing but the bookkeeping: the bubbles are
// Qt children of their page, deleted here last first when the pane shows another record.
// GUI thread only.
template <typename Bubble> class CChatPane
{
public:
    static constexpr int kPageSize = 20;

    CChatPane(QVBoxLayout* layout, QScrollBar* bar) : m_pLayout(layout), m_pBar(bar) {}

    int PageStart() const { return m_nPageStart; }
    void StartFirstPage() { m_nPageStart = 0; }
    void AdvancePage() { m_nPageStart += kPageSize; }

    // The messages of the latest page requested, first and one past the last, for a record of
    // total messages: all of them while there are fewer than a page.
    std::pair<int, int> PageRange(int total) const
    {
        if (total < kPageSize)
            return {0, total};
        return {m_nPageStart, qMin(total, m_nPageStart + kPageSize)};
    }

    // Deletes the bubbles last first and forgets them.
    void DeleteBubbles()
    {
        for (int i = m_vecBubbles.size() - 1; i >= 0; --i) {
            m_pLayout->removeWidget(m_vecBubbles.at(i));
            delete m_vecBubbles.at(i);
        }
        m_vecBubbles.clear();
    }

    // Takes every remaining item (the form's spacer, stretches of earlier pages) out of the layout.
    void EmptyLayout()
    {
        while (QLayoutItem* item = m_pLayout->takeAt(0))
            delete item;
    }

    void InsertAtTop(Bubble* bubble)
    {
        m_vecBubbles.append(bubble);
        m_pLayout->insertWidget(0, bubble, 0, Qt::Alignment());
    }

    const QVector<Bubble*>& Bubbles() const { return m_vecBubbles; }

    // On every range change of the pane's scroll bar: the first page shows its bottom, an older
    // page keeps what was on screen where it was.
    void AnchorScroll()
    {
        const int maximum = m_pBar->maximum();
        m_pBar->setValue(m_nPageStart == 0 ? maximum : maximum - m_nLastScrollMax);
        m_nLastScrollMax = maximum;
    }

private:
    QVBoxLayout* m_pLayout;
    QScrollBar* m_pBar;
    QVector<Bubble*> m_vecBubbles;
    int m_nPageStart = 0;
    int m_nLastScrollMax = 0;
};
