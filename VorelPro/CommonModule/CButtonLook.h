#pragma once

#include <QColor>
#include <QRect>

class BRCustomNOButton;

// The looks the erase pages and dialogs give their skinned buttons: state images for normal,
// hover and pressed (none for selected and disabled), the caption colour at rest (white in the
// other states) and the caption rectangle. GUI thread.
class CButtonLook
{
public:
    const char* pNormal;
    const char* pHover;
    const char* pPressed;
    QColor normalCaption;

    void ApplyTo(BRCustomNOButton* pButton, const QRect& captionRect) const;

    static const CButtonLook kCommon;    // filled blue, white caption
    static const CButtonLook kSecondary; // outlined, blue caption
    static const CButtonLook kBack;      // the Home buttons
    static const CButtonLook kWide;      // the 110-pixel action button
    static const CButtonLook kBig;       // the start tab's 160-pixel button
};
