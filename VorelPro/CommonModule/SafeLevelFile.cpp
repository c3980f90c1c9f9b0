/*
 * Keeps the erase level as decimal text in a file next to the executable. ReadAsNumber falls back
 * to a default, while ReadExact accepts known levels only and reports failure.
 */
#include "SafeLevelFile.h"

#include <string>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include "SettingsFile.h"

#include "SafeLevel.h"

namespace
{

void WarnOfSettingsFile(const char* pLine)
{
    qWarning("%s", pLine);
}

} // namespace

QString SafeLevelFile::Path()
{
    return QCoreApplication::applicationDirPath() + "/Level";
}

// Leaves strText untouched on failure, which ReadAsNumber relies on for its default.
bool SafeLevelFile::ReadText(QString& strText)
{
    std::string content;
    if (!PlatformSystem::ReadSettingsFile(QFile::encodeName(Path()).toStdString(), content,
                                          WarnOfSettingsFile)) {
        return false;
    }
    // Text ends at the first NUL byte: "1", NUL, "7" reads as "1".
    const std::string::size_type nNul = content.find('\0');
    if (nNul != std::string::npos) {
        content.resize(nNul);
    }
    strText = QString::fromStdString(content);
    return true;
}

// A missing file is first created with the medium level. Text that is no number converts to 0, the
// value of eSafeLevelHigh.
int SafeLevelFile::ReadAsNumber()
{
    if (!QFile::exists(Path())) {
        Write(eSafeLevelMedium);
    }
    QString strText = QString::number(eSafeLevelMedium);
    ReadText(strText);
    return strText.toInt(nullptr, 10);
}

// Compares whole text, so "01" or "1" with a line break fails. On failure nLevel keeps its value.
bool SafeLevelFile::ReadExact(int& nLevel)
{
    QString strText;
    if (!QFile::exists(Path()) || !ReadText(strText)) {
        return false;
    }
    for (int nCode : {eSafeLevelHigh, eSafeLevelMedium, eSafeLevelLow}) {
        if (strText == QString::number(nCode)) {
            nLevel = nCode;
            return true;
        }
    }
    return false;
}

bool SafeLevelFile::Write(int nLevel)
{
    // Whatever else stands under the name (a FIFO would block the open) is left alone.
    if (!PlatformSystem::MayWriteSettingsFile(QFile::encodeName(Path()).toStdString())) {
        return false;
    }
    QFile file(Path());
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // One byte is expected, so only levels 0 to 9 can report success.
    const bool bWritten = file.write(QByteArray::number(nLevel)) == 1;
    file.close();
    return bWritten;
}
