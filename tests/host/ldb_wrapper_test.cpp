/*
 * Tests how TDLLWrapper loads the language library and how the Ldb functions call through its
 * entry points. Tests on a HostFixture check the texts, conversions and pictures that come back
 * for each language. Tests on FakeLdb, an in-process library that records its calls, check what
 * the wrappers ask and how they treat refusals and malformed buffers. The loaded entry points
 * belong to the whole process, so a test about loading must start from an unloaded state, and the
 * FakeLanguageLibrary fixture unloads when it ends.
 */
#include "host/tdllwrapper.h"

#include "core/texception.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/ticon.h"
#include "platform/win/codepage.h"
#include "platform/win/library.h"
#include "platform/win/registry.h"
#include "support/caught.h"
#include "support/hostfixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <source_location>
#include <string>
#include <vector>

namespace {

using zq::test::CaughtText;
using zq::test::HostFixture;
using zq::test::InCodePage;

// Creates the registry key that LoadDLLs reads for this application and stores the path there. The
// ASSERT_EQ leaves only this helper when it fails; the calling test goes on without the value.
void SetInstallPath(const std::string& app, const std::string& value)
{
    HKEY key = 0;
    const std::string name = "SOFTWARE\\Talvik\\" + app + "\\Application";
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    // The size includes the closing zero, which REG_SZ data has to carry: "install/" is written as
    // 9 bytes.
    RegSetValueExA(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

// Leaves the loading to the test, so IsLoaded() starts out false.
HostFixture::Options Unloaded()
{
    HostFixture::Options options;
    options.loadLanguageLibrary = false;
    return options;
}

TEST(LanguageLibrary, LoadsFromTheInstallationFolderInTheRegistry)
{
    HostFixture host(Unloaded());
    EXPECT_FALSE(TDLLWrapper::IsLoaded());
    TDLLWrapper::LoadDLLs(HostFixture::kAppName);
    EXPECT_TRUE(TDLLWrapper::IsLoaded());
    EXPECT_EQ(LdbGetCurrentCharset(), 936);
}

struct StartCase {
    const char* app;
    const char* installPath;  // nullptr: the fixture's own; "-": no value at all
    const char* error;
    std::source_location where = std::source_location::current();
};

TEST(LanguageLibrary, ReportsEachFailureToStart)
{
    HostFixture host(Unloaded());
    const std::string install = host.InstallPath();
    // InstallPath() ends with a slash. Without it the path still passes the registry check and
    // fails only when the library itself is loaded.
    const std::string noSlash = install.substr(0, install.size() - 1);
    // The rows follow the steps of a start: no value to read, a value that is empty or not an
    // absolute path, then a valid-looking path that leads to no library.
    const StartCase cases[] = {
        {"Unknown", "-", "can't read registry at TDLLWrapper::LoadDLLs."},
        {"Empty", "", "registry is not valid at TDLLWrapper::LoadDLLs."},
        {"Relative", "install/", "registry is not valid at TDLLWrapper::LoadDLLs."},
        {"NoSlash", noSlash.c_str(), "Load library for LDB failed."},
    };
    EXPECT_EQ(CaughtText([] { TDLLWrapper::LoadDLLs(nullptr); }), "appName is NULL at TDLLWrapper::LoadDLLs.");
    for (const StartCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.where.line() << ": " << c.app);
        if (std::string(c.installPath) != "-")
            SetInstallPath(c.app, c.installPath);
        EXPECT_EQ(CaughtText([&] { TDLLWrapper::LoadDLLs(c.app); }), c.error);
        // A failed start must leave nothing loaded, or the next row would not begin from the same
        // state.
        EXPECT_FALSE(TDLLWrapper::IsLoaded());
    }
}

// Gives a listed name an address to be found; what it returns plays no part in the test.
int32_t AnyEntry() { return 0; }

TEST(LanguageLibrary, ALibraryLackingAnEntryIsNotKept)
{
    HostFixture host(Unloaded());
    std::vector<zq::ModuleProc> procs;
    // Built from the wrapper's own list, so an entry added there is supplied here as well and
    // GetImage stays the only one missing.
    for (const std::string& name : TDLLWrapper::EntryNames())
        if (name != "GetImage")
            procs.push_back(zq::Proc(0, name, &AnyEntry));
    zq::ScopedModule library("/opt/partial/Bin/ldb.dll", procs);
    EXPECT_EQ(CaughtText([] { TDLLWrapper::LoadLdbEntryPoints("/opt/partial/Bin/ldb.dll"); }),
              "Get procaddress failed for: GetImage in LDB.");
    // GetString was present in the library, yet it is reported as missing below: one absent entry
    // makes the whole load void, not just that entry.
    EXPECT_FALSE(TDLLWrapper::IsLoaded());
    EXPECT_EQ(CaughtText([] { LdbGetString("BLCMN01", false); }),
              "Get function address failed for GetString in LDB.");
}

// An in-process language library that records how it is asked.
struct FakeLdb {
    struct Call {
        std::string text;
        int32_t kind;
        uint8_t flag;
    };
    static inline std::vector<Call> calls;
    // The answers a test can change. Procs() resets only calls and mappedCalls, so a test that
    // changes charset or answerKind5 has to put it back for the ones that follow.
    static inline int32_t charset = 936;
    static inline int32_t mappedCalls = 0;
    static inline std::string vclBuffer;
    static inline std::string answerKind5 = "message";

    // Matches the new[] in Copy: a buffer allocated by the library goes back to the library to be
    // freed.
    static void Free(char* buffer) { delete[] buffer; }
    // Copies by size and not up to a zero byte, because control string buffers contain zero bytes
    // in their length fields.
    static char* Copy(const std::string& text)
    {
        char* out = new char[text.size() + 1];
        std::memcpy(out, text.data(), text.size());
        return out;
    }
    static int32_t Charset(int32_t* out)
    {
        *out = charset;
        return 0;
    }
    // Records the question first, then answers. Only kind 5 can succeed, and only while
    // answerKind5 is not empty; otherwise it returns 1 and leaves the outputs alone. A wrapper
    // that starts with kind 1 is thus forced to ask again.
    static int32_t GetString(const char* text, int32_t length, int32_t, int32_t kind, uint8_t flag, char** buffer,
                             int32_t* outLength)
    {
        calls.push_back({std::string(text, static_cast<size_t>(length)), kind, flag});
        if (kind != 5 || answerKind5.empty())
            return 1;
        *buffer = Copy(answerKind5);
        *outLength = static_cast<int32_t>(answerKind5.size());
        return 0;
    }
    // Counts the question and reports that nothing is mapped, which leaves the fallback to the
    // wrapper.
    static int32_t Mapped(const char*, int32_t, char**, int32_t*)
    {
        ++mappedCalls;
        return 1;
    }
    // The interface has no output length: the result has as many bytes as the input. Turning a
    // into b makes the conversion easy to see, as "abc" comes back as "bbc".
    static int32_t Convert(const char* text, int32_t length, char** buffer)
    {
        std::string out(text, static_cast<size_t>(length));
        for (char& c : out)
            c = c == 'a' ? 'b' : c;
        *buffer = Copy(out);
        return 0;
    }
    // Ignores the form name and returns vclBuffer byte for byte, so a test can hand the wrapper a
    // malformed buffer.
    static int32_t VclString(const char*, int32_t, int32_t, const char*, int32_t, char** buffer, int32_t* length)
    {
        *buffer = Copy(vclBuffer);
        *length = static_cast<int32_t>(vclBuffer.size());
        return 0;
    }
    static int32_t Other() { return 1; }

    // Goes through the names the wrapper asks for, so the load can't fail on a missing entry.
    // Names without a procedure of their own get Other, which reports failure.
    static std::vector<zq::ModuleProc> Procs()
    {
        calls.clear();
        mappedCalls = 0;
        std::vector<zq::ModuleProc> procs;
        for (const std::string& name : TDLLWrapper::EntryNames()) {
            if (name == "FreeBuffer")
                procs.push_back(zq::Proc(0, name, &Free));
            else if (name == "GetCurrentCharset")
                procs.push_back(zq::Proc(0, name, &Charset));
            else if (name == "GetString")
                procs.push_back(zq::Proc(0, name, &GetString));
            else if (name == "GetMappedString")
                procs.push_back(zq::Proc(0, name, &Mapped));
            else if (name == "GB2Big5" || name == "Big52GB")
                procs.push_back(zq::Proc(0, name, &Convert));
            else if (name == "GetVCLString")
                procs.push_back(zq::Proc(0, name, &VclString));
            else
                procs.push_back(zq::Proc(0, name, &Other));
        }
        return procs;
    }
};

// Keeps FakeLdb loaded for the length of one test. library_ exists before the constructor body
// loads it by the same path, and the destructor body unloads before library_ is destroyed, so the
// wrapper does not hold entry points of a module that is gone.
class FakeLanguageLibrary : public testing::Test {
protected:
    FakeLanguageLibrary() : library_("/opt/fake/Bin/ldb.dll", FakeLdb::Procs())
    {
        TDLLWrapper::LoadLdbEntryPoints("/opt/fake/Bin/ldb.dll");
    }
    ~FakeLanguageLibrary() override { TDLLWrapper::UnloadDLLs(); }

private:
    zq::ScopedModule library_;
};

struct CodeCase {
    std::string text;
    bool asked;
    std::source_location where = std::source_location::current();
};

TEST_F(FakeLanguageLibrary, AsksOnlyForMessageCodesAndThenWithTheWholeText)
{
    // A code is seven characters, alone or followed by a blank and more text. BLCMN0 is one short
    // and BLCMN01X goes on without a blank, so both are plain text that the library does not get
    // to see.
    const CodeCase cases[] = {
        {"BLCMN01", true},
        {"BLBTP01 12345678", true},
        {"BLCMN0", false},
        {"BLCMN01X", false},
        {"", false},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.where.line() << ": " << c.text);
        FakeLdb::calls.clear();
        LdbGetString(c.text, true);
        if (!c.asked) {
            EXPECT_TRUE(FakeLdb::calls.empty());
            continue;
        }
        // Two calls, since the fake refuses kind 1 and the wrapper then tries kind 5. The true
        // passed above arrives there as flag 1.
        ASSERT_EQ(FakeLdb::calls.size(), 2u);
        EXPECT_EQ(FakeLdb::calls[0].text, c.text);
        EXPECT_EQ(FakeLdb::calls[0].kind, 1);
        EXPECT_EQ(FakeLdb::calls[1].kind, 5);
        EXPECT_EQ(FakeLdb::calls[1].flag, 1);
    }
}

TEST_F(FakeLanguageLibrary, FallsBackToKindFiveThenToTheTextItself)
{
    FakeLdb::answerKind5 = "message";
    EXPECT_EQ(LdbGetString("BLCMN01", false), "message");
    FakeLdb::answerKind5 = "";
    // Both kinds have failed now, so the caller gets the code itself and not an empty text.
    EXPECT_EQ(LdbGetString("BLCMN01", false), "BLCMN01");
    FakeLdb::answerKind5 = "message";
}

TEST_F(FakeLanguageLibrary, TranslatesServerMessagesWithKindFiveOnly)
{
    FakeLdb::calls.clear();
    EXPECT_EQ(LdbTranslateMessage("FX00143", false), "message");
    // One call only: unlike LdbGetString, this function does not try kind 1 first.
    ASSERT_EQ(FakeLdb::calls.size(), 1u);
    EXPECT_EQ(FakeLdb::calls[0].kind, 5);
    EXPECT_EQ(FakeLdb::calls[0].flag, 0);
}

TEST_F(FakeLanguageLibrary, MapsNothingUnderGbAndConvertsUnderBig5WhenTheLibraryMapsNothing)
{
    // Under 936 the text is returned without asking the library. Under 950 and 437 the library is
    // asked and maps nothing; then 950 converts the text, while 437 returns it unchanged. That
    // makes two mapped calls in all.
    FakeLdb::charset = 936;
    EXPECT_EQ(LdbGetMappedString("abc"), "abc");
    EXPECT_EQ(FakeLdb::mappedCalls, 0);
    FakeLdb::charset = 950;
    EXPECT_EQ(LdbGetMappedString("abc"), "bbc");
    FakeLdb::charset = 437;
    EXPECT_EQ(LdbGetMappedString("abc"), "abc");
    EXPECT_EQ(FakeLdb::mappedCalls, 2);
    FakeLdb::charset = 936;
}

// Encodes one field of a control string buffer: the length in four bytes, lowest first, then the
// bytes themselves. "btnOK" becomes 05 00 00 00 followed by its 5 characters. Shifting keeps this
// layout the same whatever the byte order of the machine.
std::string Field(const std::string& bytes)
{
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[static_cast<size_t>(i)] = static_cast<char>((bytes.size() >> (8 * i)) & 0xFF);
    return out + bytes;
}

TEST_F(FakeLanguageLibrary, RefusesAControlStringFieldThatRunsPastTheBuffer)
{
    // Three fields make one record: control, property and content. The control name becomes the
    // section that holds the record.
    FakeLdb::vclBuffer = Field("btnOK") + Field("Caption") + Field("OK");
    EXPECT_EQ(LdbGetModuleVCLString("TForm1").GetRecordCount("btnOK"), 1);
    std::string overlong = Field("btnOK") + Field("Caption");
    // The explicit 4 keeps the zero bytes of the count, which a plain literal would lose. The
    // result must be empty, without a record made of the two fields that were still valid.
    overlong += std::string("\x10\0\0\0", 4) + "OK";  // says 16 bytes, holds 2
    FakeLdb::vclBuffer = overlong;
    EXPECT_TRUE(LdbGetModuleVCLString("TForm1").empty());
    // Only one of the four length bytes is there, so reading the count would itself run past the
    // end.
    FakeLdb::vclBuffer = Field("btnOK") + "\x05";  // a count cut short
    EXPECT_TRUE(LdbGetModuleVCLString("TForm1").empty());
}

TEST(LanguageLibrary, AWrapperBeforeTheLibraryReportsItsEntry)
{
    // Unloads first, so that an earlier test can't supply the entries.
    TDLLWrapper::UnloadDLLs();
    EXPECT_EQ(CaughtText([] { LdbGetString("BLCMN01", false); }),
              "Get function address failed for GetString in LDB.");
    EXPECT_EQ(CaughtText([] { LdbGetCurrentCharset(); }),
              "Get function address failed for GetCurrentCharset in LDB.");
    // Text that is not a code needs no library, so it comes back even with nothing loaded.
    EXPECT_EQ(LdbGetString("not a code", false), "not a code");
}

struct MessageCase {
    int language;
    int charset;
    const char8_t* text;
};

TEST(LanguageLibrary, GivesMessageTextsInEachCharacterSet)
{
    HostFixture host;
    const MessageCase cases[] = {{0, 437, u8"Error"}, {1, 936, u8"错误"}, {2, 950, u8"錯誤"}};
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.language);
        host.SetLanguage(c.language);
        EXPECT_EQ(LdbGetCurrentCharset(), c.charset);
        EXPECT_EQ(LdbGetString("BLCMN01", false), InCodePage(c.text, c.charset));
        EXPECT_EQ(LdbGetStringForCharset("BLCMN01", c.charset, false), InCodePage(c.text, c.charset));
    }
    // Shaped like a code but without a text: it comes back unchanged and raises no error.
    EXPECT_EQ(LdbGetString("ZZZZZ99", false), "ZZZZZ99");
}

