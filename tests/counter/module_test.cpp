#include "module/zqmodule.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/library.h"
#include "support/hostfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using zq::test::HostFixture;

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
    // The module's own functions stay inside it.
    EXPECT_EQ(GetProcAddress(module, "_ZN2zq20ReleaseModuleObjectsEv"), nullptr);
    EXPECT_EQ(GetProcAddress(module, "_Z16BindHostCommandsm"), nullptr);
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

}  // namespace
