#pragma once

#include <QString>

class ModalAnswerer;
class QLineEdit;
class QWidget;

// Drives an erase confirmation page as the user does: the security level through the dialog its
// level link opens, the typed word and Erase Now. The answerer answers the boxes that follow.
// GUI thread.
class EraseConfirmDriver
{
public:
    EraseConfirmDriver(QWidget* pPage, ModalAnswerer* pAnswerer, const char* pEraseButton = "EraseNowBtn");

    // Picks the level in the dialog and checks that the dialog was answered and the level taken.
    void ChooseLevel(int nLevel) const;
    // Types the word into the emptied field and clicks Erase Now.
    void TypeAndErase(const QString& strWord) const;
    // Answers the final question with Yes and erases with the right word.
    void Erase() const;
    QLineEdit* WordField() const;

    // The user's choice in an open security level dialog: the level's button, then OK.
    static void AnswerLevelDialog(QWidget* pDialog, int nLevel);

private:
    QWidget* m_pPage;
    ModalAnswerer* m_pAnswerer;
    const char* m_pEraseButton;
};
