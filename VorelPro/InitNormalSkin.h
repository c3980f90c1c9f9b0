#pragma once

class QString;

// Registers the application style sheets, makes the skin folder's PictureNormal/ the skin image
// folder and applies the sheets of its qss/ with their pictures taken from there.
void InitSkin(const QString& strSkinFolder);
// The same with the bundle's skin folder, beside the program folder.
void InitNormalSkin();
