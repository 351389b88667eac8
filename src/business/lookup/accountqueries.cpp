#include "business/lookup/accountqueries.h"

#include <optional>

#include "business/lookup/formrequests.h"
#include "config/sysproperty.h"
#include "core/qjiniplus.h"
#include "core/stringhelpers.h"
#include "core/texception.h"
#include "host/messages.h"
#include "host/sc.h"
#include "util/amountconvert.h"

namespace {

// An account text this long or shorter is the account's short code.
constexpr std::size_t kShortAccount = 8;

struct SuffixRow {
    const char* number;
    const char* suffix;
};

constexpr SuffixRow kSuffixes[] = {
    {.number = "10", .suffix = "(￥)"},  {.number = "27", .suffix = "(RUB)"}, {.number = "32", .suffix = "(US$)"},
    {.number = "35", .suffix = "(EUR)"}, {.number = "65", .suffix = "(J)"},
};

std::string CurrencySign(const std::string& number)
{
    return zq::SysProperty == nullptr ? std::string() : zq::SysProperty->GetCurrencySign(number);
}

// The refusal of an account whose type the allowed text does not list; none where it passes.
std::optional<std::string> TypeRefusal(const std::string& allowed, const std::string& type, const std::string& option)
{
    if (allowed.find(type) != std::string::npos)
        return std::nullopt;
    if (allowed == "YH")
        return "APPUB12";
    if (allowed == "NB")
        return "APPUB14";
    if (allowed == "QY")
        return "APPUB13";
    if (allowed == "XJ") {
        if (type != "NB")
            return "APPUB14";
        if (option != "100")
            return "APPUB15";
        return std::nullopt;
    }
    if (allowed == "QY|NB")
        return "APPUB32";
    return std::nullopt;
}

std::string PoolText(const QJProperty& pool)
{
    const QJString flag = pool.GetValue("CPAFLG");
    std::string lead;
    if (flag == "1" || flag == "2")
        lead = " " + GetMessageText("APPUB44", true) + "(";
    else if (flag == "4")
        lead = " 实体资金池可用额度：(";
    else
        return {};
    return lead + CurrencySign(pool.GetValue("CCYNBR")) + ")" + FormatAmount(pool.GetValue("CPABAL"), 2);
}

// The pool text and, when the reply holds one, the pool record; a failure is shown here.
AnsiString QueryPool(QJProperty* record, const std::string& account, const std::string& kind)
{
    QJProperty request;
    request[account.size() <= kShortAccount ? "CPAMNO" : "CPAACC"] = account;
    request["CPAQTY"] = kind;
    QJIniPlus reply;
    try {
        reply = SendRecord("CPACCQRY", request);
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        return AnsiString();
    }
    QJProperty pool;
    const bool found = reply.GetProperty(pool, "CPACCQRYZ", 0);
    if (found && record != nullptr)
        *record = pool;
    return AnsiString(PoolText(pool));
}

}  // namespace

QJProperty QueryCreditLine(QJProperty record)
{
    QJProperty request = record;
    request["CRLNUM"] = request["CRLBUS"];
    QJIniPlus reply;
    try {
        reply = SendRecord("LOCRLVQY", request);
    } catch (const TException&) {
        ShowError("LOQTO01", "");
        record["ERRFLG"] = "01";
        return record;
    }
    QJProperty line;
    reply.GetProperty(line, "LOCRLCQYZ", 0);
    return line;
}

AnsiString QueryAccountInfo(const std::string& account, QJProperty& record, const std::string& allowedTypes,
                            const std::string& branch)
{
    record.clear();
    const std::string operatorBranch = GetHostString("LoginInfo.BrnNbr");
    QJProperty request;
    request[account.size() <= kShortAccount ? "ACTMNO" : "ACTNBR"] = account;
    if (!branch.empty())
        request["BRNNBR"] = branch;
    request["CHKAUT"] = "0";
    const QJIniPlus reply = SendRecord("ACBAIQUY", request);
    if (reply.GetRecordCount("ACBAIQUYZ") <= 0)
        throw TException("APPUB11");
    QJProperty found;
    reply.GetProperty(found, "ACBAIQUYZ", 0);
    const std::string type = found.GetValue("OPTTYP").substr(0, 2);
    if (const auto refusal = TypeRefusal(allowedTypes, type, found.GetValue("OPTCOD")))
        throw TException(*refusal);
    record = found;
    std::string text = found.GetValue("ACTNAM");
    if (operatorBranch.find(found.GetValue("BRNNBR")) != std::string::npos)
        text += " " + GetMessageText("APPUB06", true) + "(" + CurrencySign(found.GetValue("CCYNBR")) + ")" +
                FormatAmount(found.GetValue("AVLBAL"), 2);
    return AnsiString(text);
}

AnsiString QueryCapitalPool(const std::string& account, const std::string& kind, const std::string&,
                            const std::string&)
{
    return QueryPool(nullptr, account, kind);
}

AnsiString QueryCapitalPoolRecord(QJProperty& record, const std::string& account, const std::string& kind,
                                  const std::string&)
{
    return QueryPool(&record, account, kind);
}

std::string CurrencySuffix(const std::string& currencyNumber)
{
    const std::string number = TrimString(currencyNumber);
    for (const SuffixRow& row : kSuffixes)
        if (number == row.number)
            return row.suffix;
    return {};
}
