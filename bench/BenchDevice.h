#pragma once

#include <QByteArray>
#include <QString>

// The generated device the benchmarks plug: at scale 1 it holds 100 000 messages in 2 000
// conversations, 2 000 contacts, 20 000 photos and 10 000 calls (134 000 records); every count
// grows with the scale, so scale 10 is the device of a million messages. Plain functions, any
// thread.
class BenchDevice
{
public:
    struct Size
    {
        int nMessages;
        int nConversations;
        int nContacts;
        int nPhotos;
        int nCalls;
        int Records() const { return nMessages + nConversations + nContacts + nPhotos + nCalls; }
    };

    static Size SizeAt(double dScale);
    // The profile as compact JSON text, with no waits in its jobs.
    static QByteArray Profile(const Size& size,
                              const QString& strDeviceKey = QStringLiteral("bench-loaders"));
    // Writes it to the file; false when that fails.
    static bool Write(const QString& strPath, const Size& size,
                      const QString& strDeviceKey = QStringLiteral("bench-loaders"));
    // "device of n records (m messages in c conversations, ...)".
    static QString Describe(const Size& size);
};
