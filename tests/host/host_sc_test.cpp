/*
 * Checks the host command wrappers in two settings. Most tests use a HostFixture and compare what
 * one side writes (settings, objects, tables, log lines) with what the other side reads. The
 * binding tests near the end use FakeHost instead, an in-process library whose counters show how
 * often it was initialised, closed or asked to free a buffer. The bound command table, seen
 * through HostCommands(), is shared by the whole process, so a test that binds by hand also has to
 * release.
 */
#include "host/sc.h"

#include "core/texception.h"
#include "platform/win/library.h"
#include "support/caught.h"
#include "support/hostfixture.h"

#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <vector>

namespace {

using zq::test::CaughtText;
using zq::test::HostFixture;

TEST(HostCommands, ReadsTheHostsSettingsAtEveryCall)
{
    HostFixture host;
    EXPECT_EQ(GetHostString("BaseInfo.AppName"), HostFixture::kAppName);
    host.SetSetting("UserInfo.FontSize", "9");
    EXPECT_EQ(GetHostString("UserInfo.FontSize"), "9");
    // The same name with a new value: a wrapper that remembered its first answer would still
    // return 9.
    host.SetSetting("UserInfo.FontSize", "12");
    EXPECT_EQ(GetHostString("UserInfo.FontSize"), "12");
    EXPECT_EQ(GetHostString("UserInfo.Missing"), "");
}

TEST(HostCommands, KeepsZeroBytesOfAValue)
{
    HostFixture host;
    // The length is given because the literal alone would end at the zero byte and leave only
    // "ab". Equality then shows that the value travels by length.
    const std::string value("ab\0cd", 5);
    host.SetSetting("LocalFile.Odd", value);
    EXPECT_EQ(GetHostString("LocalFile.Odd"), value);
}

// One row of the number table. The default of where is evaluated at the place each row is written,
// so the trace points to the failing row and not to the loop.
struct NumberCase {
    const char* text;
    int number;
    std::source_location where = std::source_location::current();
};

TEST(HostCommands, ReadsNumbersDecimalOrHexadecimal)
{
    HostFixture host;
    // The prefix 0x or 0X selects base 16: 0X1f is 1 * 16 + 15 = 31. Otherwise leading blanks and
    // a sign are accepted and reading stops at the first character that does not fit, so " -7x"
    // gives -7. Text without a number gives 0, not an error.
    const NumberCase cases[] = {{"96", 96}, {"0x10", 16}, {"0X1f", 31}, {"abc", 0}, {"", 0}, {" -7x", -7}};
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.where.line() << ": " << c.text);
        host.SetSetting("UserInfo.PixelsPerInch", c.text);
        EXPECT_EQ(GetHostInt("UserInfo.PixelsPerInch"), c.number);
    }
}

TEST(HostCommands, TakesOnlyACapitalYAsYes)
{
    HostFixture host;
    // Near misses: the wrong case, a longer word, nothing, another letter and a trailing blank.
    // The value must be exactly Y, with no trimming or case folding.
    for (const char* no : {"y", "Yes", "", "N", "Y "}) {
        host.SetSetting("UserInfo.FlatButton", no);
        EXPECT_FALSE(IsHostFlagYes("UserInfo.FlatButton")) << '"' << no << '"';
    }
    host.SetSetting("UserInfo.FlatButton", "Y");
    EXPECT_TRUE(IsHostFlagYes("UserInfo.FlatButton"));
}

TEST(HostCommands, RegistersAndFindsObjects)
{
    HostFixture host;
    EXPECT_EQ(GetHostObject("MainForm.Handle"), host.MainWindow().Handle());
    EXPECT_NE(GetHostObject("Application.QJCrypt"), 0u);
    // Zero has two meanings here: SetHostObject returns it for success, GetHostObject for a name
    // that was not registered.
    EXPECT_EQ(SetHostObject("Application.Plugin", 0x1234), 0);
    EXPECT_EQ(GetHostObject("Application.Plugin"), 0x1234u);
    EXPECT_EQ(GetHostObject("Application.Unknown"), 0u);
}

