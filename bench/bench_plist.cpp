// The property-list writer and reader on growing dictionaries against a plain stream pass
// (QXmlStreamReader) over the same file; cost per entry should stay flat.
//   bench_plist [entries...]

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "BenchSupport.h"
#include "PListParser.h"
#include "PListSerializer.h"

namespace
{
constexpr int kRounds = 3;

// A dictionary of the value kinds the program keeps: texts, integers, reals and flags.
QVariantMap Entries(int count)
{
    QVariantMap map;
    // The seven-digit zero padding keeps the keys distinct and makes the map's text order follow
    // the numbers: key0000009 sorts before key0000010.
    for (int i = 0; i < count; ++i) {
        const QString key = QStringLiteral("key%1").arg(i, 7, 10, QLatin1Char('0'));
        switch (i % 4) {
        case 0:
            map.insert(key, QStringLiteral("value number %1").arg(i));
            break;
        case 1:
            // The factor is widened before multiplying: for i = 199997 the product is
            // 199997599991, which a 32-bit int could not hold.
            map.insert(key, qlonglong(i) * 1000003);
            break;
        case 2:
            map.insert(key, i / 7.0);
            break;
        default:
            // Only i % 4 == 3 gets here, so i % 8 is 3 or 7 and the flags alternate: 3 gives true,
            // 7 false, 11 true.
            map.insert(key, i % 8 == 3);
        }
    }
    return map;
}

// Counts the tokens without keeping any text or building values, so it stands for the bare cost of
// reading the XML. A parse error also ends the loop, and is told apart from a count by -1.
qint64 StreamPass(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&file);
    qint64 tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    return reader.hasError() ? -1 : tokens;
}

// A result that is not a dictionary converts to an empty map, so its size of 0 fails main's
// comparison with the count.
int ReadBack(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return PListParser::parsePList(&file).toMap().size();
}

QString PerEntry(double seconds, int count)
{
    return QStringLiteral("%1 us/entry").arg(seconds * 1e6 / count, 7, 'f', 3);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList sizes = app.arguments().mid(1);
    if (sizes.isEmpty()) {
        sizes = QStringList{"5000", "50000", "200000"};
    }
    QTemporaryDir scratch(QDir::tempPath() + "/bench_plist-XXXXXX");
    BenchSupport::Print(
        QStringLiteral("Property lists: writer and reader against a QXmlStreamReader pass, best of %1")
            .arg(kRounds));
    // Per-entry seconds of the first size in the list; 0 means not measured yet.
    double firstWrite = 0, firstRead = 0;
    for (const QString& size : sizes) {
        const int count = size.toInt();
        const QVariantMap map = Entries(count);
        const QString path = scratch.path() + QStringLiteral("/list%1.plist").arg(count);
        // Other work on the machine only ever adds time, so each figure is its best round.
        bool written = false;
        qint64 tokens = 0;
        int read = 0;
        double write = 1e30, stream = 1e30, parse = 1e30;
        for (int round = 0; round < kRounds; ++round) {
            // The write has to come first in the round, as the two passes below read the file it
            // has just made. The map is built outside the timing.
            write = std::min(write, BenchSupport::Seconds(
                                        [&] { written = PListSerializer::WriteRecordPList(map, path); }));
            stream = std::min(stream, BenchSupport::Seconds([&] { tokens = StreamPass(path); }));
            parse = std::min(parse, BenchSupport::Seconds([&] { read = ReadBack(path); }));
        }
        // Figures count only if the file was written, is well-formed XML and gives back as many
        // entries as went in; the values themselves are not compared.
        if (!written || tokens < 0 || read != count) {
            qWarning("round trip of %d entries failed (read %d)", count, read);
            return 1;
        }
        // The first size becomes the baseline for growth: 5000 entries in 10 ms are 2 us each, so
        // 200000 in 480 ms, 2.4 us each, are 1.2 times the first size.
        if (firstWrite == 0) {
            firstWrite = write / count;
            firstRead = parse / count;
        }
        BenchSupport::Print(
            QStringLiteral("  %1 entries (%2 KiB)").arg(count, 7).arg(QFile(path).size() / 1024));
        BenchSupport::Print(QStringLiteral("    stream pass (anchor)  %1").arg(PerEntry(stream, count)));
        BenchSupport::Print(
            QStringLiteral("    writer                %1   %2 of the pass, %3 of the first size")
                .arg(PerEntry(write, count))
                .arg(BenchSupport::Ratio(write, stream))
                .arg(BenchSupport::Ratio(write / count, firstWrite)));
        BenchSupport::Print(
            QStringLiteral("    reader                %1   %2 of the pass, %3 of the first size")
                .arg(PerEntry(parse, count))
                .arg(BenchSupport::Ratio(parse, stream))
                .arg(BenchSupport::Ratio(parse / count, firstRead)));
    }
    return 0;
}
