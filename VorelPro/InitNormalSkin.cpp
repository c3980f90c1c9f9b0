/*
 * Points CommonTools at a skin folder's pictures and style sheets, by default the folder reached
 * through ../Resources/skin/.
 */
#include "InitNormalSkin.h"

#include <QString>

#include "CommonTools.h"

// The folder must end in a slash, because the subfolder names are appended directly.
void InitSkin(const QString& strSkinFolder)
{
    CommonTools::appenQss("BRUIFramework.qss", true);
    CommonTools::appenQss("BRReview.qss", true);
    CommonTools::SetGSkinImagePath(strSkinFolder + "PictureNormal/");
    CommonTools::LoadQssStyleFile(CommonTools::GetGSkinImagePath(), strSkinFolder + "qss/");
}

void InitNormalSkin()
{
    QString strAppPath = CommonTools::GetAppDirPath();
    strAppPath.replace("\\", "/");
    InitSkin(strAppPath + "../Resources/skin/");
}