TEST(HostCommands, HandsTablesOverAndReadsThemBack)
{
    HostFixture host;
    QJIniPlus table;
    // Unsorted on purpose: if the table were sorted on the way, 110 would come first and the order
    // check below would fail.
    for (const char* code : {"310", "110", "210"}) {
        QJProperty city;
        city.SetValue("CTYCOD", code);
        city.SetValue("CTYNAM", std::string("city ") + code);
        table.SetProperty("CTYCOD", city, static_cast<unsigned>(-1));
    }
    table.SetValue("PVCCOD", "PVCCOD", "31", 0);
    PublishHostTable("SysProp::District", table);

    QJIniPlus back;
    GetHostIniPlus("SysProp::District", back);
    EXPECT_EQ(back.SaveToText(), table.SaveToText());

    QJPropertyVector cities;
    GetHostPropertyVector("SysProp::District", "CTYCOD", cities);
    ASSERT_EQ(cities.size(), 3u);
    EXPECT_EQ(cities[0].GetValue("CTYCOD"), "310");  // published order
    EXPECT_EQ(cities[2].GetValue("CTYCOD"), "210");

    // The arguments are table, section, key field, key value and wanted field; section and key
    // field happen to share the name CTYCOD. An unknown key value and an unknown table both give
    // an empty text.
    EXPECT_EQ(GetHostProperty("SysProp::District", "CTYCOD", "CTYCOD", "110", "CTYNAM"), "city 110");
    EXPECT_EQ(GetHostProperty("SysProp::District", "CTYCOD", "CTYCOD", "999", "CTYNAM"), "");
    EXPECT_EQ(GetHostProperty("SysProp::Nothing", "CTYCOD", "CTYCOD", "110", "CTYNAM"), "");
}

TEST(HostCommands, PublishingReplacesTheWholeTableAndAnEmptyTextEmptiesIt)
{
    HostFixture host;
    QJIniPlus first;
    first.SetValue("A", "K", "1", 0);
    first.SetValue("B", "K", "2", 0);
    PublishHostTable("SysProp::Menu", first);
    // This form takes the table as text. Section A must be gone afterwards although the new text
    // does not mention it, since publishing replaces and does not merge.
    ASSERT_EQ(SetHostTable("SysProp::Menu", "[C]\r\nK=3\r\n"), 0);

    QJIniPlus back;
    GetHostIniPlus("SysProp::Menu", back);
    EXPECT_FALSE(back.IsSectionExist("A"));
    EXPECT_EQ(back.GetValue("C", "K", 0), "3");

    SetHostTable("SysProp::Menu", "");
    // back still holds section C from the read before, so an empty result also shows that reading
    // clears the target first.
    GetHostIniPlus("SysProp::Menu", back);
    EXPECT_TRUE(back.empty());
}

TEST(HostCommands, WritesInformationLinesToTheHostLog)
{
    HostFixture host;
    LogHostInfo("module started");
    EXPECT_EQ(host.HostLog(), std::vector<std::string>{"INFO: module started"});
}

// A long session logs without end: the host keeps the latest lines only.
TEST(HostCommands, TheHostLogKeepsItsLatestThousandLines)
{
    HostFixture host;
    for (int i = 0; i < 2500; ++i)
        LogHostInfo("line " + std::to_string(i));
    const std::vector<std::string> log = host.HostLog();
    ASSERT_EQ(log.size(), 1000u);
    EXPECT_EQ(log.front(), "INFO: line 1500");
    EXPECT_EQ(log.back(), "INFO: line 2499");
}

// An in-process host command library whose procedures count their calls.
struct FakeHost {
    // Static, because the procedures are plain functions without an object. Procs() sets the
    // counters back to zero.
    static inline int inits = 0;
    static inline int closes = 0;
    static inline int frees = 0;

