#include "SafeLevelFile.h"

#include <QCoreApplication>
#include <QFile>

#include "SafeLevel.h"

QString SafeLevelFile::Path()
{
    return QCoreApplication::applicationDirPath() + "/Level";
}

bool SafeLevelFile::ReadText(QString& strText)
{
    QFile file(Path());
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QByteArray content = file.readAll();
    const int nNul = content.indexOf('\0');
    if (nNul >= 0) {
        content.truncate(nNul);
    }
    strText = QString::fromUtf8(content);
    return true;
}

int SafeLevelFile::ReadAsNumber()
{
    if (!QFile::exists(Path())) {
        Write(eSafeLevelMedium);
    }
    QString strText = QString::number(eSafeLevelMedium);
    ReadText(strText);
    return strText.toInt(nullptr, 10);
}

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
    QFile file(Path());
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const bool bWritten = file.write(QByteArray::number(nLevel)) == 1;
    file.close();
    return bWritten;
}
