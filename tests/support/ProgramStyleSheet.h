#pragma once

#include <QString>

// The application style sheet the program applies when it starts, made from the skin folder given
// (holding PictureNormal/ and qss/); the skin image folder and the application's sheet are left
// as they were. GUI thread.
QString ProgramStyleSheet(const QString& strSkinFolder);
