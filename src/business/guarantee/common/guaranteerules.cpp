/*
 * Holds the tables and small functions that decide how a guarantee's numbers are read and shown,
 * which subjects and terms go together, and how dates are taken from text. Apart from
 * AccountingDate, which reads a host setting, the functions work from their arguments and the
 * constant tables. The table look-ups report an unknown key as 0 or nullptr, so callers must test
 * for it.
 */
#include "business/guarantee/common/guaranteerules.h"

#include "core/stringhelpers.h"
#include "core/texception.h"
#include "host/sc.h"
#include "util/amountconvert.h"
#include "util/qjdatetime.h"
#include "util/validators.h"

namespace zq::guarantee {
namespace {

struct TTerm {
    const char* key;
    int months;
};
constexpr TTerm kTerms[] = {{"201", 1},  {"202", 2},  {"203", 3},  {"206", 6},
                            {"301", 12}, {"302", 24}, {"303", 36}, {"305", 60}};

struct TSubjectTerm {
    const char* subject;
    const char* term;
};
// Each term that is not empty is also a key of kTerms, so DepositTermMonths finds its months:
// 22501 gives 203, which gives 3. Keep both tables and kDepositTerms in step when a term is added.
constexpr TSubjectTerm kSubjectTerms[] = {
    {.subject = "22201", .term = ""},    {.subject = "22204", .term = ""},    {.subject = "22205", .term = "201"},
    {.subject = "22501", .term = "203"}, {.subject = "22502", .term = "206"}, {.subject = "22503", .term = "301"},
    {.subject = "22504", .term = "202"}, {.subject = "24501", .term = "302"}, {.subject = "24502", .term = "303"},
    {.subject = "24503", .term = "305"},
};

struct TTypeRule {
    const char* type;
    TMarginType allows;
};
// The chosen subject and term must agree with kSubjectTerms: QY12 starts with 22205 and 201, the
// pair listed there.
constexpr TTypeRule kMarginTypes[] = {
    {.type = "QY03", .allows = {.subjects = "22201", .subject = "22201", .terms = nullptr, .term = nullptr}},
    {.type = "QY12",
     .allows = {.subjects = "22205,22501,22502,22503,22504,24501,24502,24503",
                .subject = "22205",
                .terms = kDepositTerms,
                .term = "201"}},
};

constexpr int kSignificant = 15;

}  // namespace

const char kDepositTerms[] = "201,202,203,206,301,302,303,305";

// Separators go before parsing, which takes only the number at the start: "1,234.50" is read as
// 1234.50, not as 1.
Decimal ReadNumber(const std::string& text) { return Decimal::ParseLeading(ReplaceAll(TrimString(text), ",", "")); }

std::string AmountForm(const Decimal& value) { return FormatAmount(value.RoundSignificant(kSignificant).ToString(), 2); }

std::string RatioForm(const Decimal& value, int decimals) { return value.ToFixed(decimals); }

int DepositTermMonths(const std::string& term)
{
    for (const TTerm& t : kTerms)
        if (term == t.key)
            return t.months;
    return 0;
}

const char* DepositTermOfSubject(const std::string& subject)
{
    for (const TSubjectTerm& s : kSubjectTerms)
        if (subject == s.subject)
            return s.term;
    return nullptr;
}

const TMarginType* MarginTypeOf(const std::string& type)
{
    for (const TTypeRule& rule : kMarginTypes)
        if (type == rule.type)
            return &rule.allows;
    return nullptr;
}

TDateTime DateOf(const std::string& digits) { return DateTextToDate(TrimString(digits)); }

TDateTime AccountingDate()
{
    const QJDateTime date(ReplaceAll(GetHostString("LoginInfo.AccDate"), "-", ""), false, true);
    if (!IsValidDate(date.GetYear(), date.GetMonth(), date.GetDay()))
        throw TException("BLCVT00");
    return DateTextToDate(date.GetDateString());
}

int TermInMonths(const std::string& opening, const std::string& end)
{
    // The end is the first argument and the opening the second; swapped, the term would change its
    // sign.
    return QJDateTime::MonthsBetween(QJDateTime(TrimString(end), false, true),
                                     QJDateTime(TrimString(opening), false, true), true);
}

std::string ClientLocation(const QJProperty& client)
{
    std::string location;
    // A missing part is left out together with its dash: country A and city C without a province
    // give "A-C".
    if (const QJString country = client.GetValue("CNRNAM"); !country.empty())
        location += TrimString(country) + "-";
    if (const QJString province = client.GetValue("PVCNAM"); !province.empty())
        location += TrimString(province) + "-";
    if (const QJString city = client.GetValue("CTYNAM"); !city.empty())
        location += TrimString(city);
    return location;
}

}  // namespace zq::guarantee
