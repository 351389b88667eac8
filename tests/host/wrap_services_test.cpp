/*
 * Runs the wrappers of the host's libraries against the libraries HostFixture provides, and
 * against in-process fakes with one export left out. A fake is a list of ModuleProc entries loaded
 * through ScopedModule, whose handle is given to the wrapper in place of a host library's; the
 * error code raised tells which library was found incomplete. The crypt instance and the fakes'
 * call counters outlive a single test, so a test resets them before it relies on them.
 */
#include "host/qjcrypt.h"
#include "host/sc.h"
#include "host/tfilemanage.h"
#include "host/tglobalvar.h"
#include "host/tqjprint.h"

#include "platform/rtl/sysutils.h"
#include "platform/win/library.h"
#include "support/caught.h"
#include "support/hostfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using zq::test::CaughtText;
using zq::test::HostFixture;

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class CryptLibrary : public testing::Test {
protected:
    CryptLibrary()
    {
        // Runs after host_ has been constructed, although host_ is declared below, so the host
        // object can already be looked up here.
        CreateCryptLib(GetHostObject("Application.QJCrypt"), HostFixture::kAppName);
    }
    HostFixture host_;
};

TEST_F(CryptLibrary, WritesAFileOnlyItsKeyReadsBack)
{
    const std::string file = host_.Folder() + "/SysParam.dat";
    const std::string text = "[SYCYNO]\r\nCURCOD=01 ;CURNAM=RMB\r\n";
    ASSERT_EQ(SaveEncryptFile(file, text), 0);
    // Looks for a key name of the plain text in the raw bytes: finding it would mean the text was
    // stored readable.
    EXPECT_EQ(ReadBytes(file).find("CURNAM"), std::string::npos);
    std::string back;
    ASSERT_TRUE(ReadEncryptFile(file, back));
    EXPECT_EQ(back, text);
    QJIniPlus table;
    ASSERT_TRUE(LoadEncryptIniPlusFile(file, table));
    EXPECT_EQ(table.GetValue("SYCYNO", "CURNAM", 0), "RMB");
}

TEST_F(CryptLibrary, RefusesAFileThatWasChanged)
{
    const std::string file = host_.Folder() + "/Menu.dat";
    ASSERT_EQ(SaveEncryptFile(file, "[A]\r\nK=1\r\n"), 0);
    std::string bytes = ReadBytes(file);
    // Flips the lowest bit of the last byte and keeps the length, so the refusal has to come from
    // the content and not from a short file.
    bytes[bytes.size() - 1] ^= 1;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    // Filled beforehand to show that a refused read does not touch the caller's text.
    std::string text = "untouched";
    EXPECT_FALSE(ReadEncryptFile(file, text));
    EXPECT_EQ(text, "untouched");
}

TEST_F(CryptLibrary, AnUnreadableFileLeavesAnEmptyTable)
{
    QJIniPlus table;
    // The old entry must be gone afterwards: unlike ReadEncryptFile, which leaves its output alone
    // on failure, the table loader empties it.
    table.SetValue("OLD", "K", "1", 0);
    EXPECT_FALSE(LoadEncryptIniPlusFile(host_.Folder() + "/missing.dat", table));
    EXPECT_TRUE(table.empty());
}

