#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QString>

#include "PageRecorder.h"

class QStackedWidget;

// Keeps the engine's fill notices as the screens took them: each with what the test's look reads
// and the page the stack shows right after the screens handled it. The modules connected long
// before, so every notice reaches them first. GUI thread.
class FillNoticeRecorder : public QObject
{
    Q_OBJECT

public:
    struct Notice
    {
        int nType;
        int nParam;
        QString strShown;
        int nPage;
    };
    using Look = std::function<QString()>;

    FillNoticeRecorder(const QStackedWidget* pStack, Look look, QObject* parent = nullptr);

    QList<Notice> Notices() const { return m_obLNotices; }

    // Runs the events until this recorder holds the notice after which the stack showed the
    // page; false once the time is up. The screens may turn to the page on a notice whose copy
    // for this recorder is still queued, so waiting for the page alone is not enough.
    bool WaitForNoticeOnPage(int nPage, int nTimeoutMs = kFlowTimeoutMs) const;

private:
    QList<Notice> m_obLNotices;
};