TEST(LanguageLibrary, SubstitutesParametersLiterally)
{
    HostFixture host;
    host.SetLanguage(0);
    // Parameters follow the code after semicolons, and the blanks that pad them are dropped:
    // "Amount " and "18" fill the two places of the text.
    EXPECT_EQ(LdbGetString("BLBTP03  ;Amount ;18", false), "Amount must not be longer than 18");
    // A parameter is never read as a pattern.
    EXPECT_EQ(LdbGetString("BLBTP03  ;%2%s%n ;18", false), "%2%s%n must not be longer than 18");
    // Without a parameter its place stays empty, which is why the text starts with a blank.
    EXPECT_EQ(LdbGetString("BLBTP01", false), " must not be empty");
}

TEST(LanguageLibrary, PutsTheCodeBeforeTheTextWhenFlagged)
{
    HostFixture host;
    host.SetLanguage(0);
    EXPECT_EQ(LdbGetString("BLSCM01", true), "[BLSCM01] The host command library is incomplete");
}

TEST(LanguageLibrary, MapsTextsForTheCurrentCharacterSet)
{
    HostFixture host;
    const std::string gb = InCodePage(u8"保函查询", 936);
    EXPECT_EQ(LdbGetMappedString(gb), gb);
    host.SetLanguage(0);
    EXPECT_EQ(LdbGetMappedString(gb), "Guarantee query");
    host.SetLanguage(2);
    // The phrase is looked up as a whole, by its GB bytes, whatever the current character set.
    // Here four characters become five, which a conversion character by character could not
    // produce.
    EXPECT_EQ(LdbGetMappedString(gb), InCodePage(u8"保證函查詢", 950));
    // Nothing mapped: converted character by character.
    EXPECT_EQ(LdbGetMappedString(InCodePage(u8"银行", 936)), InCodePage(u8"銀行", 950));
}

