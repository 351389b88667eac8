#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "controls/shell/tqjstartmenu.h"
#include "host/sc.h"
#include "module/zqmodule.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tscreen.h"
#include "support/hostfixture.h"

namespace fs = std::filesystem;

namespace {

// The module's commands: its menu text's entry names, command 1 first.
const char* const kEntries[] = {"Menu0001", "Menu0002", "Menu0003", "Menu0004", "Menu0005", "Menu0006", "FA000002",
                                "FA000003", "FA000004", "FA000005", "FA000006", "FA000007", "FA000008", "FA000009",
                                "FA000010"};

QJProperty Record(std::initializer_list<std::pair<const char*, std::string>> pairs)
{
    QJProperty record;
    for (const auto& [key, value] : pairs)
        record.SetValue(key, value);
    return record;
}

// A plug-in folder inside the build tree whose library is the built module itself: a second
// link to the same file, so the host and the plug-in are one loaded library.
class PluginRoot {
public:
    PluginRoot()
    {
        const std::string lib = std::getenv("ZQ_LIB") ? std::getenv("ZQ_LIB") : ".";
        std::string pattern = lib + "/../shellmodule.XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder in the build tree");
        root_ = pattern;
        fs::create_directory(root_ + "/Plugin");
        ::chmod((root_ + "/Plugin").c_str(), 0700);
        const std::string module = lib + "/libZQAssure.so";
        if (::link(module.c_str(), (root_ + "/Plugin/libZQAssure.so").c_str()) != 0)
            throw std::runtime_error("cannot link the module into the plug-in folder: " + std::to_string(errno));
        // The plug-in folder takes only files nobody else may change.
        struct stat info {};
        ::stat(module.c_str(), &info);
        ::chmod(module.c_str(), info.st_mode & ~static_cast<mode_t>(S_IWGRP | S_IWOTH));
    }
    ~PluginRoot()
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const std::string& Path() const { return root_; }

private:
    std::string root_;
};

struct FreeComponent {
    void operator()(TComponent* c) const { delete c; }
};

}  // namespace

TEST(ModuleAsPlugin, ItsFifteenCommandsBindFromItsMenuTextAndAClickOpensTheirWindows)
{
    zq::test::HostFixture host;
    PluginRoot root;
    host.SetSetting("LocalFile.RootDir", root.Path());
    host.SetSetting("LoginInfo.UserType", "A");
    const HMODULE commands = host.Library("QJCmdLib.dll");
    // The shell's control library is the module: it starts before its start menu is used.
    ASSERT_EQ(InitModule(commands), 0);

    QJIniPlus table;
    table.SetProperty("MENU", Record({{"MnuMnuSub", "MENU"}, {"MnuMnuFat", "MENU"}}), ~0u);
    table.SetProperty("MENU", Record({{"MnuMnuSub", "Menu58"}, {"MnuMnuFat", "MENU"}, {"MnuMnuDsp", "Guarantees"}}), ~0u);
    for (const char* entry : kEntries) {
        table.SetProperty("MENU", Record({{"MnuMnuSub", entry}, {"MnuMnuFat", "Menu58"}, {"MnuMnuDsp", entry},
                                          {"MnuMnuDll", "ZQAssure.dll"}}), ~0u);
        table.SetProperty("AUCBITPOS", Record({{"AucMnuTyp", "A"}, {"AucMnuSub", entry}, {"AucBitPos", "0"}}), ~0u);
    }
    std::unique_ptr<TQJStartMenu, FreeComponent> menu(Create<TQJStartMenu>(nullptr));
    menu->SetMenuIni(table);
    menu->LoadMenuA();
    menu->ShowMenu("");
    menu->LoadDll(reinterpret_cast<void*>(commands), nullptr);

    ASSERT_EQ(menu->Modules().size(), 1u);
    EXPECT_EQ(menu->Modules()[0].FileName, "ZQAssure.dll");
    EXPECT_EQ(GetHostObject("Application.ZQAssure.dll"), menu->Modules()[0].Module);
    EXPECT_TRUE(host.Boxes().Boxes().empty()) << "the module started again without a complaint";
    int opened = 0;
    for (int command = 1; command <= 15; ++command) {
        const char* entry = kEntries[command - 1];
        SCOPED_TRACE(entry);
        TMenuItem* item = menu->GetMenuItemByName(entry, true);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(menu->ModuleOf(item), menu->Modules()[0].Module);
        const std::string parameters = menu->ParameterOf(item);
        EXPECT_NE(parameters.find("COMMAND=" + std::to_string(command) + " ;"), std::string::npos) << parameters;
        EXPECT_NE(parameters.find("NAME=" + std::string(entry)), std::string::npos) << parameters;
        // A click opens the command's window where the module has one, and the window tells the
        // host's main window that it is shown.
        const int formsBefore = Screen->FormCount();
        host.MainWindow().Clear();
        item->Click();
        if (Screen->FormCount() > formsBefore) {
            ++opened;
            bool shown = false;
            for (const MSG& message : host.MainWindow().Received())
                shown = shown || message.message == WM_USER + 201;
            EXPECT_TRUE(shown);
            for (int i = Screen->FormCount() - 1; i >= formsBefore; --i)
                delete Screen->Forms(i);
        }
    }
    // The commands whose windows the module has (13 and 14 at least) opened them.
    EXPECT_GE(opened, 2);
    // Line 4's " ; NABLED" is no pair: the record of command 2 has none.
    EXPECT_EQ(menu->ParameterOf(menu->GetMenuItemByName("Menu0002", true)), "COMMAND=2 ;MENU=/保函异常处理 ;NAME=Menu0002");
    EXPECT_EQ(menu->ParameterOf(menu->GetMenuItemByName("Menu0001", true)),
              "COMMAND=1 ;MENU=/保函新增管理[&C] ;NAME=Menu0001 ;STATUS=ENABLED");
}
