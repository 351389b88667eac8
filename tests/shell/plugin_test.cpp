/*
 * Runs a start menu against real shared libraries and checks which are loaded, which entries they
 * bind and what a click passes on. PluginMenu fills a plug-in folder, sets the text each plug-in
 * gives and builds the menu; Load then hands the plug-ins a recorder handle, through which their
 * calls end up in one list. Folder, texts and menu table must be in place before Load, and a test
 * that swaps the table has to rebuild the menu first. Calls empties the list when read, so tests
 * also use it to drop what loading recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <source_location>

#include <sys/stat.h>
#include <unistd.h>

#include "controls/shell/tqjstartmenu.h"
#include "platform/rtl/create.h"
#include "shellfixture.h"

using namespace zq::test;
namespace fs = std::filesystem;

namespace {

// The menus are created with a null owner, so no other component deletes them and the smart
// pointer has to.
struct FreeComponent {
    void operator()(TComponent* c) const { delete c; }
};

// Its own parent: code and parent are both "MENU". T1 hangs below it, so each table here starts
// with it.
const QJProperty kRoot = MenuEntry("MENU", "MENU");

// A menu text of the records' lines.
std::string Text(std::initializer_list<const char*> lines)
{
    // Records are looked for under this section; a text with another header binds nothing, as
    // AMenuTextThatGivesNothingBindsNothing shows.
    std::string text = "[ONLINE-MENU]\r\n";
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

// The start menu of a host whose plug-in folder holds "full.so", "plain.so" and "nocall.so".
// Below the top-level entry T1 (which names a library of its own): G1 (naming nocall.so) with its
// child G101 (plain.so), E1 and E2 (both full.so), E3 (full.so) and E9 (a library not there).
struct PluginMenu {
    // Declared before the menu, so it is destroyed after it: the recorder and the folder outlive
    // the menu that uses them.
    ShellHost shell;
    std::unique_ptr<TQJStartMenu, FreeComponent> menu;
    // A made-up address that is only passed along and compared, never dereferenced here. Plug-ins
    // record it in decimal, 24263.
    _RTL_CRITICAL_SECTION* section = reinterpret_cast<_RTL_CRITICAL_SECTION*>(0x5EC7);

    explicit PluginMenu(bool reporting = false)
        : menu(reporting ? Create<TReportingStartMenu>(nullptr) : Create<TQJStartMenu>(nullptr))
    {
        for (const char* variant : {"full", "plain", "nocall"})
            shell.Install(variant, std::string(variant) + ".so");
        // T1's library really exists, so its absence from the loaded list comes from T1 being a
        // top-level entry and not from a missing file.
        shell.Install("full", "top.so");
        // Texts are keyed by variant, not by file name. This one also holds a record for G101,
        // which belongs to plain.so, and one for a code no entry has, so that binding has
        // something to pass over.
        shell.menuTexts["full"] = Text({"MENU=/One ;NAME=E1 ; COMMAND=1 ;STATUS=ENABLED", "NAME=E2 ;COMMAND=2 ;STATUS=DISABLED",
                                        "NAME=E3 ;COMMAND=3 ;STATUS=INVISIBLE", "NAME=G101 ;COMMAND=4", "NAME=NOSUCH ;COMMAND=5"});
        shell.menuTexts["plain"] = Text({"NAME=G101 ;COMMAND=7"});
        shell.menuTexts["nocall"] = Text({"NAME=G1 ;COMMAND=8"});
        // T1 and G1 have no grant of their own; only the entries below them are granted to type
        // "A", the type ShellHost sets.
        menu->SetMenuIni(MenuTable({kRoot, MenuEntry("T1", "MENU", "", "top.so"), MenuEntry("G1", "T1", "", "nocall.so"),
                                    MenuEntry("G101", "G1", "", "plain.so"), MenuEntry("E1", "T1", "", "full.so"),
                                    MenuEntry("E2", "T1", "", "full.so"), MenuEntry("E3", "T1", "", "FULL.so"),
                                    MenuEntry("E9", "T1", "", "gone.so")},
                                   {Grant("A", "", "G101", "0"), Grant("A", "", "E1", "1"), Grant("A", "", "E2", "2"),
                                    Grant("A", "", "E3", "3"), Grant("A", "", "E9", "4")}));
        // The items exist only after these two calls, so Item is of use from here on. A later
        // LoadMenuA builds them anew, and item pointers fetched before it should not be kept.
        menu->LoadMenuA();
        menu->ShowMenu("");
    }
    void Load() { menu->LoadDll(shell.Handle(), section); }
    TMenuItem* Item(const char* code) const { return menu->GetMenuItemByName(code, true); }
    Lines Loaded() const
    {
        Lines names;
        for (const QJModuleInfo& m : menu->Modules())
            names.push_back(m.FileName);
        return names;
    }
    // The calls since the last look.
    Lines Calls()
    {
        // Copied before the clear, so the caller keeps the lines and the next look starts from
        // nothing.
        Lines seen = shell.calls;
        shell.calls.clear();
        return seen;
    }
};

// The handle in decimal, as the plug-in writes it behind "SetAppHandle".
std::string MainWindow(ShellHost& shell) { return std::to_string(shell.host.MainWindow().Handle()); }

}  // namespace

TEST(StartMenuPlugins, LoadsEachVisibleEntrysLibraryOnceDepthFirstAndRegistersIt)
{
    PluginMenu m;
    m.Load();
    // G101 before G1 itself, E2's library was loaded for E1; the top-level entry loads nothing,
    // and a library that is not there is skipped (E3 names FULL.so: on Linux another file).
    EXPECT_EQ(m.Loaded(), (Lines{"plain.so", "nocall.so", "full.so"}));
    // The registered name is "Application." followed by the file name; 0 means nothing is
    // registered under it.
    EXPECT_NE(m.shell.Object("Application.full.so"), 0u);
    EXPECT_NE(m.shell.Object("Application.nocall.so"), 0u);
    EXPECT_EQ(m.shell.Object("Application.top.so"), 0u);
    EXPECT_EQ(m.shell.NewLog(), Lines{}) << "a missing file is silent";
}

// G101 itself stays visible, so plain.so is kept out by its hidden parent alone. E3 and E9 need no
// hiding, as their files do not exist.
TEST(StartMenuPlugins, AHiddenEntryAndWhatIsBelowItLoadNothing)
{
    PluginMenu m;
    m.Item("G1")->SetVisible(false);
    m.Item("E1")->SetVisible(false);
    m.Item("E2")->SetVisible(false);
    m.Load();
    EXPECT_EQ(m.Loaded(), Lines{});
}

TEST(StartMenuPlugins, EachLibraryIsInitialisedOncePerLoadAndBoundAtEveryLoadDll)
{
    PluginMenu m;
    m.Load();
    const std::string section = std::to_string(0x5EC7);
    // nocall.so lacks CallFunc: loaded and registered, never started.
    EXPECT_EQ(m.Calls(), (Lines{"plain.InitModule", "plain.GetConfig", "plain.FreeBuffer", "full.InitModule",
                                "full.SetAppHandle " + MainWindow(m.shell), "full.InitReloginCriticalSection " + section,
                                "full.GetConfig", "full.FreeBuffer"}));
    // The libraries are still loaded, so none is initialised again; each one's configuration is
    // fetched anew and its buffer given back.
    m.Load();
    EXPECT_EQ(m.Calls(), (Lines{"plain.GetConfig", "plain.FreeBuffer", "full.GetConfig", "full.FreeBuffer"}));
    // Unloaded and loaded again, a library starts again.
    m.menu->FreeDll();
    // Calls is not emptied after FreeDll, so the first line being an InitModule also shows that
    // unloading recorded nothing. plain.so leads because G101 is the deepest entry.
    m.Load();
    EXPECT_EQ(m.Calls().front(), "plain.InitModule");
}

TEST(StartMenuPlugins, ARecordBindsItsEntryWhenTheEntryNamesThatLibraryAndAClickPassesTheRecord)
{
    PluginMenu m;
    m.Load();
    m.Calls();
    m.menu->MenuOnClick(m.Item("E1"));
    // The record's pairs in key order (the reader drops the blanks around keys), joined by " ;",
    // the second argument 0.
    EXPECT_EQ(m.Calls(), Lines{"full.CallFunc COMMAND=1 ;MENU=/One ;NAME=E1 ;STATUS=ENABLED | 0"});
    // G101 belongs to plain.so: full.so's record for it binds nothing.
    m.Item("G101")->Click();
    EXPECT_EQ(m.Calls(), Lines{"plain.CallFunc COMMAND=7 ;NAME=G101 | 0"});
    // DISABLED leaves the item visible but not enabled, INVISIBLE hides it. E3 is hidden although
    // its entry spells the library FULL.so.
    EXPECT_TRUE(m.Item("E2")->Visible());
    EXPECT_FALSE(m.Item("E2")->Enabled());
    EXPECT_FALSE(m.Item("E3")->Visible());
}

// Each click but the last meets one obstacle: E2 disabled by its record, E2 enabled under a
// disabled T1, G101 under a hidden G1, E9 without a library, and no item at all.
TEST(StartMenuPlugins, AnEntryThatIsDisabledHiddenOrUnderAHiddenParentRunsNothing)
{
    PluginMenu m;
    m.Load();
    m.Calls();
    m.menu->MenuOnClick(m.Item("E2"));
    m.Item("E2")->SetEnabled(true);
    m.Item("T1")->SetEnabled(false);
    m.menu->MenuOnClick(m.Item("E2"));
    m.Item("T1")->SetEnabled(true);
    m.Item("G1")->SetVisible(false);
    m.menu->MenuOnClick(m.Item("G101"));
    m.menu->MenuOnClick(m.Item("E9"));
    m.menu->MenuOnClick(nullptr);
    EXPECT_EQ(m.Calls(), Lines{});
    // With E2 and T1 both enabled the same click runs, so the silence before came from their state
    // and not from a lost binding. The record is passed as it was read, still with
    // STATUS=DISABLED.
    m.menu->MenuOnClick(m.Item("E2"));
    EXPECT_EQ(m.Calls(), Lines{"full.CallFunc COMMAND=2 ;NAME=E2 ;STATUS=DISABLED | 0"});
}

TEST(StartMenuPlugins, AMenuTextThatGivesNothingBindsNothing)
{
    for (const char* text : {static_cast<const char*>(nullptr), "", "[OTHER]\r\nNAME=E1\r\n"}) {
        SCOPED_TRACE(text ? text : "(none)");
        PluginMenu m;
        // Without the key ShellHost::Text returns null, a different answer from a text that holds
        // no usable record.
        if (text)
            m.shell.menuTexts["full"] = text;
        else
            m.shell.menuTexts.erase("full");
        m.Load();
        m.Calls();
        m.menu->MenuOnClick(m.Item("E1"));
        EXPECT_EQ(m.Calls(), Lines{});
    }
}

TEST(StartMenuPlugins, FreeDllUnbindsAndUnloadsAndARebuildKeepsTheLoadedNames)
{
    PluginMenu m;
    m.Load();
    m.menu->FreeDll();
    EXPECT_EQ(m.Loaded(), Lines{});
    // Drops what loading recorded, so the click on E1, whose item still exists, is judged alone.
    m.Calls();
    m.menu->MenuOnClick(m.Item("E1"));
    EXPECT_EQ(m.Calls(), Lines{});
    // A rebuild unloads the module list but remembers the names: nothing loads again.
    m.Load();
    // Unlike FreeDll, after which a Load starts the libraries again, a rebuild leaves their names
    // marked as loaded, so the next Load skips them.
    m.menu->LoadMenuA();
    m.menu->ShowMenu("");
    m.Load();
    EXPECT_EQ(m.Loaded(), Lines{});
}

namespace {

// One row of the refusal table: a change to the prepared host, the library E1 names and the log
// expected from it.
struct RefusalCase {
    const char* what;
    std::function<void(PluginMenu&)> arrange;
    const char* library;  // E1's library
    Lines log;            // what the host logs
    std::source_location where;
};

// The default argument is evaluated where Refusal is called, so every row carries its own line.
RefusalCase Refusal(const char* what, std::function<void(PluginMenu&)> arrange, const char* library, Lines log,
                    std::source_location where = std::source_location::current())
{
    return {what, std::move(arrange), library, std::move(log), where};
}

const char kRefused[] = "ERROR: Load %s failed, ErrorCode: 13";

// Refused("..") gives "ERROR: Load .. failed, ErrorCode: 13".
std::string Refused(const std::string& name)
{
    std::string line = kRefused;
    line.replace(line.find("%s"), 2, name);
    return line;
}

}  // namespace

TEST(StartMenuPlugins, ALibraryIsLoadedOnlyFromTheTrustedPluginFolderAndEachRefusalIsReported)
{
    auto nothing = [](PluginMenu&) {};
    // ShellHost makes the root, the folder and the files accessible to their owner only, so each
    // row that changes the host spoils a single condition and its refusal can be traced to that.
    const RefusalCase cases[] = {
        Refusal("a bare name in the folder", nothing, "full.so", {}),
        Refusal("a link inside the folder", [](PluginMenu& m) { fs::create_symlink("full.so", m.shell.PluginFolder() + "/alias.so"); },
                "alias.so", {}),
        Refusal("a missing file", nothing, "absent.so", {}),
        Refusal("an empty name", nothing, "", {Refused("")}),
        Refusal("a path", nothing, "sub/full.so", {Refused("sub/full.so")}),
        Refusal("a Windows path", nothing, "..\\full.so", {Refused("..\\full.so")}),
        Refusal("a climb", nothing, "..", {Refused("..")}),
        Refusal("a relative root", [](PluginMenu& m) { m.shell.host.SetSetting("LocalFile.RootDir", "relative/root"); },
                "full.so", {Refused("full.so")}),
        Refusal("a link out of the folder",
                [](PluginMenu& m) { fs::create_symlink(m.shell.Root() + "/outside.so", m.shell.PluginFolder() + "/out.so");
                                    // The link is made before its target, which a symbolic link
                                    // allows. The copy then makes it lead to a real library, so
                                    // only its place outside the folder can be the reason for
                                    // refusal.
                                    fs::copy_file(m.shell.PluginFolder() + "/full.so", m.shell.Root() + "/outside.so"); },
                "out.so", {Refused("out.so")}),
        Refusal("a folder for a file", [](PluginMenu& m) { fs::create_directory(m.shell.PluginFolder() + "/dir.so"); },
                "dir.so", {Refused("dir.so")}),
        Refusal("a file others may change", [](PluginMenu& m) { ::chmod((m.shell.PluginFolder() + "/full.so").c_str(), 0722); },
                "full.so", {Refused("full.so")}),
        Refusal("a folder its group may change", [](PluginMenu& m) { ::chmod(m.shell.PluginFolder().c_str(), 0770); },
                "full.so", {Refused("full.so")}),
        // Whoever may write the folder above can put any folder of libraries in the plug-in folder's place.
        Refusal("a folder above that others may change", [](PluginMenu& m) { ::chmod(m.shell.Root().c_str(), 0777); },
                "full.so", {Refused("full.so")}),
        Refusal("a plug-in folder that is a link",
                [](PluginMenu& m) { fs::rename(m.shell.PluginFolder(), m.shell.Root() + "/elsewhere");
                                    // The libraries stay reachable under the old path, so the
                                    // refusal is due to the link itself.
                                    fs::create_symlink(m.shell.Root() + "/elsewhere", m.shell.PluginFolder()); },
                "full.so", {Refused("full.so")}),
    };
    for (const RefusalCase& c : cases) {
        // Built by hand because SCOPED_TRACE would name this line for every row; a failure now
        // points at the row.
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), c.what);
        PluginMenu m;
        c.arrange(m);
        // E1 is the only entry with a library, so the log holds nothing from other loads.
        QJIniPlus table = MenuTable({kRoot, MenuEntry("T1", "MENU"), MenuEntry("E1", "T1", "", c.library)},
                                    {Grant("A", "", "E1", "0")});
        m.menu->SetMenuIni(table);
        m.menu->LoadMenuA();
        m.menu->ShowMenu("");
        m.Load();
        EXPECT_EQ(m.shell.NewLog(), c.log);
        // An empty log means one library loaded, except for the missing file, which is silent and
        // loads nothing.
        EXPECT_EQ(m.Loaded().size(), c.log.empty() && std::string(c.library) != "absent.so" ? 1u : 0u);
    }
}

TEST(StartMenuPlugins, ALibraryOrFolderOwnedByAnotherUserIsRefused)
{
    // The empty name stands for the folder itself: the path is then the plug-in folder, with
    // full.so inside still owned by this user.
    for (const char* what : {"full.so", ""}) {
        SCOPED_TRACE(*what ? "the file" : "the folder");
        PluginMenu m;
        const std::string path = m.shell.PluginFolder() + (*what ? "/" + std::string(what) : std::string());
        // Only root gives a file away; for anyone else the rule stands untested here.
        if (::chown(path.c_str(), 65534, 65534) != 0)
            GTEST_SKIP() << "this user cannot give a file to another";
        m.menu->SetMenuIni(MenuTable({kRoot, MenuEntry("T1", "MENU"), MenuEntry("E1", "T1", "", "full.so")},
                                     {Grant("A", "", "E1", "0")}));
        m.menu->LoadMenuA();
        m.menu->ShowMenu("");
        m.Load();
        EXPECT_EQ(m.shell.NewLog(), Lines{Refused("full.so")});
        EXPECT_EQ(m.Loaded(), Lines{});
    }
}

TEST(StartMenuPlugins, WithTheReportFlagEachLoadIsToldToTheHost)
{
    PluginMenu m(true);
    // Plain text, readable and writable by its owner only: it passes the checks on place and
    // rights and fails in the loader, hence code 126 and not 13.
    std::ofstream(m.shell.PluginFolder() + "/broken.so") << "no library";
    ::chmod((m.shell.PluginFolder() + "/broken.so").c_str(), 0600);
    m.menu->SetMenuIni(MenuTable({kRoot, MenuEntry("T1", "MENU"), MenuEntry("E1", "T1", "", "full.so"),
                                  MenuEntry("E2", "T1", "", "broken.so")},
                                 {Grant("A", "", "E1", "0"), Grant("A", "", "E2", "1")}));
    m.menu->LoadMenuA();
    m.menu->ShowMenu("");
    m.Load();
    // The success line appears only with the flag; the refusal cases that load expect an empty
    // log.
    EXPECT_EQ(m.shell.NewLog(), (Lines{"INFO: Load full.so succeeded.", "ERROR: Load broken.so failed, ErrorCode: 126"}));
}
