/*
 * Turns the codes of reply rows into names and their amounts into display text, and fills combo
 * boxes from the configuration object or from a server reply. The single-field forms of the two
 * row functions wrap their arguments in a one-element list and hand over to the list forms, which
 * finish one row before they go on to the next. Whatever needs the host tables gets them through
 * Config(), which throws when the object does not exist. FillItemCombo asks the server through
 * SendRecord instead and shows a TException itself.
 */
#include "business/lookup/bizcommon.h"

#include <functional>
#include <map>

#include "business/lookup/formrequests.h"
#include "config/sysproperty.h"
#include "controls/input/tcustomqjcombobox.h"
#include "core/recordfilters.h"
#include "core/texception.h"
#include "host/messages.h"
#include "util/amountconvert.h"

namespace {

// Tests the global on each call, so that a missing object ends in a TException a caller can show
// and not in a null dereference.
TSysProperty& Config()
{
    if (zq::SysProperty == nullptr)
        throw TException("The configuration object is not created.");
    return *zq::SysProperty;
}

// The default serves ctBranch: TranslateCodes drops kinds outside 1 to 6 before it calls this. A
// new table needs a case here and a wider range there.
std::string LookUp(TSysProperty& config, int kind, const std::string& paramKey, const std::string& code)
{
    switch (kind) {
    case ctSysParam:
        return config.GetSysParamValue(paramKey, code);
    case ctCountry:
        return config.GetCountryName(code);
    case ctProvince:
        return config.GetProvinceName(code);
    case ctCity:
        return config.GetCityName(code);
    case ctCurrency:
        return config.GetCurrencyName(code);
    default:
        return config.GetBranchName(code);
    }
}

}  // namespace

void TranslateCodes(QJPropertyVector& rows, const std::string& target, const std::string& source,
                    const std::string& paramKey, int kind, bool copyCode)
{
    TranslateCodes(rows, {{target, source, paramKey, kind}}, copyCode);
}

void TranslateCodes(QJPropertyVector& rows, const std::vector<TCodeField>& fields, bool copyCode)
{
    // The pointers lead into the caller's vector, which outlives the call.
    std::vector<const TCodeField*> named;
    for (const TCodeField& field : fields)
        if (field.kind >= ctSysParam && field.kind <= ctBranch)
            named.push_back(&field);
    // Stands before Config(), so that an empty reply, or a list without a known kind, does not
    // throw for want of the configuration object.
    if (named.empty() || rows.empty())
        return;
    TSysProperty& config = Config();
    // The tables cannot change during the call: each code is asked for once.
    std::vector<std::map<QJString, QJString, std::less<>>> names(named.size());
    for (QJProperty& row : rows)
        for (size_t f = 0; f < named.size(); ++f) {
            const TCodeField& field = *named[f];
            // A copy, because target may be the source field itself: the name then overwrites the
            // code, which the copyCode fallback still needs. An unlisted "07" becomes empty first
            // and then "07" again.
            const QJString code = row[field.source];
            // One map for each field, as the same code may have another name in another table.
            // Empty answers are kept too, so 500 rows with three different codes cost three
            // look-ups.
            auto known = names[f].find(code);
            if (known == names[f].end())
                known = names[f].emplace(code, LookUp(config, field.kind, field.paramKey, code)).first;
            QJString& name = row[field.target];
            name = known->second;
            if (field.kind == ctSysParam && copyCode && name.empty())
                name = code;
        }
}

void FormatAmountFields(QJPropertyVector& rows, const std::string& target, const std::string& source)
{
    FormatAmountFields(rows, {{target, source}});
}

void FormatAmountFields(QJPropertyVector& rows, const std::vector<std::pair<std::string, std::string>>& fields)
{
    for (QJProperty& row : rows)
        for (const auto& [target, source] : fields) {
            // Copied before the write, since target may be the same field.
            const QJString amount = row[source];
            row[target] = FormatAmount(amount, 2);
        }
}

void FillCurrencyCombo(TCustomQJComboBox* combo, bool all)
{
    QJPropertyVector currencies;
    Config().GetCurrency(currencies);
    if (!all) {
        QJProperty active;
        active.SetValue("CcyStsCod", "A");
        currencies = FilterPropertyVector(currencies, active, true);
    }
    // Keyed by currency number, so a number that comes twice keeps one entry with the later name.
    QJProperty items;
    for (const QJProperty& currency : currencies)
        items[currency.GetValue("CcyCcyNbr")] = GetMappedText(currency.GetValue("CcyCcyNam"));
    combo->Init(items);
}

void FillBranchCombo(TCustomQJComboBox* combo, const std::string& level, bool skipClosed)
{
    QJPropertyVector branches;
    if (level.empty())
        Config().GetBranch(branches);
    else
        Config().GetBranch(branches, level);
    QJProperty items;
    // Only the exact flag "N" drops a branch; an empty flag keeps it.
    for (const QJProperty& branch : branches)
        if (!skipClosed || branch.GetValue("BrnCurFlg") != "N")
            items[branch.GetValue("BrnBrnNbr")] = GetMappedText(branch.GetValue("BrnBrnNam"));
    combo->Init(items);
}

void FillItemCombo(TCustomQJComboBox* combo, const QJProperty& criteria)
{
    // The combo box is not touched until the whole reply has been read, so a TException from the
    // request leaves its entries alone. Exceptions of other types go on to the caller.
    try {
        const QJIniPlus reply = SendRecord("ACIMOTQU", criteria);
        QJProperty items;
        QJProperty item;
        for (int i = 0; i < reply.GetRecordCount("ACIMOTQUZ"); ++i) {
            reply.GetProperty(item, "ACIMOTQUZ", static_cast<unsigned>(i));
            items[item.GetValue("ITMCOD")] = item.GetValue("ITMNAM");
        }
        combo->SetLinkSymbol("-");
        combo->Init(items);
    } catch (const TException& e) {
        ShowError(e.Text(), "");
    }
}