TEST_F(CryptLibrary, AFailedWriteSaysSoAndLeavesNothingBehind)
{
    EXPECT_NE(SaveEncryptFile(host_.Folder() + "/no/such/folder/a.dat", "x"), 0);
    // A folder in the way: the complete file cannot take its place.
    const std::string blocked = host_.Folder() + "/blocked.dat";
    std::filesystem::create_directory(blocked);
    EXPECT_NE(SaveEncryptFile(blocked, "x"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(host_.Folder()))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    // The exact list shows that neither failed write left a temporary file; of these names only
    // blocked.dat is created by this test.
    EXPECT_EQ(names, (std::vector<std::string>{"blocked.dat", "host.key", "install", "registry"}));
}

// An in-process library with every ordinal a list names, counting the calls of ordinal 28.
struct FakeCrypt {
    static inline int inits = 0;
    // Returns the running count, so the result of CreateCryptLib shows how often the library has
    // been initialised.
    static int32_t Init(const char*) { return ++inits; }
    static int32_t Other() { return 0; }
    static std::vector<zq::ModuleProc> Procs(const std::vector<int>& ordinals)
    {
        std::vector<zq::ModuleProc> procs;
        for (int ordinal : ordinals)
            procs.push_back(ordinal == 28 ? zq::Proc(28, "", &Init)
                                          : zq::Proc(static_cast<uint32_t>(ordinal), "", &Other));
        return procs;
    }
    // Ordinals 1 to 34 without the given one; AllBut(31) gives 33 entries, with 30 followed by 32.
    static std::vector<int> AllBut(int missing)
    {
        std::vector<int> ordinals;
        for (int ordinal = 1; ordinal <= 34; ++ordinal)
            if (ordinal != missing)
                ordinals.push_back(ordinal);
        return ordinals;
    }
};

TEST(CryptWrapper, NeedsEveryOrdinalItBinds)
{
    // An instance left by an earlier test in the same process would make the null check below
    // fail.
    ReleaseCryptLib();
    zq::ScopedModule without31("nocrypt31.dll", FakeCrypt::Procs(FakeCrypt::AllBut(31)));
    EXPECT_EQ(CaughtText([&] { CreateCryptLib(without31.Handle(), "app"); }), "BLCPT01");
    EXPECT_EQ(zq::Crypt(), nullptr);
    // The counterpart to 31: ordinal 5 is absent too, yet the wrapper accepts the library, so it
    // does not bind that one.
    zq::ScopedModule without5("nocrypt5.dll", FakeCrypt::Procs(FakeCrypt::AllBut(5)));
    FakeCrypt::inits = 0;
    EXPECT_EQ(CreateCryptLib(without5.Handle(), "app"), 1);
    QJCrypt* first = zq::Crypt();
    EXPECT_EQ(CreateCryptLib(without5.Handle(), "app"), 2);  // initialised again, same instance
    EXPECT_EQ(zq::Crypt(), first);
    ReleaseCryptLib();
    EXPECT_EQ(zq::Crypt(), nullptr);
    // After the release a read raises the same code as a failed binding, instead of returning
    // false as it does for a bad file.
    EXPECT_EQ(CaughtText([] { std::string t; ReadEncryptFile("x", t); }), "BLCPT01");
}

int32_t AnyProc() { return 0; }

// Offers each listed name except the missing one. The entries share one procedure because these
// tests check which names are present, not what a call does.
std::vector<zq::ModuleProc> ByName(const std::vector<const char*>& names, const char* missing)
{
    std::vector<zq::ModuleProc> procs;
    for (const char* name : names)
        if (std::string(name) != missing)
            procs.push_back(zq::Proc(0, name, &AnyProc));
    return procs;
}

TEST(PrintWrapper, BindsTheHostsPrintLibraryAndRefusesAnIncompleteOne)
{
    HostFixture host;
    EXPECT_NO_THROW(TQJPrint(GetHostObject("Application.QJPrint"), HostFixture::kAppName));
    // The list comes from the wrapper itself, so a name added there is offered here too and Print
    // stays the only gap.
    std::vector<const char*> names(TQJPrint::kNames.begin(), TQJPrint::kNames.end());
    zq::ScopedModule partial("noprint.dll", ByName(names, "Print"));
    EXPECT_EQ(CaughtText([&] { TQJPrint(partial.Handle(), "app"); }), "BLPRT01");
}

TEST(FileManageWrapper, InitialisesBothLibrariesForTheApplication)
{
    HostFixture host;
    TFileManage files(HostFixture::kAppName, GetHostObject("Application.FileManage"),
                      GetHostObject("Application.QJExcel"));
    EXPECT_TRUE(files.HasExcel());
    // The count is asked of the host's library itself and shows that the constructor initialised
    // it exactly once.
    EXPECT_EQ(host.Procedure<int32_t()>("filemanage.dll", "FmInitCount")(), 1);
}

struct FakeFiles {
    static inline int inits = 0;
    static int32_t Init(const char*) { return ++inits, 0; }
    static std::vector<zq::ModuleProc> Procs(int count)
    {
        // The counter starts again with each new list, so a later check covers only what happened
        // since the last call of Procs.
        inits = 0;
        std::vector<zq::ModuleProc> procs{zq::Proc(1, "", &Init)};
        for (int ordinal = 2; ordinal <= count; ++ordinal)
            procs.push_back(zq::Proc(static_cast<uint32_t>(ordinal), "", &AnyProc));
        return procs;
    }
};

TEST(FileManageWrapper, ChecksTheFileLibraryFirstAndTheSpreadsheetOnlyWhenGiven)
{
    std::vector<const char*> names(TFileManage::kExcelNames.begin(), TFileManage::kExcelNames.end());
    // Incomplete from the start and passed together with both file libraries: the first code
    // raised then shows which library is checked first.
    zq::ScopedModule partialExcel("noexcel.dll", ByName(names, "LoadExcelFile"));
    {
        zq::ScopedModule eight("files8.dll", FakeFiles::Procs(8));
        EXPECT_EQ(CaughtText([&] { TFileManage("app", eight.Handle(), partialExcel.Handle()); }), "BLFMG01");
    }
    zq::ScopedModule nine("files9.dll", FakeFiles::Procs(9));
    EXPECT_EQ(CaughtText([&] { TFileManage("app", nine.Handle(), partialExcel.Handle()); }), "BLFMG02");
    // The file library was complete, but the spreadsheet's was not: nothing may be initialised
    // until both have passed.
    EXPECT_EQ(FakeFiles::inits, 0);
    // A zero handle means no spreadsheet library, which is not an error; the file library is then
    // initialised alone.
    TFileManage withoutExcel("app", nine.Handle(), 0);
    EXPECT_FALSE(withoutExcel.HasExcel());
    EXPECT_EQ(FakeFiles::inits, 1);
}

TEST(GlobalVar, SetsTheFormatsOfTheClassLibrary)
{
    // Each value differs from the one expected below, so the checks pass only if the constructor
    // sets all four.
    CurrencyString = "$";
    CurrencyDecimals = 4;
    ThousandSeparator = '.';
    DecimalSeparator = ',';
    TGlobalVar formats;
    EXPECT_EQ(std::string(CurrencyString.c_str()), "");
    EXPECT_EQ(CurrencyDecimals, 2);
    EXPECT_EQ(ThousandSeparator, ',');
    EXPECT_EQ(DecimalSeparator, '.');
}

}  // namespace
