#include "business/lookup/bizcommon.h"

#include "config/sysproperty.h"
#include "core/texception.h"
#include "util/amountconvert.h"

namespace {

TSysProperty& Config()
{
    if (zq::SysProperty == nullptr)
        throw TException("The configuration object is not created.");
    return *zq::SysProperty;
}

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
    if (kind < ctSysParam || kind > ctBranch || rows.empty())
        return;
    TSysProperty& config = Config();
    for (QJProperty& row : rows) {
        const QJString code = row[source];
        QJString& name = row[target];
        name = LookUp(config, kind, paramKey, code);
        if (kind == ctSysParam && copyCode && name.empty())
            name = code;
    }
}

void FormatAmountFields(QJPropertyVector& rows, const std::string& target, const std::string& source)
{
    for (QJProperty& row : rows) {
        const QJString amount = row[source];
        row[target] = FormatAmount(amount, 2);
    }
}
