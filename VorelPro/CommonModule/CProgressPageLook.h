#pragma once

#include <initializer_list>

#include <QString>

class BRCustomNOButton;
class QLabel;
class QMovie;
class QWidget;

// What the running pages (erasing, restart, fill passes, analysis, one-key tasks) set up alike:
// the white Stop button, the next-step note, their animations and the current-page test. GUI
// thread.
class CProgressPageLook
{
public:
    // Skin font 8, the three stop images, a white centred caption in a 60-wide box of the height.
    static void SkinStopButton(BRCustomNOButton* pButton, int nTextHeight);
    // The next-step text in the skin font, the picture of the skin file beside it.
    static void ShowNextStepNote(QLabel* pText, QLabel* pPicture, int nFontStyle, const QString& strPicture);
    // The skin picture scaled into the label, whole and in its proportions.
    static void ShowFitted(QLabel* pLabel, const QString& strPicture);
    // A movie of the file, owned by the label, set on it and started.
    static QMovie* StartMovie(const QString& strFile, QLabel* pLabel);
    // Stops and frees each movie and clears its pointer.
    static void FreeMovies(std::initializer_list<QMovie**> movies);
    // The page is the current one of its stack; a page outside a stack counts while visible.
    static bool IsCurrentPage(const QWidget* pPage);
};
