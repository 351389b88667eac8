/*
 * Tests the module through the functions its host calls: GetConfig for the menu text, InitModule
 * for the start, SetAppHandle for the main window and CallFunc for a menu command. The module
 * keeps its objects in globals, so Created reads those globals to show how far a start came, and
 * the fixtures tear them down after each test. ModuleStart supplies the host and its libraries
 * with the module not yet started. MenuCommands builds on it with a started module and a recording
 * window registered for each command.
 */
#include "module/zqmodule.h"

#include "config/sysproperty.h"
#include "core/texception.h"
#include "host/qjcrypt.h"
#include "host/sc.h"
#include "host/tdllwrapper.h"
#include "host/tfilemanage.h"
#include "host/tglobalvar.h"
#include "host/tqjcom.h"
#include "host/tqjprint.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tform.h"
#include "support/hostfixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace {

using zq::test::HostFixture;
using zq::test::InCodePage;

// The menu as the host reads it, written here in UTF-8 and converted by the code page, not by
// the compiler.
const char8_t* const kMenuLines[] = {
    u8"[ONLINE-MENU]",
    u8"MENU=保函管理[&E] ;NAME=Menu58 ;STATUS=ENABLED",
    u8"MENU=/保函新增管理[&C] ;NAME=Menu0001 ; COMMAND=1 ; STATUS=ENABLED",
    u8"MENU=/保函异常处理 ;NAME=Menu0002 ; COMMAND=2 ; NABLED",
    u8"MENU=/保函维护[&C] ;NAME=Menu0003 ; COMMAND=3 ; STATUS=ENABLED",
    u8"MENU=/保函查询[&C] ;NAME=Menu0004 ; COMMAND=4 ; STATUS=ENABLED",
    u8"MENU=/保函台账[&C] ;NAME=Menu0005 ; COMMAND=5 ; STATUS=ENABLED",
    u8"MENU=/保函维护复核[&C] ;NAME=Menu0006 ; COMMAND=6 ; STATUS=ENABLED",
    u8"MENU=/- ;COMMAND=NONE ;STATUS=ENABLED",
    u8"MENU=/信用证新增管理[&C] ;NAME=FA000002 ; COMMAND=7 ; STATUS=ENABLED",
    u8"MENU=/信用证维护[&C] ;NAME=FA000003 ; COMMAND=8 ; STATUS=ENABLED",
    u8"MENU=/信用证维护复核[&C] ;NAME=FA000004 ; COMMAND=9 ; STATUS=ENABLED",
    u8"MENU=/信用证到单[&C] ;NAME=FA000005 ; COMMAND=10 ; STATUS=ENABLED",
    u8"MENU=/信用证到单复核[&C] ;NAME=FA000006 ; COMMAND=11 ; STATUS=ENABLED",
    u8"MENU=/信用证查询[&C] ;NAME=FA000007 ; COMMAND=12 ; STATUS=ENABLED",
    u8"MENU=/银行存期关联维护[&C] ;NAME=FA000008 ; COMMAND=13 ; STATUS=ENABLED",
    u8"MENU=/受益人关联信息维护[&C] ;NAME=FA000009 ; COMMAND=14 ; STATUS=ENABLED",
    u8"MENU=/信用证台账[&C] ;NAME=FA000010 ; COMMAND=15 ; STATUS=ENABLED",
};

// The expected bytes come from converting each UTF-8 line to code page 936 and ending it with a
// carriage return and line feed, the last line included.
std::string ExpectedMenu()
{
    std::string text;
    for (const char8_t* line : kMenuLines)
        text += InCodePage(line, 936) + "\r\n";
    return text;
}

TEST(ModuleMenu, GivesItsTextInANewBufferThatFreeBufferReleases)
{
    // A null pointer asks GetConfig to allocate; the buffer then belongs to the caller until
    // FreeBuffer takes it back.
    char* buffer = nullptr;
    GetConfig(&buffer);
    ASSERT_NE(buffer, nullptr);
    const std::string menu(buffer);
    // The size counts bytes in code page 936, not characters.
    EXPECT_EQ(menu.size(), 1112u);
    EXPECT_EQ(menu, ExpectedMenu());
    EXPECT_EQ(menu.substr(menu.size() - 2), "\r\n");
    const size_t line4 = menu.find("COMMAND=2");
    EXPECT_EQ(menu.substr(line4, 21), "COMMAND=2 ; NABLED\r\nM");
    FreeBuffer(buffer);
}

