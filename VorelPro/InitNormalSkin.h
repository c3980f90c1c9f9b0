#pragma once

// Registers the application style sheets, sets the skin image folder and applies the sheets.
void InitNormalSkin();
