#pragma once

#include <QString>

// The file "Level" in the program folder: the security level as one ASCII digit ("0" High,
// "1" Medium, "2" Low). Its readers keep their own rules: the start pages take the content as a
// number and create a missing file, the level dialog compares it exactly. GUI thread.
class SafeLevelFile
{
public:
    static QString Path();

    // A missing file is created holding "1"; the content as a base-10 integer (blanks and line
    // ends around it ignored, no number gives 0); 1 when the file cannot be read or is no settings
    // file to read (a FIFO, a folder, a file past the settings size limit: one warning).
    static int ReadAsNumber();
    // True, with the level, when the file holds exactly "0", "1" or "2"; never creates the file.
    static bool ReadExact(int& nLevel);
    // Replaces the whole content with the level's digit; false when the file cannot be written or
    // something other than a file stands under its name.
    static bool Write(int nLevel);

private:
    // The whole content up to the first NUL byte; false when the file cannot be read or may not be.
    static bool ReadText(QString& strText);
};
