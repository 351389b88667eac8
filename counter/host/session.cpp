/*
 * Reads lines one at a time, runs each as a menu command, a window verb or an expectation, and
 * prints what it changed in the windows. Run loops over ReadLine and Step; RunCommand and RunVerb
 * act and then call ShowChanges, which compares the windows with the renderings kept in seen_.
 * Boxes and modal windows nest inside a running step: TBoxes::MessageBox and RunModal read on from
 * the same input until the box is answered or the window closes. Setting ended_ unwinds all these
 * loops. Say writes to the console and to shown_, which a plain "expect TEXT" searches.
 */
#include "session.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/texception.h"
#include "counterhost.h"
#include "platform/driver/tdriver.h"
#include "platform/vcl/focusmanager.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/asciicase.h"
#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"
#include "verbs.h"

namespace zq::counter {

namespace {

// Time that passes after each step, so that what a step starts (a window's deferred
// initialisation) has run when its windows are shown.
constexpr int kSettleMs = 200;

constexpr std::string_view kHelpHead =
    "A line is a menu number (opens that command's window) or a verb; verbs act on the active\n"
    "window, controls are named by their name or their caption as it reads, without its key mark\n"
    "and colon (\"Panel/Name\" where a name repeats, a word in double quotes may hold blanks):\n";
constexpr std::string_view kHelpTail =
    "  answer BUTTON               answers the message box on the screen (OK, Cancel, Yes, No, ...)\n"
    "  windows                     the open windows\n"
    "  show NAME                   one window whole, by its name, class, caption or number in the list\n"
    "  activate NAME               brings a window to the front: the verbs act on it\n"
    "  expect NAME \"VALUE\"         fails the session unless the control NAME shows VALUE (NAME the\n"
    "                              window's class: its caption; \"box\": the box that waits)\n"
    "  expect NAME row \"VALUE\"     ... unless a row of the list NAME has VALUE as a cell\n"
    "  expect TEXT                 fails the session when what the last step showed lacks TEXT\n"
    "  help                        this list\n"
    "  q                           ends: the windows are closed and the module is unloaded\n"
    "A line starting with \"#\" is a comment.\n";

// The verb and what follows it.
std::pair<std::string_view, std::string_view> SplitVerb(std::string_view line)
{
    // Callers trim the line first, as a leading blank would yield an empty verb. "type  a b" gives
    // "type" and "a b"; "close" gives "close" and an empty rest. Both parts are views into the
    // caller's line and live no longer than it.
    const size_t blank = line.find_first_of(" \t");
    if (blank == std::string_view::npos)
        return {line, {}};
    return {line.substr(0, blank), Trim(line.substr(blank))};
}

// The limit of nine digits keeps std::stoi in RunCommand within int: the largest number let
// through is 999999999. A sign or a blank makes the line a verb instead.
bool IsNumber(std::string_view text)
{
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The result is a snapshot of pointers. A caller that runs window code while walking it has to ask
// IsOpen before it touches the next one, as CloseWindows does.
std::vector<TCustomForm*> ShownForms()
{
    std::vector<TCustomForm*> forms;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->Visible())
            forms.push_back(Screen->Forms(i));
    return forms;
}

// Compares addresses only and never looks into the form, so it may be asked about a window that
// has been deleted.
bool IsOpen(const TCustomForm* form)
{
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i) == form)
            return true;
    return false;
}

// The window's class, name and caption.
std::string Title(const TCustomForm& form) { return RenderHead(form); }

// What names a window on the lines of its changes.
std::string WindowLabel(const TCustomForm& form)
{
    return form.Name().IsEmpty() ? std::string(form.ClassName()) : ToUtf8(form.Name().View());
}

std::string LineText(const TRenderedLine& line)
{
    // Leading blanks are only indentation; without them a line counts as changed only when its
    // words did.
    std::string_view head = line.head;
    while (head.starts_with(' '))
        head.remove_prefix(1);
    return std::string(head) + line.shows;
}

