#include <cstdio>
#include <cstring>

#include <QByteArray>
#include <QString>

#include "CSimpleCrypt.h"

namespace
{
int Usage()
{
    std::fputs("usage: simplecrypt encrypt|decrypt <key> <text>\n", stderr);
    return 2;
}

void PrintLine(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
}
} // namespace

// Arguments and output are UTF-8 whatever the locale, so tables made here read the same everywhere.
int main(int argc, char* argv[])
{
    if (argc != 4) {
        return Usage();
    }
    bool bKeyOk = false;
    // Base 0: the key may be given in decimal or as 0x... hexadecimal.
    const quint64 key = QByteArray(argv[2]).toULongLong(&bKeyOk, 0);
    if (!bKeyOk) {
        std::fprintf(stderr, "simplecrypt: not a key: %s\n", argv[2]);
        return 2;
    }
    const BRFoundation::CSimpleCrypt crypt(key);
    const QString text = QString::fromUtf8(argv[3]);
    if (std::strcmp(argv[1], "encrypt") == 0) {
        PrintLine(crypt.encryptToString(text));
        return 0;
    }
    if (std::strcmp(argv[1], "decrypt") == 0) {
        const QString plain = crypt.decryptToString(text);
        if (plain.isEmpty()) {
            std::fputs("simplecrypt: nothing deciphered (wrong key, altered or empty text)\n", stderr);
            return 1;
        }
        PrintLine(plain);
        return 0;
    }
    return Usage();
}