    static void Init() { ++inits; }
    static void Close() { ++closes; }
    // Answers with a null buffer, the case in which the caller has nothing to hand to Free.
    static void GetValue(int32_t, char** buffer, const char*, int32_t* length)
    {
        *buffer = nullptr;  // no value at all
        *length = 0;
    }
    static void Free(char*) { ++frees; }
    static void Other() {}

    // Every ordinal but `missing`.
    static std::vector<zq::ModuleProc> Procs(int missing)
    {
        inits = closes = frees = 0;
        std::vector<zq::ModuleProc> procs;
        // The ordinals run from 1 to 22, so passing 0 as missing leaves none out and gives the
        // complete library.
        for (int ordinal = 1; ordinal <= 22; ++ordinal) {
            if (ordinal == missing)
                continue;
            switch (ordinal) {
            case 13: procs.push_back(zq::Proc(13, "", &Init)); break;
            case 14: procs.push_back(zq::Proc(14, "", &Close)); break;
            case 3: procs.push_back(zq::Proc(3, "", &GetValue)); break;
            case 9: procs.push_back(zq::Proc(9, "", &Free)); break;
            default: procs.push_back(zq::Proc(static_cast<uint32_t>(ordinal), "", &Other)); break;
            }
        }
        return procs;
    }
};

TEST(HostCommands, ALibraryLackingAnOrdinalIsRefusedBeforeItsInit)
{
    // Both ends of the range, Init itself (13) and one more. With 22 missing, Init is present and
    // could run; a count of 0 therefore shows that the whole set is checked before Init is called.
    for (int missing : {22, 1, 13, 21}) {
        SCOPED_TRACE(missing);
        zq::ScopedModule library("fakehost.dll", FakeHost::Procs(missing));
        EXPECT_EQ(CaughtText([&] { BindHostCommands(library.Handle()); }), "BLSCM01");
        EXPECT_EQ(FakeHost::inits, 0);
        EXPECT_EQ(zq::HostCommands(), nullptr);
    }
}

TEST(HostCommands, AnAbsentValueIsEmptyAndNothingIsGivenBack)
{
    zq::ScopedModule library("fakehost.dll", FakeHost::Procs(0));
    ASSERT_TRUE(BindHostCommands(library.Handle()));
    EXPECT_EQ(FakeHost::inits, 1);
    EXPECT_EQ(GetHostString("BaseInfo.Version"), "");
    EXPECT_EQ(FakeHost::frees, 0);
    // Bound by hand, so released by hand: the shared table would otherwise keep pointing to
    // procedures of a library that ends with this scope.
    ReleaseHostCommands(false);
}

TEST(HostCommands, BindsAgainWithoutClosingAndClosesOnlyWhenAsked)
{
    zq::ScopedModule library("fakehost.dll", FakeHost::Procs(0));
    BindHostCommands(library.Handle());
    BindHostCommands(library.Handle());
    EXPECT_EQ(FakeHost::inits, 2);
    EXPECT_EQ(FakeHost::closes, 0);
    ReleaseHostCommands(true);
    EXPECT_EQ(FakeHost::closes, 1);
    EXPECT_EQ(zq::HostCommands(), nullptr);
    // Nothing is bound any more, so asking to close again must do nothing.
    ReleaseHostCommands(true);
    EXPECT_EQ(FakeHost::closes, 1);
}

TEST(HostCommands, WithoutATableEveryWrapperReportsTheIncompleteHost)
{
    // Drops whatever an earlier test may have left bound, so the result does not depend on the
    // order of the tests.
    ReleaseHostCommands(false);
    EXPECT_EQ(CaughtText([] { GetHostString("BaseInfo.AppName"); }), "BLSCM01");
    EXPECT_EQ(CaughtText([] { GetHostObject("MainForm.Handle"); }), "BLSCM01");
    EXPECT_EQ(CaughtText([] { PublishHostTable("SysProp::Menu", QJIniPlus()); }), "BLSCM01");
}

}  // namespace