// The lines of the new rendering that differ from the old one, then those that went, each named
// by its window and its control's path.
std::string ChangedLines(const std::string& window, const std::vector<TRenderedLine>& before,
                         const std::vector<TRenderedLine>& after)
{
    // The keys are views into the paths of "before", which outlives the map. With A "x" and B "y"
    // before, and A "x" and C "z" after, a window W yields "W/C: z" and then "W/B: (no longer
    // shown)".
    std::map<std::string_view, std::string> old;
    for (const TRenderedLine& line : before)
        old.emplace(line.path, LineText(line));
    std::string out;
    // The window's own line has an empty path and is named by the window alone, "W: " instead of
    // "W/Path: ".
    auto named = [&](const std::string& path) { return window + (path.empty() ? "" : "/" + path) + ": "; };
    for (const TRenderedLine& line : after) {
        const std::string text = LineText(line);
        const auto it = old.find(line.path);
        if (it == old.end() || it->second != text)
            out += named(line.path) + text + "\n";
        // Found paths leave the map, so what remains after this loop is exactly what the new
        // rendering lacks.
        if (it != old.end())
            old.erase(it);
    }
    for (const TRenderedLine& line : before)
        if (old.count(line.path))
            out += named(line.path) + "(no longer shown)\n";
    return out;
}

std::string ErrorText(std::exception_ptr error)
{
    // Rethrowing is the way to get at the type behind an exception_ptr. The pointer must not be
    // null; the callers pass std::current_exception() from inside a handler.
    try {
        std::rethrow_exception(error);
    } catch (const TException& e) {
        return ToUtf8(e.Text());
    } catch (...) {
        return ToUtf8(zq::DescribeException(std::current_exception()));
    }
}

}  // namespace

// Message boxes are printed and wait for an "answer" line; once the input has ended they get
// their default button, so that nothing waits for ever. File dialogs are cancelled. The driver
// hands every box to it: it is the sink installed before the driver.
class TSession::TBoxes final : public ScriptedUiSink {
public:
    explicit TBoxes(TSession& session) : session_(session), scope_(*this) {}

    // Runs inside the step that raised the box: the code that asked waits on the stack while this
    // loop reads the session's next lines. Only "answer", "expect" and "q" have an effect here.
    // Any other verb is refused and the box goes on waiting, so a script that forgets an answer
    // collects failures instead of acting on the windows behind the box.
    int MessageBox(const MessageBoxRequest& box) override
    {
        const std::vector<int> buttons = MessageBoxButtons(box.type);
        const int fallback = DefaultAnswer(box.type);
        std::string shown = "box \"" + ToUtf8(box.caption) + "\": " + ToUtf8(box.text) + "\n  buttons:";
        // The star marks the default button: a question whose default is No reads "buttons: Yes
        // No*".
        for (const int button : buttons)
            shown += " " + std::string(ButtonName(button)) + (button == fallback ? "*" : "");
        session_.Say(shown + "\n");
        Record(box);
        // When the session has ended already, as during CloseWindows, the loop is skipped and the
        // default button is returned at once.
        while (!session_.ended_) {
            std::string line;
            // False may mean a refused line or the end of the input; the loop's condition tells
            // them apart.
            if (!session_.ReadLine(line))
                continue;
            const auto [verb, rest] = SplitVerb(Trim(line));
            if (verb.empty() || verb[0] == '#')
                continue;
            // These lines do not pass through Step, so they are counted here. They do not clear
            // shown_ either: an "expect TEXT" after the answer still finds the box's text, along
            // with what the step showed once it went on.
            ++session_.linesRun_;
            if (verb == "q" && rest.empty()) {
                // The default button is returned below, the interrupted step finishes, and the
                // outer loops then stop on ended_.
                session_.ended_ = true;
                break;
            }
            // What the box says can be expected before it is answered.
            if (verb == "expect" && !rest.empty()) {
                session_.Expect(rest, &box);
                continue;
            }
            if (verb == "answer")
                for (const int button : buttons)
                    if (EqualsIgnoringAsciiCase(rest, ButtonName(button)))
                        return button;
            session_.Refuse("a box waits for its answer: \"answer\" and one of its buttons");
        }
        session_.Say("  answered " + std::string(ButtonName(fallback)) + " (the input has ended)\n");
        return fallback;
    }
    std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& dialog) override
    {
        // A cancelled dialog is only told, not refused: it does not make the session fail.
        session_.Say("file dialog \"" + ToUtf8(dialog.title) + "\": cancelled (the console chooses no files)\n");
        return std::nullopt;
    }
    std::optional<std::string> BrowseFolder(const FolderRequest& browser) override
    {
        session_.Say("folder browser \"" + ToUtf8(browser.title) + "\": cancelled (the console chooses no folders)\n");
        return std::nullopt;
    }

