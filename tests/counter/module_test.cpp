#include "forms/controlscommon.h"
#include "forms/controlstrings.h"
#include "module/zqmodule.h"
#include "platform/rtl/tclassinfo.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/library.h"
#include "support/hostfixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zq::test::HostFixture;

// The module's defined dynamic symbols, demangled, with "std::string" for the string type's long
// name; a unique symbol is marked as such.
std::set<std::string> ExportedSymbols(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string file(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(file.data(), static_cast<std::streamsize>(file.size()));
    std::set<std::string> names;
    if (file.size() < sizeof(Elf64_Ehdr))
        return names;
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(file.data());
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(file.data() + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNSYM)
            continue;
        const char* strings = file.data() + sections[sections[i].sh_link].sh_offset;
        const auto* symbols = reinterpret_cast<const Elf64_Sym*>(file.data() + sections[i].sh_offset);
        for (size_t k = 0; k < sections[i].sh_size / sizeof(Elf64_Sym); ++k) {
            const Elf64_Sym& sym = symbols[k];
            const int type = ELF64_ST_TYPE(sym.st_info);
            if (sym.st_shndx == SHN_UNDEF || type == STT_NOTYPE || ELF64_ST_BIND(sym.st_info) == STB_LOCAL)
                continue;
            const char* mangled = strings + sym.st_name;
            if (std::string_view(mangled).starts_with("__odr_asan"))
                continue;  // the sanitizer's own marks of the globals
            int status = 0;
            char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
            std::string name = status == 0 ? plain : mangled;
            std::free(plain);
            const std::string longName = "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
            for (size_t at; (at = name.find(longName)) != std::string::npos;)
                name.replace(at, longName.size(), "std::string");
            if (ELF64_ST_BIND(sym.st_info) == STB_GNU_UNIQUE)
                name += " [unique]";
            names.insert(name);
        }
    }
    return names;
}

std::set<std::string> AllowedExports()
{
    const char* fixtures = std::getenv("ZQ_FIXTURES");
    std::ifstream in(std::string(fixtures ? fixtures : "") + "/module/exports.txt");
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            names.insert(line);
    return names;
}

const char* const kEntryPoints[] = {"InitModule", "CallFunc", "FreeBuffer", "GetConfig", "SetAppHandle"};

// The module as a host loads it: the built library, through the platform's loader.
class ModuleLibrary : public testing::Test {
protected:
    ModuleLibrary() : module(LoadLibraryA("ZQAssure.dll")) {}
    ~ModuleLibrary() override
    {
        if (module)
            FreeLibrary(module);
    }
    template <class Fn>
    Fn Entry(const char* name) const
    {
        return reinterpret_cast<Fn>(GetProcAddress(module, name));
    }

    HMODULE module;
};

TEST_F(ModuleLibrary, ExportsItsFiveEntryPointsByNameAndByOrdinal)
{
    ASSERT_NE(module, 0u);
    for (uintptr_t ordinal = 1; ordinal <= 5; ++ordinal) {
        const char* name = kEntryPoints[ordinal - 1];
        SCOPED_TRACE(name);
        FARPROC byName = GetProcAddress(module, name);
        EXPECT_NE(byName, nullptr);
        EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(ordinal)), byName);
    }
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(6)), nullptr);
}

// What the module shows the host is exactly what its documents export; a symbol the C++ library
// instantiates would also keep the module loaded after FreeLibrary if it were unique.
TEST_F(ModuleLibrary, ExportsExactlyTheAllowedSymbols)
{
    ASSERT_NE(module, 0u);
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(GetProcAddress(module, "InitModule")), &info), 0);
    const std::set<std::string> exported = ExportedSymbols(info.dli_fname);
    const std::set<std::string> allowed = AllowedExports();
    ASSERT_FALSE(allowed.empty());
    std::vector<std::string> unexpected;
    std::vector<std::string> missing;
    std::ranges::set_difference(exported, allowed, std::back_inserter(unexpected));
    std::ranges::set_difference(allowed, exported, std::back_inserter(missing));
    EXPECT_THAT(unexpected, testing::IsEmpty());
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(ModuleLibrary, GivesItsMenuThroughTheExports)
{
    ASSERT_NE(module, 0u);
    char* menu = nullptr;
    Entry<zq::abi::GetConfigProc>("GetConfig")(&menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(std::strlen(menu), 1112u);
    EXPECT_EQ(std::string(menu, 15), "[ONLINE-MENU]\r\n");
    Entry<zq::abi::FreeBufferProc>("FreeBuffer")(menu);
}

// Every window's layout is checked where the module holds it, so a new window is covered by being
// linked in: its classes, names, properties, handlers and published fields.
TEST_F(ModuleLibrary, EveryFormResourceItEmbedsIsSound)
{
    ASSERT_NE(module, 0u);
    std::vector<std::string> classes;
    for (const zq::TFormResource* resource : zq::AllResources()) {
        SCOPED_TRACE(std::string(resource->Path()));
        classes.push_back(resource->ClassName());
        EXPECT_EQ(zq::VerifyResource(*resource), std::vector<std::string>{});
    }
    for (const char* framework : {"TBaseTemplateFrm", "TTemplateFrm"})
        EXPECT_NE(std::find(classes.begin(), classes.end(), framework), classes.end()) << framework;
}

// The framework finds the controls' classes by name: a class renamed without its names would be
// bound, texted and filled no more, and nothing else would say so.
TEST_F(ModuleLibrary, EveryClassNameTheFrameworkKeepsAsDataIsAClassOfTheModule)
{
    ASSERT_NE(module, 0u);
    std::vector<std::string_view> names = zq::forms::BoundClassNames();
    const std::vector<std::string_view> texted = ControlStringClassNames();
    names.insert(names.end(), texted.begin(), texted.end());
    std::vector<std::string> unknown;
    for (std::string_view name : names)
        if (zq::FindClass(name) == nullptr)
            unknown.emplace_back(name);
    // Rows of the texts' table for classes that no window here is made of, so that none exists.
    EXPECT_THAT(unknown, testing::UnorderedElementsAre("TActionList", "TAction", "TTabControl"));
    EXPECT_GT(names.size(), 40u);
}

TEST_F(ModuleLibrary, UnloadingAfterAStartRunsTheTeardown)
{
    ASSERT_NE(module, 0u);
    HostFixture host;
    ASSERT_EQ(Entry<zq::abi::InitModuleProc>("InitModule")(host.Library("QJCmdLib.dll")), 0);
    Entry<zq::abi::SetAppHandleProc>("SetAppHandle")(host.MainWindow().Handle());
    EXPECT_EQ(Application->Handle(), host.MainWindow().Handle());
    FreeLibrary(module);
    module = 0;
    EXPECT_EQ(Application->Handle(), 0u);
    EXPECT_TRUE(host.Boxes().Boxes().empty());
}

// At the exit of the process the static objects are destroyed before the module's teardown runs.
TEST(ModuleAtExit, AHostThatEndsWithoutFreeingTheModuleEndsCleanly)
{
    HostFixture host;
    EXPECT_EXIT(
        {
            HMODULE module = LoadLibraryA("ZQAssure.dll");
            auto start = reinterpret_cast<zq::abi::InitModuleProc>(GetProcAddress(module, "InitModule"));
            if (!start || start(host.Library("QJCmdLib.dll")) != 0)
                std::_Exit(2);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
