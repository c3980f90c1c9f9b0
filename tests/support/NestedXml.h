#pragma once

#include <QByteArray>

// Hostile XML for the readers' tests: `prefix`, then `depth` copies of `open`, `inner`, `depth`
// copies of `close`, then `suffix`.
QByteArray NestedXml(const QByteArray& prefix, int depth, const QByteArray& open, const QByteArray& inner,
                     const QByteArray& close, const QByteArray& suffix);
