#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#if defined(BRFOUNDATION_LIBRARY)
#define BRFOUNDATION_EXPORT Q_DECL_EXPORT
#else
#define BRFOUNDATION_EXPORT Q_DECL_IMPORT
#endif

namespace BRFoundation
{

// Enciphers short texts (link-table addresses) with a 64-bit key. The enciphered form is
// printable base64 and carries a keyed tag, so a wrong key or an altered text deciphers to "".
// The same plain text and key always give the same enciphered text. Holds only its key, so
// an instance may be used from any thread.
class BRFOUNDATION_EXPORT CSimpleCrypt
{
public:
    explicit CSimpleCrypt(quint64 key);
    ~CSimpleCrypt();

    QString encryptToString(const QString& plainText) const;
    QString decryptToString(const QString& cipherText) const;

private:
    QByteArray Tag(const QByteArray& plain) const;
    QByteArray KeyStream(const QByteArray& tag, int length) const;

    QByteArray m_baKey;
};

} // namespace BRFoundation
