/*
 * Loads small shared objects and in-process modules through the Win32 library calls, and checks
 * the path translation they rely on. A procedure is asked for by name or by ordinal, and both have
 * to lead to the same function. Loads are counted, so each LoadLibraryA is matched by one
 * FreeLibrary, and a handle stops answering after the last of them. ScopedModule registers
 * functions of this program as a module for the length of a scope, which needs no library on disk.
 */
#include "platform/win/codepage.h"
#include "platform/win/files.h"
#include "platform/win/lasterror.h"
#include "platform/win/library.h"
#include "platform/win/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using IntFn = int (*)(int);
using VoidFn = int (*)();

// Takes the fixture folder from the environment and falls back to the current directory when
// ZQ_LIB is not set.
std::string LibFolder()
{
    const char* folder = std::getenv("ZQ_LIB");
    return folder ? folder : ".";
}

// Owns one load and gives it back at the end of the scope, also when an assertion leaves the test
// early. A failed load keeps the handle 0 and is not freed. One object stands for one load, so it
// must not be copied.
struct Loaded {
    explicit Loaded(const std::string& name) : handle(LoadLibraryA(name.c_str())) {}
    ~Loaded()
    {
        if (handle)
            FreeLibrary(handle);
    }
    HMODULE handle;
};

TEST(Library, SharedObjectAnswersByOrdinalThroughItsTable)
{
    Loaded first(LibFolder() + "/libwinfixture_first.so");
    ASSERT_NE(first.handle, 0u);
    // MAKEINTRESOURCEA carries a small number in the name pointer; GetProcAddress has to recognise
    // it as an ordinal and must not read it as a string.
    auto twice = reinterpret_cast<IntFn>(GetProcAddress(first.handle, MAKEINTRESOURCEA(1)));
    auto negate = reinterpret_cast<IntFn>(GetProcAddress(first.handle, MAKEINTRESOURCEA(2)));
    ASSERT_NE(twice, nullptr);
    ASSERT_NE(negate, nullptr);
    EXPECT_EQ(twice(21), 42);
    EXPECT_EQ(negate(5), -5);
    EXPECT_EQ(reinterpret_cast<IntFn>(GetProcAddress(first.handle, "Twice")), twice);
}