private:
    TSession& session_;
    ScopedUiSink scope_;
};

// TBoxes is built before the members declared after boxes_, such as ended_ and shown_, are
// initialised. Its constructor may therefore keep the reference to the session but not use it.
TSession::TSession(TConsole& console, TMode mode, TLineReader& input, bool full)
    : console_(console), mode_(mode), input_(input), full_(full), boxes_(std::make_unique<TBoxes>(*this))
{
}

// Defined here and not in the header, because deleting through the unique_ptr members needs the
// complete types TBoxes and TDriver.
TSession::~TSession() = default;

// False does not by itself mean the end: a refused line also gives false, and the next one can
// still be read. Callers go back to their loop and test ended_ there.
bool TSession::ReadLine(std::string& line)
{
    // Nothing could be printed about a failed console, so the session ends silently here; Run's
    // result reports it.
    if (console_.Failed()) {
        ended_ = true;
        return false;
    }
    if (mode_ == TMode::Terminal)
        console_.WriteUtf8("> ");
    switch (input_.Next(line)) {
    case TLineReader::TResult::End:
        ended_ = true;
        return false;
    case TLineReader::TResult::TooLong:
        Refuse("longer than 64 KiB, not run");
        return false;
    case TLineReader::TResult::NotText:
        Refuse("not text (UTF-8 without NUL bytes), not run");
        // A file that is no text is not run on: a line of it might read as a verb.
        if (mode_ != TMode::Terminal) {
            Say("the input is no text; it ends here\n");
            ended_ = true;
        }
        return false;
    case TLineReader::TResult::Line:
        break;
    }
    // The echo goes straight to the console and not through Say. Were it kept in shown_, "expect
    // TEXT" would find TEXT in its own echoed line and could not fail. Blank lines are not echoed.
    if (mode_ == TMode::Script && !Trim(line).empty())
        console_.WriteUtf8("> " + line + "\n");
    return true;
}

bool TSession::Run(TCounterHost& host)
{
    // host_, menu_ and driver_ have to be set before the first Step: RunCommand, Unmet and
    // ActivateWindow use them without a check.
    host_ = &host;
    menu_ = host.MenuCommands();
    // One driver for the session: its names resolve in the active window.
    driver_ = std::make_unique<TDriver>(nullptr);
    while (!ended_) {
        std::string line;
        if (!ReadLine(line))
            continue;
        // "q" has to be caught before Step, which has no branch for it and would refuse it as an
        // unknown verb.
        if (Trim(line) == "q")
            break;
        Step(line, *driver_, false);
    }
    // The windows close while the driver still exists, and the summary comes last so that it ends
    // the output.
    CloseWindows();
    driver_.reset();
    if (mode_ == TMode::Script)
        Summarise();
    return allActed_ && !console_.Failed();
}

