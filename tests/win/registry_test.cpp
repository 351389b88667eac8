/*
 * These tests drive the registry calls against a store kept in a file, with a new TempRegistry for
 * each test. Keys are created or opened through the API, values are written and read back, and
 * both the status codes and the reported sizes are checked. Sizes matter throughout: a text is
 * stored with its closing zero, and length arguments go in as capacity and come out as the length
 * used or needed, so they are set again before each call. One test bypasses the API and writes the
 * file itself to see how a damaged store is treated.
 */
#include "platform/win/registry.h"
#include "platform/win/settings.h"
#include "tempregistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Creates the registry before each test body and removes it after, so no test sees keys made by
// another. Handles from Create belong to the caller, who closes them.
class Registry : public testing::Test {
protected:
    HKEY Create(const char* path)
    {
        HKEY key = 0;
        EXPECT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, path, &key), ERROR_SUCCESS);
        return key;
    }
    // The size counts the closing zero, so "1" is stored as 2 bytes.
    static LONG SetText(HKEY key, const char* name, const std::string& text)
    {
        return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>(text.size() + 1));
    }
    // Returns the bytes by their reported size, so the stored zero is part of the result. When a
    // failure is expected the result is empty, whatever size came back. Values over 256 bytes do
    // not fit.
    static std::string Query(HKEY key, const char* name, LONG expected = ERROR_SUCCESS)
    {
        BYTE data[256] = {};
        DWORD size = sizeof data;
        DWORD type = 0;
        EXPECT_EQ(RegQueryValueExA(key, name, nullptr, &type, data, &size), expected);
        return std::string(reinterpret_cast<char*>(data), expected == ERROR_SUCCESS ? size : 0);
    }

    TempRegistry registry_;
    // Refers into registry_, so it has to be declared after it.
    const fs::path& folder_ = registry_.Folder();
};