TEST(Library, MissingProceduresGiveNullAndProcNotFound)
{
    Loaded first(LibFolder() + "/libwinfixture_first.so");
    Loaded second(LibFolder() + "/libwinfixture_second.so");
    ASSERT_NE(first.handle, 0u);
    ASSERT_NE(second.handle, 0u);
    // Each row fails at a different step but has to end in the same error. DependencyOnly matters
    // because a plain dlsym on a handle also searches the libraries it depends on.
    struct Case {
        HMODULE module;
        LPCSTR name;
        const char* why;
    } cases[] = {
        {first.handle, MAKEINTRESOURCEA(22), "an ordinal the table lacks"},
        {first.handle, MAKEINTRESOURCEA(3), "an ordinal naming a symbol the library lacks"},
        {first.handle, "NoSuchProc", "a name the library lacks"},
        {first.handle, "DependencyOnly", "a name only a dependency defines"},
        {second.handle, MAKEINTRESOURCEA(1), "a library without an ordinal table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Reset for each row, so that the error of the row before cannot pass for this one's.
        SetLastError(0);
        EXPECT_EQ(GetProcAddress(c.module, c.name), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    }
}

TEST(Library, SameNameIsLookedUpInItsOwnLibraryOnly)
{
    Loaded first(LibFolder() + "/libwinfixture_first.so");
    Loaded second(LibFolder() + "/libwinfixture_second.so");
    auto one = reinterpret_cast<VoidFn>(GetProcAddress(first.handle, "CallFunc"));
    auto two = reinterpret_cast<VoidFn>(GetProcAddress(second.handle, "CallFunc"));
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // Both libraries define CallFunc and return their own number. A lookup across all loaded
    // symbols would give the same function for both.
    EXPECT_EQ(one(), 1);
    EXPECT_EQ(two(), 2);
    EXPECT_EQ(reinterpret_cast<VoidFn>(GetProcAddress(first.handle, MAKEINTRESOURCEA(13))), one);
}

TEST(Library, BareNameIsFoundInTheLibraryFolderSetting)
{
    // The setting has to be in place before the load below, since a bare name carries no folder of
    // its own.
    zq::ScopedSetting folder(std::string(zq::kLibrarySetting), LibFolder());
    Loaded second("libwinfixture_second.so");
    EXPECT_NE(second.handle, 0u);
}

TEST(Library, LoadFailuresAndUnknownHandles)
{
    SetLastError(0);
    EXPECT_EQ(LoadLibraryA((LibFolder() + "/libnothing_here.so").c_str()), 0u);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    EXPECT_EQ(LoadLibraryA(nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    // An invented handle is refused with an error and is not followed as a pointer.
    EXPECT_EQ(GetProcAddress(0x12345, "CallFunc"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(FreeLibrary(0x12345), FALSE);
}

TEST(Library, EveryLoadNeedsItsOwnFree)
{
    const std::string path = LibFolder() + "/libwinfixture_second.so";
    HMODULE a = LoadLibraryA(path.c_str());
    HMODULE b = LoadLibraryA(path.c_str());
    ASSERT_NE(a, 0u);
    // A second load of the same file returns the same handle and only raises its count, so the
    // first free below leaves the library usable.
    EXPECT_EQ(a, b);
    EXPECT_EQ(FreeLibrary(a), TRUE);
    EXPECT_NE(GetProcAddress(b, "CallFunc"), nullptr);
    EXPECT_EQ(FreeLibrary(b), TRUE);
    EXPECT_EQ(GetProcAddress(b, "CallFunc"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

int Seven()
{
    return 7;
}

int Eight()
{
    return 8;
}

TEST(Library, InProcessModuleAnswersByOrdinalAndByName)
{
    // Init is reached by ordinal 13 and by name, ByNameOnly by name, and the last entry by ordinal
    // 22. Seven and Eight return different numbers, so the result shows which function was found.
    zq::ScopedModule module("test-commands", {zq::Proc(13, "Init", &Seven), zq::Proc(0, "ByNameOnly", &Eight),
                                              zq::Proc(22, "", &Eight)});
    const HMODULE h = module.Handle();
    EXPECT_EQ(reinterpret_cast<VoidFn>(GetProcAddress(h, MAKEINTRESOURCEA(13)))(), 7);
    EXPECT_EQ(reinterpret_cast<VoidFn>(GetProcAddress(h, "Init"))(), 7);
    EXPECT_EQ(reinterpret_cast<VoidFn>(GetProcAddress(h, "ByNameOnly"))(), 8);
    EXPECT_EQ(reinterpret_cast<VoidFn>(GetProcAddress(h, MAKEINTRESOURCEA(22)))(), 8);
    EXPECT_EQ(GetProcAddress(h, MAKEINTRESOURCEA(21)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_EQ(GetProcAddress(h, "init"), nullptr);  // names are exact
}

TEST(Library, InProcessModuleIsFoundByItsPathAndStopsWhenUnregistered)
{
    HMODULE h = 0;
    {
        zq::ScopedModule module("/opt/zq/Bin\\ldb.dll", {zq::Proc(0, "GetString", &Seven)});
        h = module.Handle();
        EXPECT_EQ(LoadLibraryA("/opt/zq/Bin\\ldb.dll"), h);
        // The module was registered under its Windows path, and the translated native path finds
        // it too.
        EXPECT_EQ(LoadLibraryA("/opt/zq/Bin/libzqldb.so"), h);
        // These two calls pay back the two loads above. The module still answers, because its
        // registration lasts until the ScopedModule ends.
        EXPECT_EQ(FreeLibrary(h), TRUE);
        EXPECT_EQ(FreeLibrary(h), TRUE);
        EXPECT_NE(GetProcAddress(h, "GetString"), nullptr);
    }
    // The scope is over, so the old handle is unknown and the error names the handle, not the
    // procedure.
    EXPECT_EQ(GetProcAddress(h, "GetString"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(Paths, WindowsSeparatorsBecomeSlashes)
{
    EXPECT_EQ(zq::NativePath("/opt/zq/SysProp\\DISTRICT.INI"), "/opt/zq/SysProp/DISTRICT.INI");
    EXPECT_EQ(zq::NativePath("Plugin\\"), "Plugin/");
    EXPECT_EQ(zq::NativePath("/already/native"), "/already/native");
}

TEST(Paths, ADoubleByteCharacterEndingInABackslashByteStaysWhole)
{
    // Big5 "許" is B3 5C: its trail byte is the Windows separator's.
    zq::ScopedSetting big5(std::string(zq::kCodePageSetting), "950");
    // Under 950 the byte B3 leads a pair, so the 5C after it is skipped as its trail, and only the
    // separators around the character turn into slashes.
    EXPECT_EQ(zq::NativePath("\\opt\\\xb3\x5c\\SysProp"), "/opt/\xb3\x5c/SysProp");
    // A leading backslash counts as a root, just as a slash does.
    EXPECT_TRUE(zq::IsAbsoluteNativePath("\\opt\\zq\\"));
    EXPECT_FALSE(zq::IsAbsoluteNativePath("zq\\SysProp\\"));
    EXPECT_FALSE(zq::IsAbsoluteNativePath(""));
}

TEST(Library, WindowsPathsMapToTheStandIns)
{
    struct Case {
        const char* windows;
        const char* native;
    } cases[] = {
        {"/opt/zq/Bin\\ldb.dll", "/opt/zq/Bin/libzqldb.so"},
        {"/opt/zq\\Bin\\LDB.DLL", "/opt/zq/Bin/libzqldb.so"},
        {"QJCrypt.dll", "libzqcrypt.so"},
        {"Plugin\\ZQAssure.dll", "Plugin/libZQAssure.so"},
        {"/opt/zq/other.dll", "/opt/zq/other.dll"},
        {"libplain.so", "libplain.so"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windows);
        EXPECT_EQ(zq::NativeLibraryPath(c.windows), c.native);
    }
}

}  // namespace
