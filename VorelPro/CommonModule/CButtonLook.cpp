/*
 * Defines the shared button looks as constants and applies one to a button together with a caption
 * rectangle.
 */
#include "CButtonLook.h"

#include "BRCustomNOButton.h"

namespace
{
// Globals in one file are initialised in order, so the colours stay above the looks that copy
// them.
const QColor kWhite(255, 255, 255, 255);
const QColor kBlue(41, 144, 255, 255);
} // namespace

const CButtonLook CButtonLook::kCommon{"common_button_normal.png", "common_button_hover.png",
                                       "common_button_pressing.png", kWhite};
// Shares its hover and pressed images with kCommon, so the caption turns from blue to white along
// with the picture.
const CButtonLook CButtonLook::kSecondary{"common2_button_normal.png", "common_button_hover.png",
                                          "common_button_pressing.png", kBlue};
const CButtonLook CButtonLook::kBack{"back_button_normal.png", "back_button_hover.png",
                                     "back_button_pressing.png", kBlue};
const CButtonLook CButtonLook::kWide{"button110_2_normal.png", "button110_hover.png",
                                     "button110_pressing.png", kWhite};
const CButtonLook CButtonLook::kBig{"big_button160_normal.png", "big_button160_hover.png",
                                    "big_button160_pressing.png", kWhite};

// The empty names are the images of the last two states.
void CButtonLook::ApplyTo(BRCustomNOButton* pButton, const QRect& captionRect) const
{
    pButton->SetCustomButtonBkFileName(pNormal, pHover, pPressed, "", "");
    pButton->SetCustomButtonTextColor(normalCaption, kWhite, kWhite, kWhite, kWhite);
    pButton->SetCustomButtonTextPos(captionRect);
}
