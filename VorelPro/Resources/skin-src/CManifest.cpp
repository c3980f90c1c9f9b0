/*
 * Turns the text of skin manifests into a list of picture descriptions. AddFile reads a file line
 * by line, ParseLine splits and checks each line by itself, and the accepted ones go into one list
 * shared by the files added to the same object. A bad line costs only itself: reading goes on, so
 * one run reports the errors of the whole file. Whether a kind exists or its text suits it is not
 * judged here.
 */
#include "CManifest.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace
{

constexpr int kMaxSide = 2048;
const QColor kDefaultColor(0x29, 0x90, 0xff);

// Wants single forward slashes between the parts and a picture suffix in any case: "icons/ok.PNG"
// passes, "a//b.png" fails on its empty part.
bool IsSafeName(const QString& strName)
{
    if (strName.isEmpty() || strName.contains('\\')) {
        return false;
    }
    const QStringList parts = strName.split('/');
    for (const QString& strPart : parts) {
        if (strPart.isEmpty() || strPart == "." || strPart == "..") {
            return false;
        }
    }
    const QString strSuffix = QFileInfo(strName).suffix().toLower();
    return strSuffix == "png" || strSuffix == "jpg" || strSuffix == "gif";
}

} // namespace

bool CManifest::ParseLine(const QString& strLine, SkinItem& item, QString& strError)
{
    // A reused item must not carry old fields over; the empty name left here is how AddFile
    // recognises a line without a picture.
    item = SkinItem();
    const QString strTrimmed = strLine.trimmed();
    if (strTrimmed.isEmpty() || strTrimmed.startsWith('#')) {
        return true;
    }
    // Text can only follow a fifth field, so "-" holds the colour's place: "ok.png 16x16 icon -
    // check" gives the default colour and the text "check".
    static const QRegularExpression kFields(R"(^(\S+)\s+(\d+)x(\d+)\s+([a-z]+)(?:\s+(\S+))?(?:\s+(.*))?$)");
    const QRegularExpressionMatch match = kFields.match(strTrimmed);
    if (!match.hasMatch()) {
        strError = "expected <name> <width>x<height> <kind> [colour] [text]";
        return false;
    }
    QString strName = match.captured(1);
    while (strName.startsWith('/')) {
        strName.remove(0, 1);
    }
    if (!IsSafeName(strName)) {
        strError = QString("bad picture name \"%1\"").arg(match.captured(1));
        return false;
    }
    // toInt() gives 0 for a number too large for an int, so such a size fails the lower bound
    // below.
    const int nWidth = match.captured(2).toInt();
    const int nHeight = match.captured(3).toInt();
    if (nWidth < 1 || nHeight < 1 || nWidth > kMaxSide || nHeight > kMaxSide) {
        strError = QString("size out of range: %1x%2").arg(nWidth).arg(nHeight);
        return false;
    }
    QColor color = kDefaultColor;
    const QString strColor = match.captured(5);
    if (!strColor.isEmpty() && strColor != "-") {
        // The "#" is required because isValidColor() alone would also accept names such as "red".
        if (!strColor.startsWith('#') || !QColor::isValidColor(strColor)) {
            strError = QString("bad colour \"%1\"").arg(strColor);
            return false;
        }
        color = QColor(strColor);
    }
    item.strName = strName;
    item.size = QSize(nWidth, nHeight);
    item.strKind = match.captured(4);
    item.color = color;
    item.strText = match.captured(6).trimmed();
    item.strLine = strTrimmed.simplified();
    return true;
}

bool CManifest::AddFile(const QString& strPath, QStringList& errors, QStringList& notes)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors << QString("%1: cannot be read").arg(strPath);
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    bool bOk = true;
    int nLine = 0;
    while (!stream.atEnd()) {
        const QString strLine = stream.readLine();
        ++nLine;
        SkinItem item;
        QString strError;
        const QString strOrigin = QString("%1:%2").arg(strPath).arg(nLine);
        if (!ParseLine(strLine, item, strError)) {
            errors << QString("%1: %2").arg(strOrigin, strError);
            bOk = false;
            continue;
        }
        if (item.strName.isEmpty()) {
            continue;
        }
        item.strOrigin = strOrigin;
        const auto existing = std::find_if(m_items.cbegin(), m_items.cend(), [&item](const SkinItem& other) {
            return other.strName == item.strName;
        });
        // The name is cut off before comparing, so "/a.png" and "a.png" with equal remaining
        // fields count as a plain repeat and raise no note.
        if (existing == m_items.cend()) {
            m_items.push_back(item);
        } else if (existing->strLine.section(' ', 1) != item.strLine.section(' ', 1)) {
            notes << QString("%1: %2 is already drawn as defined at %3; this line is dropped")
                         .arg(strOrigin, item.strName, existing->strOrigin);
        }
    }
    return bOk;
}

const QVector<SkinItem>& CManifest::Items() const
{
    return m_items;
}
