#pragma once

#include <functional>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;
class QWidget;

// Answers the modal boxes that a test's call opens. A timer looks for the active modal widget
// while the call sits in exec(), records what the box shows and applies the next queued answer;
// a box that opens with no answer queued, or whose answer cannot be given, is recorded and
// closed for certain, so a test never hangs on it. Knows BRMessageBox and BRStyleMsgBox2Label (whose OK
// button counts as bit 4); other dialogs are read by their window title and answered through Run(). GUI
// thread.
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    struct Box
    {
        QString strClass;               // the dialog's class name
        QString strTitle;               // the title bar's text
        QString strText;                // the message (BRStyleMsgBox2Label: the body)
        QString strFootText;            // BRStyleMsgBox2Label's foot text, when shown
        QString strIcon;                // BRMessageBox's icon path
        int nButtons = 0;               // bits of the buttons shown
        QMap<int, QString> mapCaptions; // caption of each shown button, by bit
    };

    using Action = std::function<void(QWidget* box)>;

    explicit ModalAnswerer(QObject* parent = nullptr);
    ~ModalAnswerer() override;

    // Queue the answer to the next box that opens.
    void ClickButton(int nBit);
    void PressEscape();
    void CloseByTitleBar();
    void Run(Action action);

    QList<Box> Boxes() const { return m_obLBoxes; }
    int PendingAnswers() const { return m_obLAnswers.size(); }
    int UnexpectedBoxes() const { return m_nUnexpected; }
    // Answers that could not be given (a button that is not shown, a box without title bar).
    int FailedAnswers() const { return m_nFailed; }

    static Box Read(QWidget* box);
    // A user's click on the shown button of that bit; false when there is no such button.
    static bool Click(QWidget* box, int nBit);
    static bool CloseWithTitleBar(QWidget* box);
    // Escape as the user presses it (to the focused widget, which may keep it).
    static void Escape(QWidget* box);
    // Closes the box for certain: Escape to the box itself, then close().
    static void ForceClose(QWidget* box);

private slots:
    void slotPoll();

private:
    QTimer* m_pTimer;
    QList<Action> m_obLAnswers;
    QList<Box> m_obLBoxes;
    int m_nUnexpected = 0;
    int m_nFailed = 0;
    bool m_bAnswering = false;
    QPointer<QWidget> m_pInAction; // the box an action is answering
};
