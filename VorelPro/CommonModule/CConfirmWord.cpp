#include "CConfirmWord.h"

#include "CPhraseTranslator.h"

bool CConfirmWord::Accepts(const QString& strTyped, const QString& strTranslated)
{
    const QString strWord = strTyped.simplified();
    if (strWord.isEmpty()) {
        return false;
    }
    // The translation may carry the marks where its lines may break; the typed word has none.
    return strWord.compare(QLatin1String(kEnglish), Qt::CaseInsensitive) == 0 ||
           strWord.compare(CPhraseTranslator::Unmarked(strTranslated).simplified(), Qt::CaseInsensitive) == 0;
}