// Runs one line from the main loop or from a modal window. A verb of the session that lacks its
// argument, such as a bare "show", matches no branch of its own and falls through to RunVerb,
// which refuses it. So does "activate" inside a modal window.
void TSession::Step(std::string_view line, TDriver& driver, bool inModal)
{
    line = Trim(line);
    if (line.empty() || line[0] == '#')
        return;
    const auto [verb, rest] = SplitVerb(line);
    ++linesRun_;
    // An expectation leaves shown_ alone, so that several in a row can test the same step. Blank
    // lines and comments have returned before this and do not clear it either.
    if (verb != "expect")
        shown_.clear();
    if (IsNumber(line)) {
        if (inModal)
            Refuse("a modal window is open: the lines act in it until it closes");
        else
            RunCommand(line, driver);
    } else if (verb == "help" && rest.empty()) {
        Say(std::string(kHelpHead) + std::string(DriverVerbsHelp()) + std::string(kHelpTail));
    } else if (verb == "windows" && rest.empty()) {
        ListWindows();
    } else if (verb == "show" && !rest.empty()) {
        ShowWindow(rest);
    } else if (verb == "activate" && !rest.empty() && !inModal) {
        ActivateWindow(rest);
    } else if (verb == "expect" && !rest.empty()) {
        Expect(rest, nullptr);
    } else if (verb == "answer") {
        Refuse("no box waits for an answer");
    } else {
        RunVerb(verb, rest, driver);
    }
    EndOnLostLog();
}

// A session whose log lost an entry would be reported as one that was recorded whole.
void TSession::EndOnLostLog()
{
    // host_ is null until Run sets it.
    const std::string failure = host_ ? host_->SessionLogFailure() : "";
    // The test of ended_ also keeps the message from appearing twice: a line run in a modal window
    // comes through here, and so does the outer step that opened the window.
    if (failure.empty() || ended_)
        return;
    Say("the session log cannot be written (" + failure + "); the session ends\n");
    allActed_ = false;
    ended_ = true;
}

void TSession::RunCommand(std::string_view number, TDriver& driver)
{
    // Cannot throw, as IsNumber let through only one to nine digits. Leading zeros do not matter:
    // "007" is command 7.
    const int command = std::stoi(std::string(number));
    if (!menu_.count(command)) {
        Refuse("command " + std::to_string(command) + " is no command of the menu");
        return;
    }
    if (!host_->ModuleStarted()) {
        Refuse("the module did not start: no command opens");
        return;
    }
    // Counts hidden windows too. With 3 windows before the command, 3 after it means that it
    // opened none, and the line is refused.
    const int before = Screen->FormCount();
    // Has to be armed before the call: a modal window opened by the command runs its own message
    // loop, and CallFunc does not return until that window closes. The lines meant for it are read
    // by RunModal during the call.
    driver.InNextModal([this](TDriver& modal) { RunModal(modal); });
    try {
        host_->Module().CallFunc(("COMMAND=" + std::to_string(command)).c_str(), 0);
        driver.Wait(kSettleMs);
        if (Screen->FormCount() == before)
            Refuse("command " + std::to_string(command) + " opened no window");
    } catch (...) {
        Refuse("command " + std::to_string(command) + " failed: " + ErrorText(std::current_exception()));
    }
    // Stands after the try block so that it is reached on failure too; a handler the command did
    // not use must not stay armed after the step.
    driver.Disarm();
    ShowChanges();
}

void TSession::RunVerb(std::string_view verb, std::string_view rest, TDriver& driver)
{
    // Armed on the driver the step was given. Inside a modal window that is the window's own
    // driver, so a modal window opened from another one gets a nested RunModal.
    driver.InNextModal([this](TDriver& modal) { RunModal(modal); });
    try {
        // False means that the verb is unknown and nothing was done. The handlers below tell apart
        // a malformed argument (TVerbError), a driver that could not act (DriverError) and
        // anything else thrown while the verb ran. The name is cut to 40 characters in the
        // message, since a line may be very long.
        if (RunDriverVerb(driver, verb, rest))
            driver.Wait(kSettleMs);
        else
            Refuse("\"" + std::string(verb.substr(0, 40)) + "\" is no verb; \"help\" lists them");
    } catch (const TVerbError& e) {
        Refuse(e.what());
    } catch (const DriverError& e) {
        Refuse(e.Reason());
    } catch (...) {
        Refuse(std::string(verb) + " failed: " + ErrorText(std::current_exception()));
    }
    driver.Disarm();
    ShowChanges();
}