TEST(ModuleMenu, FillsAGivenBufferWithoutAllocating)
{
    // The text needs 1113 bytes with its terminator, so 1200 leaves room. The 'x' filling shows
    // where writing stops: text up to index 1111, the zero at 1112, and index 1113 untouched.
    std::vector<char> given(1200, 'x');
    char* buffer = given.data();
    GetConfig(&buffer);
    EXPECT_EQ(buffer, given.data());
    EXPECT_EQ(std::string(given.data(), 1112), ExpectedMenu());
    EXPECT_EQ(given[1112], '\0');
    EXPECT_EQ(given[1113], 'x');
}

// The module's objects at one moment, named in the order InitModule creates them.
std::string Created()
{
    std::string names;
    // A space goes only between names, so an empty result means that nothing exists.
    auto add = [&names](bool present, const char* name) {
        if (present)
            names += names.empty() ? name : std::string(" ") + name;
    };
    add(zq::HostCommands() != nullptr, "SC");
    add(zq::Crypt() != nullptr, "QJCrypt");
    // The language library is a loaded state rather than an object pointer, so it can still be
    // listed after the module's objects are released.
    add(TDLLWrapper::IsLoaded(), "ldb");
    add(zq::SysProperty != nullptr, "TSysProperty");
    add(zq::FileManage != nullptr, "TFileManage");
    add(zq::QJCom != nullptr, "TQJCom");
    add(zq::QJPrint != nullptr, "TQJPrint");
    add(zq::GlobalVar != nullptr, "TGlobalVar");
    return names;
}

HostFixture::Options WithoutLanguageLibrary()
{
    HostFixture::Options options;
    options.loadLanguageLibrary = false;  // InitModule loads it
    return options;
}

// The host with its libraries, the module not yet started; the module's teardown at the end.
class ModuleStart : public testing::Test {
protected:
    ModuleStart() : host(WithoutLanguageLibrary())
    {
        // The fixture binds the table for its own use; the module's start binds it again.
        ReleaseHostCommands(false);
        // Taken as a baseline once the fixture is set up, so that its own init and close calls are
        // not counted as the module's.
        before_ = SessionCounts();
    }
    // Runs before the host member is destroyed, so the module's objects are released while the
    // host still exists.
    ~ModuleStart() override { zq::ReleaseModuleObjects(); }

    HMODULE CommandLibrary() const { return host.Library("QJCmdLib.dll"); }
    // Puts another library behind a host object's name. It has to happen before InitModule, which
    // makes its wrappers from these objects.
    void SetObject(const std::string& name, HMODULE handle)
    {
        host.Procedure<int32_t(int32_t, const char*, uintptr_t)>("QJCmdLib.dll", "CmdSetObject")(
            8, name.c_str(), handle);
    }
    // The host's init and close calls since the test began.
    std::pair<int32_t, int32_t> InitsAndCloses() const
    {
        // The library's counters are running totals, so the difference from the baseline gives
        // this test's share.
        const auto now = SessionCounts();
        return {now.first - before_.first, now.second - before_.second};
    }
    std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> texts;
        for (const zq::MessageBoxRequest& box : host.Boxes().Boxes())
            texts.push_back(box.text);
        return texts;
    }

    HostFixture host;

private:
    std::pair<int32_t, int32_t> SessionCounts() const
    {
        int32_t inits = 0, closes = 0;
        // The library returns both counts through the pointers.
        host.Procedure<void(int32_t*, int32_t*)>("QJCmdLib.dll", "CmdSessionCounts")(&inits, &closes);
        return {inits, closes};
    }

    std::pair<int32_t, int32_t> before_;
};

