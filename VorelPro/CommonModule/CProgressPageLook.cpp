/*
 * Applies skin fonts, pictures and movies to widgets that the caller passes in, and keeps no state
 * of its own. Movies made by StartMovie belong to their label, and FreeMovies ends them earlier
 * when a page no longer needs them.
 */
#include "CProgressPageLook.h"

#include <QLabel>
#include <QMovie>
#include <QStackedWidget>

#include "BRApplicationInfo.h"
#include "BRCustomNOButton.h"
#include "CSkin.h"
#include "CommonTools.h"

void CProgressPageLook::SkinStopButton(BRCustomNOButton* pButton, int nTextHeight)
{
    const QColor white(255, 255, 255, 255);
    pButton->SetBtnTextFont(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(8));
    pButton->SetCustomButtonBkFileName("stop_button_normal.png", "stop_button_hover.png",
                                       "stop_button_pressing.png", "", "");
    pButton->SetCustomButtonTextAlignmentStyle(Qt::AlignHCenter | Qt::AlignVCenter);
    pButton->SetCustomButtonTextPos(QRect(0, 0, 60, nTextHeight));
    pButton->SetCustomButtonTextColor(white, white, white, white, white);
}

void CProgressPageLook::ShowNextStepNote(QLabel* pText, QLabel* pPicture, int nFontStyle,
                                         const QString& strPicture)
{
    pText->setFont(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(nFontStyle));
    pPicture->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + strPicture));
    // The size is taken after the font is set, as the text's width depends on it.
    pText->adjustSize();
}

void CProgressPageLook::ShowFitted(QLabel* pLabel, const QString& strPicture)
{
    const QPixmap picture(CommonTools::GetGSkinImagePath() + strPicture);
    pLabel->setAlignment(Qt::AlignCenter);
    // The box is the smaller of maximum and current size: a maximum of 200 x 100 and a label of
    // 640 x 480 give 200 x 100. A null picture is set as it is, since there is nothing to scale.
    pLabel->setPixmap(picture.isNull() ? picture
                                       : picture.scaled(pLabel->maximumSize().boundedTo(pLabel->size()),
                                                        Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QMovie* CProgressPageLook::StartMovie(const QString& strFile, QLabel* pLabel)
{
    auto* pMovie = new QMovie(strFile, QByteArray(), pLabel);
    pLabel->setMovie(pMovie);
    pMovie->start();
    return pMovie;
}

void CProgressPageLook::FreeMovies(std::initializer_list<QMovie**> movies)
{
    // The callers' own pointers are cleared, so a second call finds null and skips them.
    for (QMovie** ppMovie : movies) {
        if (*ppMovie) {
            (*ppMovie)->stop();
            delete *ppMovie;
            *ppMovie = nullptr;
        }
    }
}

bool CProgressPageLook::IsCurrentPage(const QWidget* pPage)
{
    // A stacked widget is the parent of its pages, so looking one level up is enough.
    const auto* pStack = qobject_cast<const QStackedWidget*>(pPage->parentWidget());
    return pStack ? pStack->currentWidget() == pPage : pPage->isVisible();
}
