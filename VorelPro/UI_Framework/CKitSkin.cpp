/*
 * Forwards each request to the skin object or the image path helper and caches nothing, so a
 * result reflects what they return at that moment.
 */
#include "CKitSkin.h"

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CommonTools.h"

QFont CKitSkin::Font(int nStyle)
{
    return BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(nStyle);
}

QColor CKitSkin::Color(int nStyle)
{
    return QColor(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetColorStyle(nStyle));
}

QString CKitSkin::ImageFolder()
{
    return CommonTools::GetGSkinImagePath();
}

QString CKitSkin::Image(const QString& name)
{
    return ImageFolder() + name;
}
