#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "cases.h"
#include "exported/smallfunctions.h"
#include "support/notafile.h"

namespace {

namespace fs = std::filesystem;
using zq::test::TNotAFile;

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "zqexported-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string operator/(std::string_view name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

TEST(CheckSum, PairsHoldEachByteOfTheSum)
{
    struct Row {
        std::string text;
        std::string sum;
        Where where = {};
    };
    const Row rows[] = {
        {"", "0 0 0 0 "},
        {"abc", "0 0 0!&0"},
        {"A", "0 0 0 A0"},
        {std::string(1, '\x20'), "0 0 0 0@"},
        {std::string(1, '\x21'), "0 0 0 !0"},
        {std::string(1, '\xff'), std::string("0 0 0 ") + "\xff" + "0"},
    };
    for (const Row& r : rows) {
        ZQ_ROW_TRACE(r, r.text);
        EXPECT_EQ(CheckSum(r.text), r.sum);
    }
}

TEST(CheckSum, LongTextsWrapAround)
{
    // 16843010 bytes of 0xFF sum to 2^32 + 254: only 254 is left in 32 bits.
    const std::string text(16843010u, '\xff');
    EXPECT_EQ(CheckSum(text), std::string("0 0 0 \xfe") + "0");
}

TEST(String2BCD, WritesUpperCaseHex)
{
    EXPECT_EQ(String2BCD("abc"), "616263");
    EXPECT_EQ(String2BCD(std::string("\x0a\xff", 2)), "0AFF");
    EXPECT_EQ(String2BCD(std::string("\0", 1)), "00");
    EXPECT_EQ(String2BCD(""), "");
}

TEST(Files, WholeFilesRoundTripByteForByte)
{
    TempFolder dir;
    const std::string path = dir / "data.bin";
    const std::string content("a\0b\r\nc\xff", 7);
    ASSERT_TRUE(WriteToFile(path, content, "wb"));
    std::string read = "old";
    ASSERT_TRUE(ReadFromFile(path, read, "rb"));
    EXPECT_EQ(read, content);

    ASSERT_TRUE(WriteToFile(path, "xy", "ab"));
    ASSERT_TRUE(ReadFromFile(path, read, "rb"));
    EXPECT_EQ(read, content + "xy");

    ASSERT_TRUE(WriteToFile(path, "", "wb"));
    read = "old";
    ASSERT_TRUE(ReadFromFile(path, read, "rb"));
    EXPECT_EQ(read, "");
}

TEST(Files, FailuresLeaveTheCallersTextAlone)
{
    TempFolder dir;
    std::string read = "kept";
    EXPECT_FALSE(ReadFromFile(dir / "missing", read, "rb"));
    EXPECT_EQ(read, "kept");
    EXPECT_FALSE(WriteToFile(dir / "no/such/folder/file", "x", "wb"));
    EXPECT_FALSE(ReadFromFile(dir / "", read, "rb"));
    EXPECT_EQ(read, "kept");
}

TEST(Files, AFolderAPipeOrADeviceIsNoFileToRead)
{
    TempFolder dir;
    const std::string path = dir / "thing";
    for (const auto kind : {TNotAFile::Folder, TNotAFile::Pipe, TNotAFile::Device}) {
        SCOPED_TRACE(static_cast<int>(kind));
        zq::test::MakeNotAFile(path, kind);
        std::string read = "kept";
        bool took = true;
        EXPECT_FALSE(zq::test::WaitedForAWriter(path, [&] { took = ReadFromFile(path, read, "rb"); }));
        EXPECT_FALSE(took);
        EXPECT_EQ(read, "kept");
    }
}

TEST(Files, AReadingModeIsTheOnlyOneReadFromFileTakes)
{
    TempFolder dir;
    const std::string path = dir / "data.bin";
    ASSERT_TRUE(WriteToFile(path, "content", "wb"));
    for (const char* mode : {"w", "wb", "w+", "a", "ab", "a+", "r+", "rb+", "x", ""}) {
        SCOPED_TRACE(mode);
        std::string read = "kept";
        EXPECT_FALSE(ReadFromFile(path, read, mode));
        EXPECT_EQ(read, "kept");
        EXPECT_FALSE(ReadFromFile(dir / "created", read, mode));
    }
    std::string read;
    ASSERT_TRUE(ReadFromFile(path, read, "r"));
    EXPECT_EQ(read, "content");
    EXPECT_FALSE(fs::exists(dir / "created"));
}

TEST(IsSimplePasswd, RunsAndRepeatsAreTooSimple)
{
    struct Row {
        std::string password;
        bool simple;
        Where where = {};
    };
    const Row rows[] = {
        {"", true},        {"x", true},     {"aaaa", true},   {"0123", true},
        {"9876", true},    {"89:", true},   {"abcdef", true}, {"dcba", true},
        {"1357", false},   {"1224", false}, {"12321", false}, {"a1b2", false},
        {std::string("\x7f\x80", 2), false},
        {std::string("\xff\x00\x01", 3), true},
    };
    for (const Row& r : rows) {
        ZQ_ROW_TRACE(r, r.password);
        EXPECT_EQ(IsSimplePasswd(r.password), r.simple);
    }
}

TEST(Random, ValuesStayInsideTheirRanges)
{
    for (int i = 0; i < 200; ++i) {
        const int32_t ten = MakeRandomInt(0);
        EXPECT_GE(ten, 0);
        EXPECT_LE(ten, 9);
        EXPECT_EQ(MakeRandomInt(1), 0);
        const int32_t negative = MakeRandomInt(-3);
        EXPECT_GE(negative, 0);
        EXPECT_LE(negative, 2);
    }
    EXPECT_GE(MakeRandomInt(INT32_MIN), 0);
}

TEST(Random, TextsHaveTheirLengthAndAlphabet)
{
    EXPECT_EQ(MakeRandom(0), "");
    EXPECT_EQ(MakeRandom(-1), "");
    EXPECT_EQ(MakeRandom(64).size(), 64u);
    EXPECT_EQ(MakeRandomKey(0, true), "");
    const std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
    std::set<char> seen;
    for (int i = 0; i < 100; ++i)
        for (char c : MakeRandomKey(65, i % 2 == 0)) {
            EXPECT_NE(alphabet.find(c), std::string_view::npos);
            seen.insert(c);
        }
    // 6500 draws leave out none of the 65 characters, the "=" included.
    EXPECT_EQ(seen.size(), 65u);
}

TEST(Random, NoTextIsLongerThanAKeyOf64KiB)
{
    EXPECT_EQ(MakeRandomKey(64 * 1024, false).size(), 64u * 1024u);
    EXPECT_EQ(MakeRandom(64 * 1024).size(), 64u * 1024u);
    for (const int32_t n : {64 * 1024 + 1, INT32_MAX}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(MakeRandomKey(n, false), "");
        EXPECT_EQ(MakeRandom(n), "");
    }
}

TEST(Random, CallsInOneTickDiffer)
{
    EXPECT_NE(MakeRandomKey(16, true), MakeRandomKey(16, true));
}

TEST(Random, TheProcessGeneratorIsLeftAlone)
{
    std::srand(42);
    const int first = std::rand();
    std::srand(42);
    MakeRandomKey(8, false);
    MakeRandomInt(100);
    MakeRandom(8);
    EXPECT_EQ(std::rand(), first);
}

TEST(GetSuffix, TheTextAfterTheLastPointInUpperCase)
{
    EXPECT_EQ(GetSuffix("report.xls"), "XLS");
    EXPECT_EQ(GetSuffix("archive.tar.gz"), "GZ");
    EXPECT_EQ(GetSuffix("name."), "");
    EXPECT_EQ(GetSuffix("README"), "");
    EXPECT_EQ(GetSuffix("C:\\V1.2\\README"), "2\\README");
}

}  // namespace
