// Feeds the property-list reader (PListParser::parsePList) with arbitrary documents and writes what
// it read back with the serializer, as the language settings do.

#include <cstddef>
#include <cstdint>

#include <QBuffer>
#include <QByteArray>
#include <QDomDocument>
#include <QVariant>

#include "PListParser.h"
#include "PListSerializer.h"

#include "CFuzzQt.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CFuzzQt::SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QVariant value = PListParser::parsePList(&buffer);
    QDomDocument document;
    document.appendChild(PListSerializer::serializeElement(document, value));
    document.toByteArray();
    return 0;
}