// Called by the driver while the step that opened the window is still running. When it returns,
// control goes back to that step, whose own ShowChanges then reports the window as closed.
void TSession::RunModal(TDriver& modal)
{
    TCustomForm* form = modal.Form();
    // Shows the new window before the first line for it is read; otherwise the operator would have
    // to act on it unseen.
    ShowChanges();
    // IsOpen comes first because a line may have deleted the window, and the other two tests read
    // from it. A result other than mrNone means that the window is about to close, so the next
    // line belongs to the step outside.
    auto open = [form] { return IsOpen(form) && form->Visible() && form->ModalResult() == mrNone; };
    while (!ended_ && open()) {
        std::string line;
        if (!ReadLine(line))
            continue;
        // The modal window is closed as its close box would, and the session ends after it.
        if (Trim(line) == "q") {
            ended_ = true;
            break;
        }
        Step(line, modal, true);
    }
}

// A control's value is what the operator reads there, so a right text elsewhere in the window
// cannot stand in for a wrong one.
void TSession::Expect(std::string_view text, const MessageBoxRequest* box)
{
    std::string name;
    bool row = false;
    std::string value;
    // An empty name after this block selects the plain search for the text. Total "5,00" gives the
    // name Total and the value 5,00. Total 5,00 without quotes, Total "5,00" x with something
    // after the value, and a text that itself starts with a quote are all searched as they stand.
    try {
        auto [first, rest] = FirstWord(text);
        name = first;
        rest = Trim(rest);
        if (rest.starts_with("row ")) {
            row = true;
            // Four characters were matched, but only the three letters are removed; Trim takes the
            // blank.
            rest = Trim(rest.substr(3));
        }
        if (!name.empty() && !Trim(text).starts_with('"') && rest.starts_with('"')) {
            auto [quoted, after] = FirstWord(rest);
            if (Trim(after).empty())
                value = quoted;
            else
                name.clear();
        } else {
            name.clear();
        }
    } catch (const TVerbError&) {
        // An unclosed quote is no error here: the line is taken as plain text to look for.
        name.clear();
    }
    ++expectations_;
    if (name.empty()) {
        // A case-sensitive search for the text anywhere in the output.
        if (shown_.find(text) == std::string::npos)
            RefuseExpectation("expected \"" + std::string(text) + "\" in what the last step showed; it is not there");
        return;
    }
    if (const std::string unmet = Unmet(name, row, value, box); !unmet.empty())
        RefuseExpectation("expected " + name + (row ? " row" : "") + " \"" + value + "\": " + unmet);
}

// The name is tried in a fixed order: the word "box", then the class or name of the active window,
// then a control. The earlier meaning wins, so a control named "box" is never looked up.
std::string TSession::Unmet(const std::string& name, bool row, const std::string& value, const MessageBoxRequest* box)
{
    if (name == "box") {
        // Step passes null: by the time a line gets there, no box is waiting.
        if (box == nullptr)
            return "no box waits for its answer";
        const std::string said = ToUtf8(box->text);
        return said == value ? std::string() : "the box says \"" + said + "\"";
    }
    // A "row" expectation skips the window's caption and goes directly to the lists.
    TCustomForm* form = Screen->ActiveForm();
    if (form != nullptr && !row &&
        (EqualsIgnoringAsciiCase(name, form->ClassName()) || EqualsIgnoringAsciiCase(name, form->Name().View()))) {
        const std::string caption = ToUtf8(form->Caption().View());
        return caption == value ? std::string() : "the window's caption is \"" + caption + "\"";
    }
    try {
        // Only the name has to exist in the windows' code page, because the driver looks it up in
        // that form. The value is compared as UTF-8.
        const std::optional<std::string> path = ConvertCodePage(CP_UTF8, CP_ACP, name);
        if (!path)
            return "the name has a character the code page of the windows lacks";
        if (!row) {
            const std::string shown = ToUtf8(driver_->Text(*path));
            return shown == value ? std::string() : "it shows \"" + shown + "\"";
        }
        for (const std::string& line : driver_->Rows(*path)) {
            const std::string cells = ToUtf8(line);
            // Walks the cells of one row, which are joined by " | ". In "7 | Stamps | 0,85" the
            // separators are at 1 and 10, so the cells start at 0, 4 and 13. The whole cell has to
            // be equal: "Stamp" does not match "Stamps".
            for (size_t start = 0;;) {
                const size_t end = cells.find(" | ", start);
                if (cells.substr(start, end == std::string::npos ? std::string::npos : end - start) == value)
                    return {};
                // No separator follows the last cell, which has just been compared.
                if (end == std::string::npos)
                    break;
                start = end + 3;
            }
        }
        return "no row has it";
    } catch (const DriverError& e) {
        // A control that the driver cannot find or read makes the expectation fail with the
        // driver's reason instead of breaking off the step.
        return e.Reason();
    }
}

