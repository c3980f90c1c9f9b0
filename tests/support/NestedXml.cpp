/*
 * Builds nested XML text by plain repetition; nothing checks that the pieces match as tags.
 */
#include "NestedXml.h"

QByteArray NestedXml(const QByteArray& prefix, int depth, const QByteArray& open, const QByteArray& inner,
                     const QByteArray& close, const QByteArray& suffix)
{
    QByteArray xml;
    // Sized up front: depth 3 with "<a>" and "</a>" adds 3 * (3 + 4) = 21 bytes.
    xml.reserve(prefix.size() + depth * (open.size() + close.size()) + inner.size() + suffix.size());
    xml += prefix;
    for (int i = 0; i < depth; ++i) {
        xml += open;
    }
    xml += inner;
    for (int i = 0; i < depth; ++i) {
        xml += close;
    }
    xml += suffix;
    return xml;
}
