#include "InitNormalSkin.h"

#include <QString>

#include "CommonTools.h"

void InitNormalSkin()
{
    CommonTools::appenQss("BRUIFramework.qss", true);
    CommonTools::appenQss("BRReview.qss", true);
    QString strAppPath = CommonTools::GetAppDirPath();
    strAppPath.replace("\\", "/");
    const QString strSkinFolder = strAppPath + "../Resources/skin/";
    CommonTools::SetGSkinImagePath(strSkinFolder + "PictureNormal/");
    CommonTools::LoadQssStyleFile(CommonTools::GetGSkinImagePath(), strSkinFolder + "qss/");
}