TEST_F(ModuleStart, CreatesEveryObjectAndShowsNothing)
{
    EXPECT_EQ(InitModule(CommandLibrary()), 0);
    EXPECT_EQ(Created(), "SC QJCrypt ldb TSysProperty TFileManage TQJCom TQJPrint TGlobalVar");
    EXPECT_TRUE(host.Boxes().Boxes().empty());
    // One init and no close: a finished start leaves the host session open.
    EXPECT_EQ(InitsAndCloses(), std::make_pair(1, 0));
}

// A host library without its procedures stops the start at the object made from it: what
// stands before it in the order exists, nothing after it.
TEST_F(ModuleStart, StopsAtTheFirstIncompleteLibraryAndShowsItsCode)
{
    struct Case {
        const char* object;
        const char8_t* shown;
        const char* created;
        // Evaluated where each row is initialised, so a failure names the row of the table.
        std::source_location where = std::source_location::current();
    };
    // The language library is loaded after the crypto wrapper: codes before it show bare.
    const Case cases[] = {
        {"Application.QJCrypt", u8"BLCPT01", "SC"},
        {"Application.FileManage", u8"[BLFMG01] 文件管理库不完整", "SC QJCrypt ldb TSysProperty"},
        {"Application.QJExcel", u8"[BLFMG02] 电子表格库不完整", "SC QJCrypt ldb TSysProperty"},
        {"Application.QJCom", u8"[BLCOM01] 通讯库不完整", "SC QJCrypt ldb TSysProperty TFileManage"},
        {"Application.QJPrint", u8"[BLPRT01] 打印库不完整", "SC QJCrypt ldb TSysProperty TFileManage TQJCom"},
    };
    for (const Case& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.object);
        // Each case gets a host of its own, so exactly one box can be expected and the replaced
        // object does not reach the next case.
        HostFixture fresh(WithoutLanguageLibrary());
        // A module with an empty procedure list stands in for the incomplete library: it has a
        // valid handle, but no procedure can be found in it.
        zq::ScopedModule empty("empty.dll", {});
        fresh.Procedure<int32_t(int32_t, const char*, uintptr_t)>("QJCmdLib.dll", "CmdSetObject")(
            8, c.object, empty.Handle());
        EXPECT_EQ(InitModule(fresh.Library("QJCmdLib.dll")), -1);
        EXPECT_EQ(Created(), c.created);
        ASSERT_EQ(fresh.Boxes().Boxes().size(), 1u);
        EXPECT_EQ(fresh.Boxes().Boxes()[0].text, InCodePage(c.shown, 936));
        EXPECT_EQ(fresh.Boxes().Boxes()[0].type, static_cast<UINT>(MB_ICONERROR));
        // Released inside the loop, while this case's libraries still exist; otherwise the next
        // case would start with these objects in the globals.
        zq::ReleaseModuleObjects();
    }
}

TEST_F(ModuleStart, ACommandLibraryWithoutOneOrdinalCreatesNothing)
{
    std::vector<zq::ModuleProc> procs;
    // Passes on ordinals 1 to 21 of the real command library and leaves out 22, so a single
    // missing entry is enough to refuse the library.
    for (uint32_t ordinal = 1; ordinal <= 21; ++ordinal)
        procs.push_back({ordinal, "", GetProcAddress(CommandLibrary(), MAKEINTRESOURCEA(ordinal))});
    zq::ScopedModule lacking22("cmdlib21.dll", procs);

    EXPECT_EQ(InitModule(lacking22.Handle()), -1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"BLSCM01"});
    EXPECT_EQ(Created(), "");
    // The library is refused before the host's init is called, so there is no session to close.
    EXPECT_EQ(InitsAndCloses().first, 0);
}

TEST_F(ModuleStart, AnApplicationWithoutRegistryKeyStopsAtTheLanguageLibrary)
{
    // The changed name must be in place before the start. The start then gets past the command
    // table and the crypto wrapper and ends at the language library, so "ldb" is absent below.
    host.SetSetting("BaseInfo.AppName", "NoSuchCounter");
    EXPECT_EQ(InitModule(CommandLibrary()), -1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"can't read registry at TDLLWrapper::LoadDLLs."});
    EXPECT_EQ(Created(), "SC QJCrypt");
}

