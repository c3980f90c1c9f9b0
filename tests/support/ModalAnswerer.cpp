/*
 * Answers modal boxes from within the event loop that keeps them open. A timer looks for the
 * active modal widget, its content is read into a Box for the test to check, and the next queued
 * action runs on it. A box that finds the queue empty is counted as unexpected and closed, so it
 * does not hold up the test. m_bAnswering and m_pInAction keep one box from using up two answers.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "BRDrawLabel.h"
#include "BRStyleWidgetTitle.h"

namespace
{
constexpr int kPollMs = 10;

struct ButtonName
{
    int nBit;
    const char* pszName;
};

// BRMessageBox's buttons by bit, and BRStyleMsgBox2Label's OK button.
const ButtonName kButtons[] = {
    {1, "pushButton_yes"},    {2, "pushButton_no"}, {4, "pushButton_ok"},
    {8, "pushButton_cancel"}, {4, "pushButton_OK"},
};

// Bit 4 stands for two names, so the search goes on past a missing or hidden pushButton_ok to
// pushButton_OK. Null when no button of that bit is visible.
QAbstractButton* ShownButton(QWidget* box, int nBit)
{
    for (const ButtonName& name : kButtons) {
        if (name.nBit != nBit)
            continue;
        QAbstractButton* pButton = box->findChild<QAbstractButton*>(name.pszName);
        if (pButton && pButton->isVisible())
            return pButton;
    }
    return nullptr;
}

QString LabelText(QWidget* box, const char* pszName)
{
    const QLabel* pLabel = box->findChild<QLabel*>(pszName);
    return pLabel ? pLabel->text() : QString();
}
} // namespace

ModalAnswerer::ModalAnswerer(QObject* parent) : QObject(parent), m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &ModalAnswerer::slotPoll);
    m_pTimer->start(kPollMs);
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::ClickButton(int nBit)
{
    Run([this, nBit](QWidget* box) {
        // A box without the wanted button counts as a failure but is still closed, or the code
        // that opened it would go on waiting.
        if (!Click(box, nBit)) {
            ++m_nFailed;
            ForceClose(box);
        }
    });
}

void ModalAnswerer::PressEscape()
{
    Run([](QWidget* box) { Escape(box); });
}

void ModalAnswerer::CloseByTitleBar()
{
    Run([this](QWidget* box) {
        if (!CloseWithTitleBar(box)) {
            ++m_nFailed;
            ForceClose(box);
        }
    });
}

void ModalAnswerer::Run(Action action)
{
    // Each box takes one action, in the order they were queued.
    m_obLAnswers.append(std::move(action));
}

ModalAnswerer::Box ModalAnswerer::Read(QWidget* box)
{
    Box info;
    info.strClass = QString::fromLatin1(box->metaObject()->className());
    const BRStyleWidgetTitle* pTitle = box->findChild<BRStyleWidgetTitle*>();
    info.strTitle = pTitle ? pTitle->text() : box->windowTitle();
    // The text comes from labelTop where the box has one, else from label; with neither it is
    // empty.
    info.strText = box->findChild<QLabel*>("labelTop") ? LabelText(box, "labelTop") : LabelText(box, "label");
    const QLabel* pFoot = box->findChild<QLabel*>("labelFoot");
    if (pFoot && pFoot->isVisible())
        info.strFootText = pFoot->text();
    if (const BRDrawLabel* pIcon = box->findChild<BRDrawLabel*>("label_img"))
        info.strIcon = pIcon->GetImagePath();
    for (const ButtonName& name : kButtons) {
        if (QAbstractButton* pButton = ShownButton(box, name.nBit)) {
            // Visible Yes and No buttons give 1 | 2 = 3. Bit 4 comes up twice in the table, which
            // changes nothing, as the same bit and caption are set again.
            info.nButtons |= name.nBit;
            info.mapCaptions.insert(name.nBit, pButton->text());
        }
    }
    return info;
}

bool ModalAnswerer::Click(QWidget* box, int nBit)
{
    QAbstractButton* pButton = ShownButton(box, nBit);
    if (!pButton)
        return false;
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
    return true;
}

bool ModalAnswerer::CloseWithTitleBar(QWidget* box)
{
    BRStyleWidgetTitle* pTitle = box->findChild<BRStyleWidgetTitle*>();
    QAbstractButton* pClose = pTitle ? pTitle->findChild<QAbstractButton*>("pushButton_close") : nullptr;
    if (!pClose)
        return false;
    QTest::mouseClick(pClose, Qt::LeftButton, Qt::NoModifier, pClose->rect().center());
    return true;
}

void ModalAnswerer::Escape(QWidget* box)
{
    // A key press goes to the widget with the focus, as from a keyboard; the box itself takes it
    // when none has the focus.
    QWidget* pTarget = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(pTarget, Qt::Key_Escape);
}

void ModalAnswerer::ForceClose(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_Escape);
    // The fallback for a box that Escape leaves open.
    if (box->isVisible())
        box->close();
}

// The answer runs from a queued call, not from the timer, so a box it opens in turn is seen
// by the next poll.
void ModalAnswerer::slotPoll()
{
    QWidget* pBox = QApplication::activeModalWidget();
    // A box whose answer is still being given (an action that waits) is not answered again.
    if (m_bAnswering || !pBox || !pBox->isVisible() || pBox == m_pInAction)
        return;
    // Read before the answer runs, since that may change or delete the box.
    m_obLBoxes.append(Read(pBox));
    Action action;
    if (m_obLAnswers.isEmpty()) {
        ++m_nUnexpected;
        action = [](QWidget* box) { ForceClose(box); };
    } else {
        action = m_obLAnswers.takeFirst();
    }
    // Holds off the polls that come before the queued call, which would otherwise take a second
    // answer for the same box.
    m_bAnswering = true;
    // The box may be gone when the call runs; its action is then skipped, though it has left the
    // queue.
    QPointer<QWidget> pGuard(pBox);
    QMetaObject::invokeMethod(
        this,
        [this, action, pGuard]() {
            // Reset before the action runs, not after it: the action may open a further box and
            // wait for it, and the polls have to answer that one meanwhile.
            m_bAnswering = false;
            if (pGuard) {
                // When the action on box A opens box B, m_pInAction goes from A to B and back to
                // A, so A is not answered again after B closes while its own action still runs.
                const QPointer<QWidget> pOuter = m_pInAction;
                m_pInAction = pGuard.data();
                action(pGuard);
                m_pInAction = pOuter;
            }
        },
        Qt::QueuedConnection);
}