void TSession::ListWindows()
{
    const std::vector<TCustomForm*> forms = ShownForms();
    if (forms.empty())
        Say("no window is open\n");
    // The numbers are positions among the visible windows, counted as FindWindow counts them. They
    // shift when a window opens or closes.
    for (size_t i = 0; i < forms.size(); ++i)
        Say(std::to_string(i + 1) + " " + Title(*forms[i]) + "\n");
}

// The first window that matches in any of the four ways wins. Name and class ignore ASCII case;
// the caption has to match exactly. Null when no visible window fits.
TCustomForm* TSession::FindWindow(std::string_view name) const
{
    const std::vector<TCustomForm*> forms = ShownForms();
    for (size_t i = 0; i < forms.size(); ++i) {
        TCustomForm& form = *forms[i];
        if (name == std::to_string(i + 1) || EqualsIgnoringAsciiCase(name, form.Name().View()) ||
            EqualsIgnoringAsciiCase(name, form.ClassName()) || name == ToUtf8(form.Caption().View()))
            return &form;
    }
    return nullptr;
}

void TSession::ShowWindow(std::string_view name)
{
    TCustomForm* form = FindWindow(name);
    if (form == nullptr) {
        Refuse("no open window is named \"" + std::string(name) + "\"");
        return;
    }
    std::vector<TRenderedLine> lines = Lines(*form);
    Say(JoinRendering(lines));
    // What was just printed becomes the basis for the next comparison, so ShowChanges does not
    // report it a second time.
    seen_[form] = {Title(*form), std::move(lines), form->ViewChanges(), FocusManager::Focused(*form)};
}

void TSession::ActivateWindow(std::string_view name)
{
    TCustomForm* form = FindWindow(name);
    if (form == nullptr) {
        Refuse("no open window is named \"" + std::string(name) + "\"");
        return;
    }
    try {
        form->Show();
        // Handles what Show has queued without letting time pass. This path does not call
        // ShowChanges; changes caused by the activation appear with the next step that does.
        driver_->Wait(0);
    } catch (...) {
        Refuse("activate failed: " + ErrorText(std::current_exception()));
        return;
    }
    Say("active: " + Title(*form) + "\n");
}

std::vector<TRenderedLine> TSession::Lines(const TCustomForm& form) const
{
    // A list shows the rows of its first screens, the others counted.
    constexpr int kRowsShown = 20;
    // Every rendering the session compares comes from here with the same options, so a difference
    // between two of them comes from the window and not from the way it was rendered.
    return RenderLines(form, full_ ? TRenderOptions{} : TRenderOptions{.everything = false, .rows = kRowsShown});
}

