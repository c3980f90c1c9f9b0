#pragma once

#include <initializer_list>

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records the messages of the chosen kinds (all kinds by default) that any thread writes while
// it lives, instead of printing them; messages of other kinds go on to the handler it replaced.
// One recorder at a time; made and destroyed on the test's thread.
class CMessageRecorder
{
public:
    CMessageRecorder();
    explicit CMessageRecorder(std::initializer_list<QtMsgType> types);
    ~CMessageRecorder();

    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    // The recorded messages in the order they were written.
    QStringList Lines() const;
    // The recorded messages joined by line breaks.
    QString All() const;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    bool Records(QtMsgType type) const;

    QtMessageHandler m_pPrevious = nullptr;
    unsigned m_nTypes = 0;
    QStringList m_obLLines;
};