TEST_F(ModuleStart, TeardownAfterAFailedStartReleasesWhatWasCreatedWithoutTheHostsClose)
{
    zq::ScopedModule empty("empty.dll", {});
    // The communication library comes after the file library in the order, so the failed start
    // leaves four objects and the language library to look at.
    SetObject("Application.QJCom", empty.Handle());
    ASSERT_EQ(InitModule(CommandLibrary()), -1);
    ASSERT_EQ(Created(), "SC QJCrypt ldb TSysProperty TFileManage");
    // A nonzero handle is set first, so that the zero after the teardown shows a reset and not
    // merely the initial value.
    SetAppHandle(host.MainWindow().Handle());

    zq::ReleaseModuleObjects();
    // The language library stays: it is not one of the module's objects.
    EXPECT_EQ(Created(), "ldb");
    EXPECT_EQ(Application->Handle(), 0u);
    // The failed start did call the host's init, and the teardown does not answer it with a close.
    EXPECT_EQ(InitsAndCloses(), std::make_pair(1, 0));
    zq::ReleaseModuleObjects();  // a second teardown finds nothing to release
    EXPECT_EQ(Created(), "ldb");
}

TEST_F(ModuleStart, ASecondStartReplacesTheObjectsOfTheFirst)
{
    ASSERT_EQ(InitModule(CommandLibrary()), 0);
    ASSERT_EQ(InitModule(CommandLibrary()), 0);
    EXPECT_EQ(Created(), "SC QJCrypt ldb TSysProperty TFileManage TQJCom TQJPrint TGlobalVar");
    // Two inits and no close: replacing the first start's objects does not end its session either.
    EXPECT_EQ(InitsAndCloses(), std::make_pair(2, 0));
}

TEST_F(ModuleStart, SetAppHandleGivesTheApplicationTheHostsMainWindow)
{
    ASSERT_EQ(InitModule(CommandLibrary()), 0);
    SetAppHandle(host.MainWindow().Handle());
    EXPECT_EQ(Application->Handle(), host.MainWindow().Handle());
}

// Keeps its two constructor arguments readable, so a test can see which values the registration
// passed on.
class TFlagsForm : public TForm {
public:
    TFlagsForm(TComponent* owner, bool first, bool second) : TForm(owner), first_(first), second_(second) {}
    bool first_;
    bool second_;
};

// Each command's window records itself; the windows are freed at the end.
class MenuCommands : public ModuleStart {
protected:
    // Registers a recorder for each command before the start. A recorder notes its command with
    // the new form and returns the form for the module to show.
    MenuCommands()
    {
        for (int32_t command = 1; command <= zq::kMenuCommands; ++command)
            zq::RegisterMenuWindow(command, [this, command](TComponent* owner) -> TCustomForm* {
                TForm* form = Create<TForm>(owner);
                opened.push_back({command, form});
                return form;
            });
        EXPECT_EQ(InitModule(CommandLibrary()), 0);
    }
    // The recorders hold a pointer to this fixture, so they are unregistered before it goes. The
    // forms are deleted here too, ahead of the base class's teardown of module and host.
    ~MenuCommands() override
    {
        for (int32_t command = 1; command <= zq::kMenuCommands; ++command)
            zq::RegisterMenuWindow(command, nullptr);
        for (auto& [command, form] : opened)
            delete form;
    }
    std::vector<int32_t> Commands() const
    {
        std::vector<int32_t> commands;
        for (const auto& [command, form] : opened)
            commands.push_back(command);
        return commands;
    }

    // One entry for each window made, in call order with repeats kept; the forms are freed by the
    // destructor.
    std::vector<std::pair<int32_t, TCustomForm*>> opened;
};

