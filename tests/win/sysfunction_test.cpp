/*
 * These tests cover helpers built on the system calls: the version number, reading all values of a
 * key into a record, and the clipboard. The version tests feed the reported version through
 * settings that last for one scope. The record tests write raw bytes through the registry API,
 * close the key, and let ReadRegValues open it again by path. Its return value and the record are
 * checked separately, because a false result can still leave values in the record.
 */
#include "platform/win/dialogs.h"
#include "platform/win/version.h"
#include "tempregistry.h"
#include "util/sysfunction.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The minor version is compared as a whole number, so on platform 1 "4.10" gives 410 while "4.1"
// gives -1. On platform 2 anything below 5.0 gives 499, and versions without a number of their
// own, such as 5.3 or 10.0, give -1.
TEST(WinVersionNumber, MapsWhatTheSystemReports)
{
    struct Case {
        const char* version;
        const char* platform;
        int number;
    } cases[] = {
        {"6.1", "2", 600},  {"6.3", "2", 600},  {"5.2", "2", 520}, {"5.1", "2", 510}, {"5.0", "2", 500},
        {"4.0", "2", 499},  {"3.51", "2", 499}, {"5.3", "2", -1},  {"10.0", "2", -1}, {"7.0", "2", -1},
        {"4.0", "1", 400},  {"4.10", "1", 410}, {"4.90", "1", 490}, {"4.1", "1", -1}, {"5.0", "1", -1},
        {"3.10", "0", 300}, {"none", "2", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " on platform " << c.platform);
        zq::ScopedSetting version(std::string(zq::kWinVersionSetting), c.version);
        zq::ScopedSetting platform(std::string(zq::kWinPlatformSetting), c.platform);
        EXPECT_EQ(GetWinVersionNumber(), c.number);
    }
}

TEST(WinVersionNumber, TheSystemReportsSixOneByDefault)
{
    zq::ScopedSetting version(std::string(zq::kWinVersionSetting), std::nullopt);
    zq::ScopedSetting platform(std::string(zq::kWinPlatformSetting), std::nullopt);
    OSVERSIONINFOA info {};
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_EQ(GetVersionExA(&info), TRUE);
    EXPECT_EQ(info.dwMajorVersion, 6u);
    EXPECT_EQ(info.dwMinorVersion, 1u);
    EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
    // The size field tells the call which structure it was given; 100 matches none, so the call
    // must refuse.
    info.dwOSVersionInfoSize = 100;
    EXPECT_EQ(GetVersionExA(&info), FALSE);
    EXPECT_EQ(GetWinVersionNumber(), 600);
}

class RegValues : public testing::Test {
protected:
    HKEY Create(const char* path)
    {
        HKEY key = 0;
        EXPECT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, path, &key), ERROR_SUCCESS);
        return key;
    }
    // Takes the bytes as they are and adds no zero, so callers spell out each terminator. A failed
    // ASSERT leaves only this function, and the test goes on.
    static void Set(HKEY key, const std::string& name, DWORD type, const std::string& bytes)
    {
        ASSERT_EQ(RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }
    TempRegistry registry_;
};

TEST_F(RegValues, MissingKeyLeavesTheRecordAsItWas)
{
    QJProperty out;
    // An entry from before the call shows whether the record was touched: it stays when the key is
    // missing, but a key that opens clears it, as the next test shows.
    out["KEEP"] = "me";
    EXPECT_FALSE(ReadRegValues(HKEY_LOCAL_MACHINE, "SOFTWARE\\Talvik\\None\\Application", out));
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(out["KEEP"], "me");
}

TEST_F(RegValues, KeyWithoutValuesGivesAnEmptyRecord)
{
    RegCloseKey(Create("SOFTWARE\\Empty"));
    QJProperty out;
    out["OLD"] = "x";
    EXPECT_TRUE(ReadRegValues(HKEY_LOCAL_MACHINE, "SOFTWARE\\Empty", out));
    EXPECT_TRUE(out.empty());
}

TEST_F(RegValues, ValuesComeAsTextUpToTheirFirstZero)
{
    HKEY key = Create("SOFTWARE\\Talvik\\Counter\\Application");
    Set(key, "InstallPath", REG_SZ, std::string("/opt/zq/\0", 9));
    // Number values are not converted to digits. The bytes 01 00 00 00 are cut at the first zero
    // and give the one character \x01; four zero bytes give an empty text, yet the entry exists.
    Set(key, "One", REG_DWORD, std::string("\x01\0\0\0", 4));
    Set(key, "Zero", REG_DWORD, std::string("\0\0\0\0", 4));
    Set(key, "Long", REG_SZ, std::string(299, 'x') + '\0');  // over 256 bytes: left out
    Set(key, "Full", REG_BINARY, std::string(256, 'y'));    // exactly fits, no zero
    Set(key, "", REG_SZ, std::string("default\0", 8));
    RegCloseKey(key);

    QJProperty out;
    ASSERT_TRUE(ReadRegValues(HKEY_LOCAL_MACHINE, "SOFTWARE\\Talvik\\Counter\\Application", out));
    // Six values were written and "Long" is left out without making the call fail, which leaves
    // five.
    EXPECT_EQ(out.size(), 5u);
    EXPECT_EQ(out["InstallPath"], "/opt/zq/");
    EXPECT_EQ(out["One"], "\x01");
    EXPECT_EQ(out["Zero"], "");
    EXPECT_EQ(out["Full"], std::string(256, 'y'));
    EXPECT_EQ(out[""], "default");
    EXPECT_FALSE(out.IsKeyExist("Long"));
}

TEST_F(RegValues, ANameTooLongForTheBufferStopsWithWhatWasRead)
{
    HKEY key = Create("SOFTWARE\\Names");
    Set(key, "before", REG_SZ, std::string("1\0", 2));
    // The name that does not fit ends the reading, so "after" is not reached, and the result is
    // false although "before" is already in the record.
    Set(key, std::string(256, 'n'), REG_SZ, std::string("2\0", 2));
    Set(key, "after", REG_SZ, std::string("3\0", 2));
    RegCloseKey(key);

    QJProperty out;
    EXPECT_FALSE(ReadRegValues(HKEY_LOCAL_MACHINE, "SOFTWARE\\Names", out));
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(out["before"], "1");
}

TEST(CopyToClipboard, PutsTheTextUpToAnInnerZero)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink installed(sink);
    sink.SetClipboardText("old");
    // The length 11 counts 4 characters, the inner zero and 6 more; without it the string would
    // already end at "cell" and the test would prove nothing.
    CopyToClipboard(std::string("cell\0hidden", 11));
    EXPECT_EQ(sink.ClipboardText(), "cell");
}

}  // namespace
