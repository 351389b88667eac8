/*
 * Checks the look-ups of districts, currencies and branches against the default tables. A shared
 * table of single-value cases runs under both character sets, and separate tests cover the calls
 * that fill lists. These differ in whether they replace or append and whether they trim the key,
 * so the tests pin down both. Publishing a table replaces it whole, which the tests use to show
 * that values are read afresh.
 */
#include <source_location>
#include <vector>

#include "configtest.h"

namespace zq::test {
namespace {

using Lookup = std::string (TSysProperty::*)(const std::string&);

// One look-up, held as a member pointer so that a single loop can run them all, with its key and
// the result expected under each character set.
struct LookupCase {
    const char* name;
    Lookup lookup;
    std::string key;
    std::u8string_view stored;       // as the table holds it (GB)
    std::u8string_view traditional;  // what a mapped look-up gives under Big5; empty: not mapped
    std::source_location where;
};

// The default argument takes the caller's position, so a failure points at the table entry and not
// at the shared loop.
LookupCase Row(const char* name, Lookup lookup, std::string key, std::u8string_view stored,
               std::u8string_view traditional = {},
               std::source_location where = std::source_location::current())
{
    return {name, lookup, std::move(key), stored, traditional, where};
}

// An entry without a traditional text expects the same GB bytes under both character sets. That
// holds for codes and for the currency sign ￥, while 广东省 must turn into 廣東省. Keys are GB bytes
// where the look-up goes from name to code.
const std::vector<LookupCase>& Lookups()
{
    static const std::vector<LookupCase> rows = {
    Row("GetCityName", &TSysProperty::GetCityName, "440106", u8"天河区", u8"天河區"),
    Row("GetCityCode", &TSysProperty::GetCityCode, Gb(u8"天河区"), u8"440106"),
    Row("GetProvinceName", &TSysProperty::GetProvinceName, "440000", u8"广东省", u8"廣東省"),
    Row("GetProvinceCode", &TSysProperty::GetProvinceCode, Gb(u8"广东省"), u8"440000"),
    Row("GetCountryName", &TSysProperty::GetCountryName, "USA", u8"美国", u8"美國"),
    Row("GetCountryCode", &TSysProperty::GetCountryCode, Gb(u8"日本"), u8"JPN"),
    Row("GetCurrencyName", &TSysProperty::GetCurrencyName, "10", u8"人民币", u8"人民幣"),
    Row("GetCurrencySign", &TSysProperty::GetCurrencySign, "10", u8"￥"),
    Row("GetCurrencySign", &TSysProperty::GetCurrencySign, "13", u8"HK$"),
    Row("GetCurrencyCode", &TSysProperty::GetCurrencyCode, "14", u8"USD"),
    Row("GetCurrencyNumber", &TSysProperty::GetCurrencyNumber, "JPY", u8"27"),
    Row("GetCurrencyCodeByDgtCod", &TSysProperty::GetCurrencyCodeByDgtCod, "978", u8"EUR"),
    Row("GetBranchLevel", &TSysProperty::GetBranchLevel, "0111", u8"3"),
    Row("GetBranchName", &TSysProperty::GetBranchName, "0100", u8"总部", u8"總部"),
    Row("GetBranchNameExt", &TSysProperty::GetBranchNameExt, "0120", u8"集团财务公司北京分部",
        u8"集團財務公司北京分部"),
    Row("GetBranchMarketCode", &TSysProperty::GetBranchMarketCode, "0130", u8"04"),
    // Keys are taken exactly as passed; what nothing matches gives the empty text.
    Row("GetCurrencyName", &TSysProperty::GetCurrencyName, " 10", u8""),
    Row("GetBranchName", &TSysProperty::GetBranchName, "9999", u8""),
    Row("GetCityName", &TSysProperty::GetCityName, "000000", u8""),
    Row("GetCurrencyNumber", &TSysProperty::GetCurrencyNumber, "usd", u8""),
    Row("GetBranchMarketCode", &TSysProperty::GetBranchMarketCode, "0111 ", u8""),
    };
    return rows;
}

class DistrictCurrencyBranch : public ConfigTest {
protected:
    DistrictCurrencyBranch()
    {
        PublishDefault("SysProp::District", "DISTRICT.INI");
        PublishDefault("SysProp::PubParam", "PUBPARAM.INI");
    }

