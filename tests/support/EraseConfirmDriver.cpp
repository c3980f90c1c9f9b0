/*
 * Works an erase page through its own widgets, found by object name, so the page's real slots run.
 * The answer to a modal box is queued with the answerer before the step that opens the box,
 * because that step may not return until the box is closed.
 */
#include "EraseConfirmDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "BRMessageBox.h"
#include "MainView.h"
#include "ModalAnswerer.h"

EraseConfirmDriver::EraseConfirmDriver(QWidget* pPage, ModalAnswerer* pAnswerer, const char* pEraseButton)
    : m_pPage(pPage), m_pAnswerer(pAnswerer), m_pEraseButton(pEraseButton)
{
}

void EraseConfirmDriver::AnswerLevelDialog(QWidget* pDialog, int nLevel)
{
    pDialog->findChild<QRadioButton*>(QString("radioButton_%1").arg(nLevel))->click();
    pDialog->findChild<QPushButton*>("pushButton_ok")->click();
}

void EraseConfirmDriver::ChooseLevel(int nLevel) const
{
    m_pAnswerer->Run([nLevel](QWidget* pDialog) { AnswerLevelDialog(pDialog, nLevel); });
    // Invoking the signal by name emits it from the label, as a click on the link would.
    QVERIFY(QMetaObject::invokeMethod(m_pPage->findChild<QLabel*>("label_level_link"), "linkActivated",
                                      Q_ARG(QString, "#level")));
    // Zero left means a dialog did open and used up the queued answer.
    QCOMPARE(m_pAnswerer->PendingAnswers(), 0);
    QCOMPARE(MainView::s_iSetLevel, nLevel);
}

QLineEdit* EraseConfirmDriver::WordField() const
{
    return m_pPage->findChild<QLineEdit*>("lineEdit");
}

void EraseConfirmDriver::TypeAndErase(const QString& strWord) const
{
    QLineEdit* pEdit = WordField();
    // Text left from an earlier try would otherwise be joined with the new word.
    pEdit->clear();
    QTest::keyClicks(pEdit, strWord);
    m_pPage->findChild<QPushButton*>(m_pEraseButton)->click();
}

void EraseConfirmDriver::Erase() const
{
    m_pAnswerer->ClickButton(eMsgBoxYes);
    TypeAndErase("delete");
}