TEST(LanguageLibrary, ConvertsGbToBig5AndBackByCharacter)
{
    HostFixture host;
    // Four Chinese characters of two bytes and two letters of one: 10 bytes in either encoding.
    const std::string gb = InCodePage(u8"银行保函A1", 936);
    const std::string big5 = LdbGB2Big5(gb);
    EXPECT_EQ(big5, InCodePage(u8"銀行保函A1", 950));
    EXPECT_EQ(big5.size(), gb.size());
    EXPECT_EQ(LdbBig52GB(big5), gb);
    EXPECT_EQ(LdbGB2Big5(""), "");
}

TEST(LanguageLibrary, KeepsTheLengthWhenACharacterHasNoBig5Form)
{
    HostFixture host;
    // Kana exist in GB, not in Big5: the full-width question mark takes their place.
    EXPECT_EQ(LdbGB2Big5(InCodePage(u8"银ぁ行", 936)), InCodePage(u8"銀？行", 950));
}

TEST(LanguageLibrary, ReportsALanguageWithoutCharacterSet)
{
    HostFixture host;
    host.SetLanguage(4);
    EXPECT_EQ(CaughtText([] { LdbGetCurrentCharset(); }), "Get current charset failed.");
    // The same fixture answers again here, so the failure above came from language 4 and not from
    // a lost library.
    host.SetLanguage(3);
    EXPECT_EQ(LdbGetCurrentCharset(), 1252);
}