TEST_F(MenuCommands, OpenNothingWithoutACommandFromOneToFifteen)
{
    // "COMMAND=16" must not be read as command 1 by stopping at the first digit, and the key is
    // matched with its case, so "command=7" opens nothing.
    for (const char* text : {"COMMAND=NONE", "COMMAND=0", "COMMAND=16", "COMMAND=-1", "NAME=Menu0001",
                             "command=7", "Command=7", "", "COMMAND="}) {
        SCOPED_TRACE(text);
        CallFunc(text, 0);
    }
    CallFunc(nullptr, 0);
    EXPECT_TRUE(opened.empty());
    // Text without a usable command is passed over silently, with no message box.
    EXPECT_TRUE(host.Boxes().Boxes().empty());
}

TEST_F(MenuCommands, OpenANewShownWindowForEachCall)
{
    CallFunc("COMMAND=7", 0);
    CallFunc("COMMAND=7", 0);
    // The command is found within a whole menu entry, whatever stands around it.
    CallFunc("NAME=Menu0001 ; COMMAND=1 ; STATUS=ENABLED", 0);
    CallFunc("MENU=/信用证台账[&C] ;NAME=FA000010 ; COMMAND=15 ; STATUS=ENABLED", 7);
    EXPECT_EQ(Commands(), (std::vector<int32_t>{7, 7, 1, 15}));
    ASSERT_EQ(opened.size(), 4u);
    // Repeating a command makes a second window and does not bring back the first.
    EXPECT_NE(opened[0].second, opened[1].second);
    for (const auto& [command, form] : opened) {
        EXPECT_TRUE(form->Visible());
        EXPECT_EQ(form->Owner(), Application);
    }
}

TEST_F(MenuCommands, AnUnregisteredCommandOpensNothing)
{
    // A null function removes the recorder set by the fixture, and the call is then ignored.
    zq::RegisterMenuWindow(3, nullptr);
    CallFunc("COMMAND=3", 0);
    EXPECT_TRUE(opened.empty());
    // The return value tells whether the number is a command at all: 0 and 16 lie just outside 1
    // to 15.
    EXPECT_FALSE(zq::RegisterMenuWindow(0, nullptr));
    EXPECT_FALSE(zq::RegisterMenuWindow(16, nullptr));
}

TEST_F(MenuCommands, GiveTheRegisteredArgumentsToTheWindow)
{
    // Replaces the recorder of command 13, so this window does not appear in opened. The test
    // looks it up as the application's newest component and has to delete it itself.
    zq::RegisterMenuWindow<TFlagsForm>(13, true, true);
    CallFunc("COMMAND=13", 0);
    ASSERT_EQ(Application->ComponentCount() > 0, true);
    TFlagsForm* form = dynamic_cast<TFlagsForm*>(Application->Components(Application->ComponentCount() - 1));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->first_ && form->second_);
    EXPECT_TRUE(form->Visible());
    delete form;
}

TEST_F(MenuCommands, AWindowThatFailsToOpenIsShownAndStaysInTheModule)
{
    // The two exception types are shown differently: the code in a TException gets its text from
    // the language library, while the message of a plain Exception appears as it is.
    zq::RegisterMenuWindow(5, [](TComponent*) -> TCustomForm* { throw TException("BLSCM01"); });
    zq::RegisterMenuWindow(6, [](TComponent*) -> TCustomForm* { throw Exception("no window"); });
    CallFunc("COMMAND=5", 0);
    CallFunc("COMMAND=6", 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{InCodePage(u8"[BLSCM01] 主机命令库不完整", 936), "no window"}));
}

TEST_F(ModuleStart, CommandsOpenNothingBeforeAWholeStart)
{
    // Counts the windows made over both attempts, one before any start and one after a start that
    // failed at the print library, when most of the objects already exist.
    int made = 0;
    zq::RegisterMenuWindow(2, [&made](TComponent* owner) -> TCustomForm* {
        ++made;
        return Create<TForm>(owner);
    });
    CallFunc("COMMAND=2", 0);
    zq::ScopedModule empty("empty.dll", {});
    SetObject("Application.QJPrint", empty.Handle());
    ASSERT_EQ(InitModule(CommandLibrary()), -1);
    CallFunc("COMMAND=2", 0);
    // The registered function refers to the local counter, so it is removed before the counter
    // goes out of scope.
    zq::RegisterMenuWindow(2, nullptr);
    EXPECT_EQ(made, 0);
}

}  // namespace
