/*
 * Turns the module's menu text into a list of commands and shows it in a main form, whose list and
 * button both pass the chosen command's number to a callback. MenuCommands cuts the text into
 * lines and reads them through Field. RunInWindows fills the list from that result in the same
 * order, so a list index is also an index into the commands. The display is opened before any form
 * is created and outlives them all, as the forms are deleted before the function returns.
 */
#include "windowhost.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/display/display.h"
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/create.h"
#include "platform/rtl/tstrings.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/builtintexts.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tlistbox.h"
#include "platform/vcl/tscreen.h"
#include "platform/vcl/tstatusbar.h"

namespace zq::counter {
namespace {

using zq::InLanguage;

// The value runs from behind the first "key=" to the next ';' or the line's end and loses its
// trailing blanks: in "MENU=/Query ;COMMAND=12", MENU gives "/Query" and COMMAND gives "12". A
// missing key and an empty value both give an empty string.
std::string Field(const std::string& line, const std::string& key)
{
    size_t at = line.find(key + "=");
    if (at == std::string::npos)
        return {};
    at += key.size() + 1;
    size_t end = line.find(';', at);
    std::string value = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    return value;
}

struct FreeForm {
    void operator()(TForm* form) const { delete form; }
};

}  // namespace

std::vector<MenuCommand> MenuCommands(const std::string& menuText)
{
    std::vector<MenuCommand> commands;
    size_t from = 0;
    while (from < menuText.size()) {
        size_t end = menuText.find('\n', from);
        std::string line = menuText.substr(from, end == std::string::npos ? std::string::npos : end - from);
        // A last line without a newline is still read; moving to the text's end then stops the
        // loop.
        from = end == std::string::npos ? menuText.size() : end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string command = Field(line, "COMMAND");
        std::string caption = Field(line, "MENU");
        if (command.empty() || command.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // With the cut below, "/Query[&Q]" becomes "Query".
        while (!caption.empty() && caption.front() == '/')
            caption.erase(0, 1);
        // "[&C]" marks the accelerator; the list shows the caption alone.
        if (size_t mark = caption.find("[&"); mark != std::string::npos)
            caption.erase(mark);
        commands.push_back({caption, command});
    }
    return commands;
}

bool WantsWindows()
{
    // A variable set to an empty string counts as unset.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

bool RunInWindows(const std::string& menuText, const std::function<void(const std::string& command)>& run,
                  std::string& whyNot)
{
    std::unique_ptr<display::Display> screen = display::Display::Open(whyNot);
    if (!screen)
        return false;
    std::vector<MenuCommand> commands = MenuCommands(menuText);
    std::unique_ptr<TForm, FreeForm> main(Create<TForm>(nullptr));
    main->SetName("CounterMain");
    main->SetCaption(Application->Title().IsEmpty() ? AnsiString("QJCounter") : Application->Title());
    main->SetBounds(20, 20, 360, 480);
    TStatusBar* status = Create<TStatusBar>(main.get());
    status->SetParent(main.get());
    status->SetAlign(alBottom);
    status->SetSimplePanel(true);
    TButton* start = Create<TButton>(main.get());
    start->SetParent(main.get());
    start->SetCaption(InLanguage(u8"Run", u8"运行", u8"執行"));
    start->SetDefault(true);
    TListBox* list = Create<TListBox>(main.get());
    list->SetName("ListCommands");
    list->SetParent(main.get());
    // With a client height of 440 the list spans 8 to 378 and the button 384 to 409, which leaves
    // 31 for the status bar.
    list->SetBounds(8, 8, main->ClientWidth() - 16, main->ClientHeight() - 70);
    start->SetBounds(main->ClientWidth() - 88, main->ClientHeight() - 56, 80, 25);
    for (const MenuCommand& c : commands)
        list->Items()->Add(AnsiString(c.caption));
    list->SetItemIndex(commands.empty() ? -1 : 0);
    // Holds references to this function's locals, so the form that carries the handlers must be
    // gone before they are.
    auto runChosen = [&](TObject*) {
        int index = list->ItemIndex();
        if (index < 0 || index >= static_cast<int>(commands.size()))
            return;
        // An unchanged count after the call is reported as "opened no window"; any other count
        // clears the status text.
        const int before = Screen->FormCount();
        run(commands[static_cast<size_t>(index)].command);
        const std::string& number = commands[static_cast<size_t>(index)].command;
        status->SetSimpleText(Screen->FormCount() == before ? InLanguage(u8"command ", u8"命令 ", u8"命令 ") + AnsiString(number) +
                                                                  InLanguage(u8" opened no window", u8" 未打开窗口", u8" 未開啟視窗")
                                                            : AnsiString());
    };
    list->OnDblClick = runChosen;
    start->OnClick = runChosen;
    main->Show();
    screen->RunUntil([&] { return !main->Visible(); });
    // The module's windows go before the module does, through their close path while they can
    // still ask on the screen.
    for (int i = Screen->FormCount() - 1; i >= 0; --i)
        if (i < Screen->FormCount() && Screen->Forms(i) != main.get() && Screen->Forms(i)->Visible())
            Screen->Forms(i)->Close();
    // Work queued by the closes runs while the main form still exists.
    Application->ProcessMessages();
    // Must come before the loop below, which deletes whatever form the screen still lists: the
    // main form would otherwise be deleted there and again by its unique_ptr.
    main.reset();
    // Takes the forms that were hidden or stayed open after Close; the count is read anew each
    // time, since deleting one form may take others with it.
    while (Screen->FormCount() > 0)
        delete Screen->Forms(Screen->FormCount() - 1);
    return true;
}

}  // namespace zq::counter