TEST_F(Registry, ValuesSurviveInTheFileAndNamesIgnoreCase)
{
    HKEY key = Create("SOFTWARE\\Talvik\\Counter\\Application");
    ASSERT_EQ(SetText(key, "InstallPath", "/opt/zq/"), ERROR_SUCCESS);
    ASSERT_EQ(SetText(key, "", "default"), ERROR_SUCCESS);
    ASSERT_EQ(SetText(key, "Odd name=[x]%", "a b\r\n\xB0\xA1"), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    ASSERT_TRUE(fs::exists(zq::RegistryFile()));
    EXPECT_FALSE(fs::exists(zq::RegistryFile() + ".tmp"));

    HKEY again = 0;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\TALVIK\\counter\\application", 0, KEY_READ, &again),
              ERROR_SUCCESS);
    // The explicit length keeps the closing zero in the expected text: 8 characters plus 1 make 9.
    // A plain literal would stop at the zero and compare unequal.
    EXPECT_EQ(Query(again, "installpath"), std::string("/opt/zq/\0", 9));
    EXPECT_EQ(Query(again, nullptr), std::string("default\0", 8));
    EXPECT_EQ(Query(again, "Odd name=[x]%"), std::string("a b\r\n\xB0\xA1\0", 8));
    Query(again, "Missing", ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(again), ERROR_SUCCESS);
    // A handle is valid for one close only; the second close must report it instead of succeeding
    // quietly.
    EXPECT_EQ(RegCloseKey(again), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, OpeningNeedsAnExistingKeyAndCreatingMakesTheWholePath)
{
    HKEY key = 0;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nobody", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, 0u);
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "A\\B\\C", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(key);
    // Only A\B\C was asked for, so finding A\B shows that the parents were made on the way. C is
    // then opened relative to this handle, not to a root.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "A\\B", 0, KEY_READ, &key), ERROR_SUCCESS);
    HKEY child = 0;
    EXPECT_EQ(RegOpenKeyExA(key, "C", 0, KEY_READ, &child), ERROR_SUCCESS);
    RegCloseKey(child);
    RegCloseKey(key);
    // The same path in lower case must find the existing key, which the disposition tells apart
    // from a new one.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "a\\b\\c", 0, nullptr, 0, KEY_READ, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);
    // Roots are kept apart.
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "A", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, AKeyOpenedForReadingCannotBeWritten)
{
    // The key is created and closed first because opening does not create it; the handle under
    // test then carries KEY_READ alone.
    RegCloseKey(Create("SOFTWARE\\ReadOnly"));
    HKEY key = 0;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\ReadOnly", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(SetText(key, "x", "y"), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
}

TEST_F(Registry, EnumerationGoesInOrderAndKeepsTheBufferLimits)
{
    HKEY key = Create("SOFTWARE\\Enum");
    // These two lengths sit on either side of the limit of a 256 byte name buffer: 255 characters
    // and a zero fit exactly, 256 do not.
    const std::string name255(255, 'n');
    const std::string name256(256, 'm');
    ASSERT_EQ(SetText(key, "first", "1"), ERROR_SUCCESS);
    ASSERT_EQ(SetText(key, name255.c_str(), "2"), ERROR_SUCCESS);
    ASSERT_EQ(SetText(key, name256.c_str(), "3"), ERROR_SUCCESS);
    ASSERT_EQ(SetText(key, "FIRST", "again"), ERROR_SUCCESS);  // replaces, keeps its place

    char name[256];
    DWORD length = sizeof name;
    DWORD type = 0;
    BYTE data[4];
    DWORD size = sizeof data;
    // The 4 byte buffer is too small for the data on purpose. The name alone can still be had by
    // passing null for data and size, as the next call does.
    ASSERT_EQ(RegEnumValueA(key, 0, name, &length, nullptr, &type, data, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 6u);  // "again" and its zero
    length = sizeof name;
    ASSERT_EQ(RegEnumValueA(key, 0, name, &length, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(std::string(name, length), "first");
    EXPECT_EQ(type, REG_SZ);
    length = sizeof name;
    ASSERT_EQ(RegEnumValueA(key, 1, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(length, 255u);
    length = sizeof name;
    EXPECT_EQ(RegEnumValueA(key, 2, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    length = sizeof name;
    // Index 3 is past the end: four writes left three values, since "FIRST" went into the place of
    // "first".
    EXPECT_EQ(RegEnumValueA(key, 3, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    RegCloseKey(key);
}

TEST_F(Registry, QueryReportsTheSizeAValueNeeds)
{
    HKEY key = Create("SOFTWARE\\Sizes");
    const std::string big(299, 'x');
    ASSERT_EQ(SetText(key, "big", big), ERROR_SUCCESS);
    const DWORD one = 1;
    ASSERT_EQ(RegSetValueExA(key, "number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_SUCCESS);
    BYTE data[256];
    DWORD size = sizeof data;
    // 299 characters and the zero need 300 bytes, more than the 256 offered; size must then report
    // 300 even though the call fails.
    EXPECT_EQ(RegQueryValueExA(key, "big", nullptr, nullptr, data, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 300u);
    size = 0;
    // A null buffer asks for the size only, so this succeeds where the call with a short buffer
    // did not.
    EXPECT_EQ(RegQueryValueExA(key, "big", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 300u);
    DWORD type = 0;
    size = sizeof data;
    ASSERT_EQ(RegQueryValueExA(key, "number", nullptr, &type, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), std::string("\x01\0\0\0", 4));
    RegCloseKey(key);
}

TEST_F(Registry, ADamagedStoreIsReportedAndLeftAsItWas)
{
    // TempRegistry removes the folder but does not create it, and a file stream cannot make
    // folders, so it is made here.
    fs::create_directories(folder_);
    const std::string damaged = "# registry 1\n1 orphan=value\n";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // registry is opened.
    std::ofstream(zq::RegistryFile()) << damaged;
    HKEY key = 0;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &key), ERROR_BADDB);
    EXPECT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE", &key), ERROR_BADDB);
    std::ifstream in(zq::RegistryFile());
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, damaged);
}

}  // namespace