TEST(LanguageLibrary, GivesAFormsControlStringsBySectionInOrder)
{
    zq::test::LanguageData data;
    // The two strings of btnQuery are separated by one of lblName, so the test sees whether
    // records are gathered by control. The string of TOtherForm must not turn up at all.
    data.AddControlString("TTestForm", "btnQuery", "Caption", u8"Query", u8"查询", u8"查詢")
        .AddControlString("TTestForm", "lblName", "Caption", u8"Name", u8"名称", u8"名稱")
        .AddControlString("TTestForm", "btnQuery", "Hint", u8"Find", u8"按条件查询", u8"按條件查詢")
        .AddControlString("TOtherForm", "btnOther", "Caption", u8"Other", u8"其他", u8"其他");
    HostFixture host;
    host.SetLanguageData(data);
    host.SetLanguage(2);
    QJIniPlus strings = LdbGetModuleVCLString("TTestForm");
    EXPECT_EQ(QJIniPlus::GetSectionNames(strings), (QJStringVector{"btnQuery", "lblName"}));
    QJPropertyVector query = strings.GetSectionCopy("btnQuery");
    ASSERT_EQ(query.size(), 2u);
    EXPECT_EQ(query[0].GetValue("property"), "Caption");
    EXPECT_EQ(query[0].GetValue("content"), InCodePage(u8"查詢", 950));
    EXPECT_EQ(query[1].GetValue("property"), "Hint");
    EXPECT_EQ(query[1].GetValue("control"), "btnQuery");
    EXPECT_TRUE(LdbGetModuleVCLString("TNoStrings").empty());
}