    // Joins one column with commas. A record lacking the column adds an empty value but keeps its
    // comma, so leftover records stay visible.
    static std::string Column(const QJPropertyVector& records, const std::string& column)
    {
        std::string values;
        for (size_t i = 0; i < records.size(); ++i)
            values += (i == 0 ? "" : ",") + records[i].GetValue(column);
        return values;
    }
};

TEST_F(DistrictCurrencyBranch, SingleValuesUnderTheSimplifiedCharacterSet)
{
    for (const LookupCase& c : Lookups()) {
        // Adds the entry's position and name to any failure inside the loop, where the check
        // itself is the same for every entry.
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), c.name);
        EXPECT_EQ((config.*c.lookup)(c.key), Gb(c.stored));
    }
}

TEST_F(DistrictCurrencyBranch, NamesAreMappedUnderTheTraditionalCharacterSetAndCodesAreNot)
{
    host.SetLanguage(kTraditional);
    for (const LookupCase& c : Lookups()) {
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), c.name);
        EXPECT_EQ((config.*c.lookup)(c.key), c.traditional.empty() ? Gb(c.stored) : Big5(c.traditional));
    }
}

TEST_F(DistrictCurrencyBranch, CodeOfANameTakesTheNameAsTheTableStoresIt)
{
    host.SetLanguage(kTraditional);
    // Under the traditional set the name comes back as Big5 天河區, while the table holds GB 天河区.
    // Feeding one call's result to the other therefore finds nothing.
    EXPECT_EQ(config.GetCityCode(config.GetCityName("440106")), "");
    EXPECT_EQ(config.GetCityCode(Gb(u8"天河区")), "440106");
}

TEST_F(DistrictCurrencyBranch, EveryCallSeesTheTableTheHostHoldsNow)
{
    EXPECT_EQ(config.GetCurrencyName("14"), Gb(u8"美元"));
    // This replaces the whole table, not just one section: currency 14 gets its new name, and the
    // branches are gone until the next publish.
    PublishText("SysProp::PubParam", Gb(u8"[SYCYNO]\r\nCcyCcyNbr=14 ;CcyCcyNam=美金\r\n"));
    EXPECT_EQ(config.GetCurrencyName("14"), Gb(u8"美金"));
    QJPropertyVector currencies;
    config.GetCurrency(currencies);
    EXPECT_EQ(Column(currencies, "CcyCcyNbr"), "14");
    EXPECT_EQ(config.GetBranchName("0110"), "");
    PublishText("SysProp::PubParam", Gb(u8"[SYBRNNO]\r\nBrnBrnNbr=0110 ;BrnBrnNam=上海分公司 ;BrnBrnLvl=2\r\n"));
    EXPECT_EQ(config.GetBranchName("0110"), Gb(u8"上海分公司"));
    QJPropertyVector branches;
    config.GetBranch(branches, "2");
    EXPECT_EQ(Column(branches, "BrnBrnNbr"), "0110");
    // The table now holds branches only, so the currency published before it has disappeared in
    // turn.
    EXPECT_EQ(config.GetCurrencySign("14"), "");
    SetHostTable("SysProp::PubParam", "");
    EXPECT_EQ(config.GetCurrencyName("14"), "");
    EXPECT_EQ(config.GetBranchName("0110"), "");

    EXPECT_EQ(config.GetCountryName("JPN"), Gb(u8"日本"));
    // The new district table has countries only, which is why city 440106 is no longer found.
    PublishText("SysProp::District", Gb(u8"[CNRCOD]\r\nCnrCnrCod=JPN ;CnrCnrNam=日本国\r\n"));
    EXPECT_EQ(config.GetCountryName("JPN"), Gb(u8"日本国"));
    EXPECT_EQ(config.GetCityName("440106"), "");
}

TEST_F(DistrictCurrencyBranch, WholeSectionsReplaceWhatTheListHeld)
{
    // The old record shows whether a call clears the list: if it stayed, the column would begin
    // with a comma.
    QJPropertyVector out = {QJProperty("OLD=1")};
    config.GetCurrency(out);
    // Currency 38 is listed although its status is C and not A, so the call does not filter by
    // status. Branch 0120 with BrnCurFlg=N is kept likewise.
    EXPECT_EQ(Column(out, "CcyCcyNbr"), "10,13,14,27,38");
    EXPECT_EQ(Column(out, "CcyStsCod"), "A,A,A,A,C");
    config.GetBranch(out);
    EXPECT_EQ(Column(out, "BrnBrnNbr"), "0100,0110,0111,0120,0121,0130");
    EXPECT_EQ(Column(out, "BrnCurFlg"), "Y,Y,Y,N,Y,Y");
    config.GetCountry(out);
    EXPECT_EQ(Column(out, "CnrCnrCod"), "CHN,JPN,USA");
    config.GetAllCity(out);
    EXPECT_EQ(out.size(), 9u);
    // Names pass through untranslated, whatever the character set.
    host.SetLanguage(kTraditional);
    config.GetCountry(out);
    EXPECT_EQ(out[2].GetValue("CnrCnrNam"), Gb(u8"美国"));

    SetHostTable("SysProp::District", "");
    config.GetCountry(out);
    EXPECT_TRUE(out.empty());
}

