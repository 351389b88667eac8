/*
 * Builds a small desktop for tests: a form with a start menu, a shortcut view and an edit button,
 * on a host whose data folder, user and one program library are set up first. The constructor
 * loads the menu before the view is attached to it. The remaining methods switch the user, build
 * shortcut records, and read or write the shortcut file, either decrypted for one user or as raw
 * bytes.
 */
#include "desktop.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/qjcrypt.h"
#include "host/sc.h"
#include "platform/rtl/create.h"

namespace zq::test {

Desktop::Desktop() : form(Create<TForm>(nullptr), [](TForm* f) { delete f; })
{
    std::filesystem::create_directories(shell.host.Folder() + "/data");
    shell.host.SetSetting("LocalFile.SysDataDir", shell.host.Folder() + "/data");
    SetUser("U1");
    shell.Install("full", "full.so");
    // The menu text this library answers with; its names E1, E2 and L1 match entries of the menu
    // table below, tying them to commands 1 to 3.
    shell.menuTexts["full"] = "[ONLINE-MENU]\r\nNAME=E1 ;COMMAND=1\r\nNAME=E2 ;COMMAND=2\r\nNAME=L1 ;COMMAND=3\r\n";
    form->SetName("FormDesk");
    form->SetBounds(0, 0, 640, 480);
    menu = Create<TQJStartMenu>(form.get());
    menu->SetName("StartMenu");
    menu->SetSmallImages(Images(form.get(), 16, 0));
    menu->SetLargeImages(Images(form.get(), 32, 0));
    // T1 is a submenu of MENU holding two entries, a separator and H1, while L1 stands directly
    // below MENU. H1 is the one program entry without a grant.
    menu->SetMenuIni(MenuTable({MenuEntry("MENU", "MENU"), MenuEntry("T1", "MENU", "Guarantees[&G]"),
                                MenuEntry("E1", "T1", "New[&N]", "full.so"), MenuEntry("E2", "T1", "Query", "full.so"),
                                MenuEntry("S1", "T1", "-"), MenuEntry("H1", "T1", "Hidden", "full.so"),
                                MenuEntry("L1", "MENU", "Ledger", "full.so")},
                               {Grant("A", "", "E1", "0"), Grant("A", "", "E2", "1"), Grant("A", "", "L1", "2")}));
    menu->SetMenuType(mtPopupMenu);
    menu->LoadMenuA();
    menu->ShowMenu("");
    menu->LoadDll(shell.Handle(), nullptr);
    view = Create<TQJShortCutView>(form.get());
    view->SetName("ShortCuts");
    view->SetParent(form.get());
    view->SetBounds(0, 0, 500, 400);
    view->SetMenu(menu);
    edit = Create<TButton>(form.get());
    edit->SetName("BtnEdit");
    edit->SetParent(form.get());
    edit->SetBounds(520, 10, 80, 24);
    edit->OnClick = [this](TObject*) { view->EditShortCuts(); };
    // Drops the calls recorded during this setup, so a test sees only those it causes itself.
    shell.calls.clear();
}

// The form goes first, and with it the controls it owns, while the shell they were loaded from
// still exists.
Desktop::~Desktop() { form.reset(); }

void Desktop::SetUser(const std::string& number) const { shell.host.SetSetting("LoginInfo.UserNbr", number); }

QJProperty Desktop::ShortCut(const std::string& menuName, const std::string& caption, int image)
{
    QJProperty record;
    record.SetValue("MENUNAME", menuName);
    record.SetValue("CAPTION", caption);
    record.SetValue("IMAGEINDEX", std::to_string(image));
    return record;
}

Lines Desktop::StoredFor(const std::string& user) const
{
    QJIniPlus table;
    CreateCryptLib(GetHostObject("Application.QJCrypt"), "QJCounter");
    Lines lines;
    // A marker line keeps a file that cannot be loaded apart from a user without shortcuts, who
    // gets an empty list.
    if (!LoadEncryptIniPlusFile(File(), table))
        return {"(unreadable)"};
    QJPropertyVector records;
    table.GetSection(records, user + "_ShortCut");
    for (const QJProperty& record : records) {
        // Each record becomes one line of key=value pairs separated by single spaces, which tests
        // can compare as text.
        std::string line;
        for (const auto& [key, value] : record)
            line += (line.empty() ? "" : " ") + key + "=" + value;
        lines.push_back(line);
    }
    return lines;
}

Lines Desktop::Stored() const { return StoredFor("U1"); }

// Writes the bytes unencrypted and replaces the whole file, so a test can also plant content that
// does not load.
void Desktop::WriteFile(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }

std::string Desktop::ReadFile() const
{
    std::ifstream in(File(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace zq::test