TEST(LanguageLibrary, CopiesAPictureOnlyWhenItFits)
{
    HostFixture host;
    std::vector<char> destination(64);
    int32_t size = 0;
    ASSERT_EQ(LdbGetImage("DEFAULT", 936, 1, destination, size), 0);
    // size receives the number of bytes copied, so only that part of the larger destination is
    // compared.
    EXPECT_EQ(std::string(destination.data(), static_cast<size_t>(size)), zq::test::IconFile(16));
    EXPECT_NE(LdbGetImage("NOSUCH", 936, 1, destination, size), 0);
    // Four bytes can't hold the picture. It is refused with a code of its own and not cut to the
    // buffer.
    std::vector<char> small(4);
    EXPECT_EQ(LdbGetImage("DEFAULT", 936, 2, small, size), kLdbImageTooLarge);
}

TEST(LanguageLibrary, LoadsAMenuIconIntoItsGraphic)
{
    zq::test::LanguageData data;
    data.AddImage("HUGE", 1, "huge.ico").AddImage("BROKEN", 1, "broken.ico");
    HostFixture host;
    host.SetLanguageData(data);
    std::string huge = zq::test::IconFile(16);
    // One byte more than 1024 * 1024, with a valid icon at the start, so only the size can be the
    // reason for the refusal.
    huge.resize(1024 * 1024 + 1, '\0');
    // The language data names the files, but they can be written only now, because the folder is
    // known once the fixture exists.
    std::ofstream(host.InstallPath() + "Bin/ldb/images/huge.ico", std::ios::binary) << huge;
    std::ofstream(host.InstallPath() + "Bin/ldb/images/broken.ico", std::ios::binary) << "not an icon";

    TIcon icon;
    ASSERT_EQ(LoadLdbMenuIcon("DEFAULT", 2, &icon), 0);
    EXPECT_EQ(icon.Width(), 32);
    TIcon untouched;
    EXPECT_NE(LoadLdbMenuIcon("NOSUCH", 1, &untouched), 0);
    EXPECT_EQ(LoadLdbMenuIcon("HUGE", 1, &untouched), kLdbImageTooLarge);
    // Checked before the broken file is tried. The two refusals return a code and leave the
    // graphic empty, whereas data that is found but is no icon makes the call throw.
    EXPECT_TRUE(untouched.Empty());
    EXPECT_THROW(LoadLdbMenuIcon("BROKEN", 1, &untouched), EInvalidGraphic);
}

}  // namespace
