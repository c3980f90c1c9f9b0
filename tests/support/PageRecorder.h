#pragma once

#include <functional>

#include <QList>
#include <QObject>

class QStackedWidget;

// How long a flow test waits for a page of the screens before it gives up.
constexpr int kFlowTimeoutMs = 20000;

// Runs the events until the stack shows the page; false once the time is up. GUI thread.
bool WaitForPage(const QStackedWidget* pStack, int nPage, int nTimeoutMs = kFlowTimeoutMs);

// Keeps the pages a stack turns to, in order, from its creation on; each may also be handed to
// a look of the test's own at the moment it shows. GUI thread.
class PageRecorder : public QObject
{
    Q_OBJECT

public:
    using Look = std::function<void(int nPage)>;

    explicit PageRecorder(QStackedWidget* pStack, Look look = Look(), QObject* parent = nullptr);

    QList<int> Pages() const { return m_obLPages; }
    bool Saw(int nPage) const { return m_obLPages.contains(nPage); }
    void Clear() { m_obLPages.clear(); }

private:
    QList<int> m_obLPages;
};
