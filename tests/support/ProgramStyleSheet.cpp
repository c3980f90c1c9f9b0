/*
 * Lets InitSkin() set up the running application, reads the sheet from it and then restores the
 * earlier state.
 */
#include "ProgramStyleSheet.h"

#include <QApplication>

#include "CommonTools.h"
#include "InitNormalSkin.h"

QString ProgramStyleSheet(const QString& strSkinFolder)
{
    // Both values are saved before InitSkin() runs, since the restore below depends on them.
    const QString strPreviousSkin = CommonTools::GetGSkinImagePath();
    const QString strPreviousSheet = qApp->styleSheet();
    InitSkin(strSkinFolder);
    const QString strSheet = qApp->styleSheet();
    qApp->setStyleSheet(strPreviousSheet);
    CommonTools::SetGSkinImagePath(strPreviousSkin);
    return strSheet;
}
