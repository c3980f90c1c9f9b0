/*
 * Turns the report's kind keys into translated lines, using the names the erase grid shows.
 */
#include "CEraseRunReport.h"

#include "CEraseDataWid.h"

QString CEraseRunReport::ErasedLine() const
{
    return obLErased.isEmpty() ? QString() : tr("Erased: %1").arg(NamesOf(obLErased));
}

QString CEraseRunReport::NotErasedLine() const
{
    return obLNotErased.isEmpty() ? QString() : tr("Not erased: %1").arg(NamesOf(obLNotErased));
}

QString CEraseRunReport::NamesOf(const QStringList& obLKeys)
{
    QStringList names;
    for (const QString& strKey : obLKeys) {
        const QString strName = CEraseDataWid::ShownName(strKey);
        // A key the grid does not know is listed as it is, so no kind drops out of the line.
        names << (strName.isEmpty() ? strKey : strName);
    }
    return names.join(tr(", "));
}
