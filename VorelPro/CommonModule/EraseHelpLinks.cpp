/*
 * Builds every address from a fixed host and path and returns it as a new string, so no state is
 * kept between calls. For a tip link, ForLanguage takes the first table row that names the
 * language, reads from it where the link lands, and lets Landed join host, page and anchor. The
 * other methods always use the international host.
 */
#include "EraseHelpLinks.h"

#include <QStringList>

namespace
{

constexpr char kInternational[] = "vorelpro.example";
constexpr char kSupportPage[] = "/vorel-pro/support.html";
constexpr char kPasscodePage[] = "/latchfree/";
constexpr char kArticle[] = "/articles/turn-off-find-my-iphone.html";

// Which part of the support page a link lands on; an article link names the international article.
enum Landing
{
    eArticle = -1,
    eSupportTop = 0,
    eFaq1 = 1,
    eFaq2 = 2
};

struct RegionRow
{
    const char* pLanguages; // blank-separated; null for every other language
    const char* pHost;
    Landing nTurnOff;
    Landing nPopup;
};

// The search stops at the first match and the null row matches any language, so it must stay last;
// a row placed after it would not be reached.
const RegionRow kRegions[] = {
    {"Chinese", "cn.vorelpro.example", eSupportTop, eSupportTop},
    {"ChineseTW", "tw.vorelpro.example", eFaq1, eFaq2},
    {"Portuguese Dutch Spanish", kInternational, eFaq2, eFaq2},
    {"German", "de.vorelpro.example", eFaq1, eFaq1},
    {"Japanese", "jp.vorelpro.example", eFaq1, eFaq2},
    {"French", "fr.vorelpro.example", eFaq1, eFaq2},
    {"Italian", "it.vorelpro.example", eFaq1, eFaq2},
    {nullptr, kInternational, eArticle, eFaq2},
};

QString Https(const QString& strHost, const QString& strPath)
{
    return "https://" + strHost + strPath;
}

QString Landed(const RegionRow& row, Landing nLanding)
{
    switch (nLanding) {
    case eArticle:
        return Https(kInternational, kArticle);
    case eFaq1:
    case eFaq2:
        return Https(row.pHost, kSupportPage) + QString("#faq%1").arg(int(nLanding));
    default:
        return Https(row.pHost, kSupportPage);
    }
}

const RegionRow& RowFor(const QString& strLanguage)
{
    for (const RegionRow& row : kRegions) {
        // The names are split and compared whole and with case, so "ChineseTW" does not stop at
        // the "Chinese" row, and "Dutch" finds the shared row.
        if (!row.pLanguages || QString(row.pLanguages).split(' ').contains(strLanguage)) {
            return row;
        }
    }
    return kRegions[sizeof(kRegions) / sizeof(kRegions[0]) - 1];
}

} // namespace

QString EraseHelpLinks::ForLanguage(TipLink link, const QString& strLanguage)
{
    const RegionRow& row = RowFor(strLanguage);
    switch (link) {
    case eTurnOffFindMyiPhone:
        return Landed(row, row.nTurnOff);
    case ePopupFindMyiPhone:
        return Landed(row, row.nPopup);
    default:
        return Https(row.pHost, kPasscodePage);
    }
}

QString EraseHelpLinks::InternationalHost()
{
    return kInternational;
}

QString EraseHelpLinks::FindMyiPhoneArticle()
{
    return Https(kInternational, kArticle);
}

QString EraseHelpLinks::TechnicalFaq()
{
    return Https(kInternational, "/support/technical-faq.html");
}

QString EraseHelpLinks::TechnicalSupport()
{
    return Https(kInternational, "/support/technical-questions.html");
}

QString EraseHelpLinks::ShareOnThirdNetwork()
{
    // The shared address is a query value, so its colon and slashes stay percent-encoded.
    return "https://social.example/share?url=https%3A%2F%2Fvorelpro.example%2F";
}
