#pragma once

#include <QString>

// The help pages the erase dialogs and pages open: the regional help sites by interface language,
// the support and share addresses. Every address is ours, under the reserved example domain.
// GUI thread.
class EraseHelpLinks
{
public:
    // The three help links of the Find My iPhone tip.
    enum TipLink
    {
        eTurnOffFindMyiPhone = 0,
        ePopupFindMyiPhone = 1,
        eHowToTurnOffFindMyiPhone = 2
    };

    // The page a tip link opens for the language (compared exactly, as the settings spell it).
    static QString ForLanguage(TipLink link, const QString& strLanguage);

    // The international site's host, without scheme, for the targets written into link texts.
    static QString InternationalHost();
    static QString FindMyiPhoneArticle();
    static QString TechnicalFaq();
    static QString TechnicalSupport();
    static QString ShareOnThirdNetwork();
};