// Only a window whose paints or focus moved since it was last rendered is rendered again (and
// the active one, whatever it did), so that the windows left alone cost a step nothing.
void TSession::ShowChanges()
{
    // Runs first, before anything is printed or compared.
    if (stepObserver_)
        stepObserver_();
    if (host_ != nullptr)
        if (const std::string common = host_->CommonWindows(); !common.empty())
            Say(ToUtf8(common));
    const std::vector<TCustomForm*> shown = ShownForms();
    const std::set<const TCustomForm*> showing(shown.begin(), shown.end());
    // A key in seen_ may belong to a deleted window, so it serves only as an address to look up;
    // the title printed was stored while the window existed. A window that was merely hidden
    // counts as closed too.
    for (auto it = seen_.begin(); it != seen_.end();) {
        if (showing.count(it->first)) {
            ++it;
            continue;
        }
        Say("closed: " + it->second.title + "\n");
        // erase returns the next entry, which is why only the other branch advances the iterator.
        it = seen_.erase(it);
    }
    rendered_ = 0;
    const TCustomForm* active = Screen->ActiveForm();
    for (TCustomForm* form : shown) {
        const TWinControl* focused = FocusManager::Focused(*form);
        const auto it = seen_.find(form);
        // A window recorded with 14 view changes that still has 14 and the same focus is skipped;
        // at 15 it is rendered again.
        if (it != seen_.end() && form != active && it->second.viewChanges == form->ViewChanges() &&
            it->second.focused == focused)
            continue;
        ++rendered_;
        std::vector<TRenderedLine> lines = Lines(*form);
        if (it == seen_.end()) {
            Say(JoinRendering(lines));
        } else if (full_) {
            // Full mode prints the whole window, but only when some line of it differs.
            if (const std::string whole = JoinRendering(lines); whole != JoinRendering(it->second.lines))
                Say(whole);
        } else {
            // Empty when a render brought no difference, and then nothing visible is printed.
            Say(ChangedLines(WindowLabel(*form), it->second.lines, lines));
        }
        // Stored even when nothing was printed, so that the counter and the focus are up to date
        // and the window can be skipped next time.
        seen_[form] = {Title(*form), std::move(lines), form->ViewChanges(), focused};
    }
}

// Each window through its close path, its close query included; what stays open after that
// goes with the module all the same: its code is in the module.
void TSession::CloseWindows()
{
    // A "q" in the main loop has not set this yet. Without it, a box raised by a close query would
    // wait for another line instead of getting its default button.
    ended_ = true;
    for (TCustomForm* form : ShownForms()) {
        // Closing one window may have destroyed others of the snapshot.
        if (!IsOpen(form))
            continue;
        // Taken before the close, as the window may be gone when the message needs its title.
        const std::string title = Title(*form);
        try {
            form->Close();
            // Lets the messages queued by the close run before the next window's turn.
            Application->ProcessMessages();
        } catch (...) {
            Say("closing " + title + " failed: " + ErrorText(std::current_exception()) + "\n");
        }
    }
    // Reports the windows that closed normally, before those left over are deleted without a
    // message.
    ShowChanges();
    // The count is read again each time, because deleting one window may take others with it. The
    // loop relies on a deleted window leaving Screen.
    while (Screen->FormCount() > 0)
        delete Screen->Forms(Screen->FormCount() - 1);
    seen_.clear();
}

void TSession::Refuse(const std::string& why)
{
    // A refusal does not stop the session; it makes Run return false and is listed in the summary.
    // As it is printed through Say, an "expect TEXT" can look for its wording.
    allActed_ = false;
    failures_.push_back({input_.Number(), why});
    Say("line " + std::to_string(input_.Number()) + ": " + why + "\n");
}

void TSession::RefuseExpectation(const std::string& why)
{
    // A failed expectation counts twice, as an expectation and as a failed line. Five lines with
    // one failing expectation give "summary: 5 lines run, 1 failed; 1 expectation, 1 failed".
    ++expectationsFailed_;
    Refuse(why);
}

void TSession::Summarise()
{
    const auto count = [](size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    std::string summary = "summary: " + count(static_cast<size_t>(linesRun_), "line", "lines") + " run, " +
                          std::to_string(failures_.size()) + " failed; " +
                          count(static_cast<size_t>(expectations_), "expectation", "expectations") + ", " +
                          std::to_string(expectationsFailed_) + " failed\n";
    for (const TFailure& failure : failures_) {
        // One line a failure: a reason that runs on is cut at its first line.
        const std::string reason = failure.why.substr(0, failure.why.find('\n'));
        summary += "  line " + std::to_string(failure.line) + ": " + reason + "\n";
    }
    Say(summary);
}

void TSession::Say(const std::string& text)
{
    // Grows over all output of a step, nested boxes and modal windows included, until Step clears
    // it.
    shown_ += text;
    console_.WriteUtf8(text);
}

}  // namespace zq::counter