TEST_F(DistrictCurrencyBranch, ProvincesOfACountryMatchTheCodeExactly)
{
    QJPropertyVector out = {QJProperty("OLD=1")};
    config.GetProvince(out, "CHN");
    EXPECT_EQ(Column(out, "PvcPvcCod"), "110000,310000,440000");
    config.GetProvince(out, "JPN");
    EXPECT_EQ(Column(out, "PvcPvcCod"), "JP13");
    // The country code is not trimmed. With no match the list is still cleared, as JP13 from the
    // call before is gone.
    config.GetProvince(out, " CHN");
    EXPECT_TRUE(out.empty());
}

TEST_F(DistrictCurrencyBranch, CitiesOfAProvinceAreAppendedAndTheCodeIsTrimmed)
{
    QJPropertyVector out;
    config.GetCity("440000", out);
    EXPECT_EQ(Column(out, "CtyCtyCod"), "440100,440300");
    // The code is trimmed and the result appended without removing duplicates, so the same two
    // cities appear twice. An unknown province leaves the four records alone.
    config.GetCity(" 440000 ", out);
    EXPECT_EQ(Column(out, "CtyCtyCod"), "440100,440300,440100,440300");
    config.GetCity("999999", out);
    EXPECT_EQ(out.size(), 4u);
}

TEST_F(DistrictCurrencyBranch, CountiesOfACityLeaveOutTheCityItself)
{
    QJPropertyVector out = {QJProperty("OLD=1")};
    config.GetCounty("440100", out);
    EXPECT_EQ(Column(out, "CtyCtyCod"), "440106,440183");
    // Unlike the city list, this one is replaced by each call: 440106 and 440183 give way to
    // 310115. The spaces around the code are ignored.
    config.GetCounty(" 310100 ", out);
    EXPECT_EQ(Column(out, "CtyCtyCod"), "310115");
    config.GetCounty("440305", out);
    EXPECT_TRUE(out.empty());
}

TEST_F(DistrictCurrencyBranch, BranchesOfALevelAreAppendedAndTheLevelIsTrimmed)
{
    QJPropertyVector out = {QJProperty("OLD=1")};
    config.GetBranch(out, " 2 ");
    // The leading comma is the old record, which has no branch number. With a level given, the
    // call appends, whereas the form without one replaces the list.
    EXPECT_EQ(Column(out, "BrnBrnNbr"), ",0110,0120,0130");
    config.GetBranch(out, "3");
    EXPECT_EQ(Column(out, "BrnBrnNbr"), ",0110,0120,0130,0111,0121");
    config.GetBranch(out, "7");
    // One old record, three branches of level 2 and two of level 3 make six; level 7 adds none.
    EXPECT_EQ(out.size(), 6u);
}

TEST_F(DistrictCurrencyBranch, UpperBranchOnlyWhenItIsInTheTable)
{
    EXPECT_EQ(config.GetUpperBranch("0111"), "0110");
    // Spaces around the number are ignored here, unlike in GetBranchName, which takes its key as
    // passed. The top branch 0100 is returned as its own upper branch.
    EXPECT_EQ(config.GetUpperBranch(" 0110 "), "0100");
    EXPECT_EQ(config.GetUpperBranch("0100"), "0100");
    EXPECT_EQ(config.GetUpperBranch("0121"), "");  // its upper branch 0129 is not in the table
    EXPECT_EQ(config.GetUpperBranch("0130"), "");  // no upper branch at all
    EXPECT_EQ(config.GetUpperBranch("9999"), "");
}

TEST_F(DistrictCurrencyBranch, BranchNumberByTheDisplayedNameAndTheExactLevel)
{
    EXPECT_EQ(config.GetBranchNumber(Gb(u8"上海分部"), "2"), "0110");
    // The level is compared untrimmed, in contrast to GetBranch, which accepts " 2 ".
    EXPECT_EQ(config.GetBranchNumber(Gb(u8"上海分部"), " 2"), "");
    EXPECT_EQ(config.GetBranchNumber(Gb(u8"上海分部"), "3"), "");
    host.SetLanguage(kTraditional);
    // The name is compared after mapping to the current character set, so Big5 matches and the
    // stored GB text does not. GetCityCode works the other way round, on the stored name.
    EXPECT_EQ(config.GetBranchNumber(Big5(u8"總部"), "1"), "0100");
    EXPECT_EQ(config.GetBranchNumber(Gb(u8"总部"), "1"), "");
}

}  // namespace
}  // namespace zq::test
