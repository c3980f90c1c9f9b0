#include "CSimpleCrypt.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QTextCodec>
#include <QtEndian>

namespace BRFoundation
{

namespace
{
constexpr int kTagLength = 16;
const QByteArray kTagLabel = QByteArrayLiteral("tag");
const QByteArray kStreamLabel = QByteArrayLiteral("stream");

QByteArray Mac(const QByteArray& key, const QByteArray& label, const QByteArray& data)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
    mac.addData(label);
    mac.addData(data);
    return mac.result();
}

// Compares without an early exit, so the time taken does not tell how much of a tag matched.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i) {
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    }
    return diff == 0;
}

bool IsUtf8(const QByteArray& bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}
} // namespace

CSimpleCrypt::CSimpleCrypt(quint64 key) : m_baKey(sizeof(quint64), '\0')
{
    qToLittleEndian(key, m_baKey.data());
}

CSimpleCrypt::~CSimpleCrypt() = default;

// The tag is taken over the plain text and also seeds the key stream, so equal inputs give
// equal outputs while different texts never share a key stream.
QByteArray CSimpleCrypt::Tag(const QByteArray& plain) const
{
    return Mac(m_baKey, kTagLabel, plain).left(kTagLength);
}

QByteArray CSimpleCrypt::KeyStream(const QByteArray& tag, int length) const
{
    QByteArray stream;
    stream.reserve(length + 32);
    for (quint32 block = 0; stream.size() < length; ++block) {
        QByteArray counter(sizeof(quint32), '\0');
        qToLittleEndian(block, counter.data());
        stream.append(Mac(m_baKey, kStreamLabel, tag + counter));
    }
    stream.truncate(length);
    return stream;
}

QString CSimpleCrypt::encryptToString(const QString& plainText) const
{
    const QByteArray plain = plainText.toUtf8();
    const QByteArray tag = Tag(plain);
    const QByteArray stream = KeyStream(tag, plain.size());
    QByteArray body(plain.size(), '\0');
    for (int i = 0; i < plain.size(); ++i) {
        body[i] = static_cast<char>(plain.at(i) ^ stream.at(i));
    }
    return QString::fromLatin1((tag + body).toBase64());
}

QString CSimpleCrypt::decryptToString(const QString& cipherText) const
{
    const QByteArray encoded = cipherText.toLatin1();
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    // Only the exact form this class writes is accepted (no blanks, no altered padding bits).
    if (!decoded || decoded.decoded.size() < kTagLength || decoded.decoded.toBase64() != encoded ||
        QString::fromLatin1(encoded) != cipherText) {
        return QString();
    }
    const QByteArray tag = decoded.decoded.left(kTagLength);
    const QByteArray body = decoded.decoded.mid(kTagLength);
    const QByteArray stream = KeyStream(tag, body.size());
    QByteArray plain(body.size(), '\0');
    for (int i = 0; i < body.size(); ++i) {
        plain[i] = static_cast<char>(body.at(i) ^ stream.at(i));
    }
    if (!SameBytes(Tag(plain), tag) || !IsUtf8(plain)) {
        return QString();
    }
    return QString::fromUtf8(plain);
}

} // namespace BRFoundation
