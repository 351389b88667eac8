/*
 * Turns the verbs of a line into calls on the window driver. RunDriverVerb picks the verb and
 * reads its words through TArguments, which splits them with FirstWord and converts them to the
 * windows' code page; Number and Key interpret numbers and key names. Bad input is reported by
 * throwing TVerbError before the driver is called, while a verb that is not known gives false.
 * Trim and FirstWord also serve the session's own parsing.
 */
#include "verbs.h"

#include <charconv>
#include <optional>
#include <utility>

#include "platform/driver/tdriver.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/asciicase.h"
#include "platform/win/codepage.h"

namespace zq::counter {

namespace {

constexpr std::string_view kHelp =
    "  focus CONTROL               the focus to a control (by its name or its caption)\n"
    "  type TEXT                   types TEXT where the focus is\n"
    "  paste TEXT                  pastes TEXT where the focus is\n"
    "  press KEY                   a key: Enter, Tab, Esc, F5, Down, Shift+Tab, Ctrl+C, ...\n"
    "  select CONTROL START [LEN]  the caret (and a selection) in a control's text\n"
    "  pick CONTROL ITEM           a combo box's item\n"
    "  click CONTROL               also doubleclick and rightclick\n"
    "  choose CAPTION              an item of the pop-up menu that is open\n"
    "  clickrow CONTROL ROW        a row of a list (from 1); also doubleclickrow, rightclickrow,\n"
    "                              checkrow (clicks it and presses Space)\n"
    "  clickheader CONTROL COLUMN  a column's header (from 1)\n"
    "  wait MS                     time passes: what falls due runs\n"
    "  close                       closes the active window as its close box does\n";

// A text of the line as the window's code page holds it.
std::string InCodePage(std::string_view utf8)
{
    // A character that the code page lacks is an error, not replaced: a changed name or text would
    // act on something the line did not say.
    const std::optional<std::string> text = ConvertCodePage(CP_UTF8, CP_ACP, utf8);
    if (!text)
        throw TVerbError("\"" + std::string(utf8) + "\" has a character the code page of the windows lacks");
    return *text;
}

int Number(std::string_view word, std::string_view usage, int from)
{
    int value = 0;
    // The whole word has to be a number: "12a" stops early, "+5" is not accepted by from_chars,
    // and a value too large for int sets the error. "-1" parses but fails the lower bound.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc{} || end != word.data() + word.size() || value < from)
        throw TVerbError("\"" + std::string(word) + "\" is no number of " + std::string(usage));
    return value;
}

struct TKeyName {
    std::string_view name;
    WORD key;
};
// Several names may stand for one key. Key tries this table before single characters and ignores
// ASCII case.
constexpr TKeyName kKeys[] = {
    {"Enter", VK_RETURN},  {"Return", VK_RETURN}, {"Tab", VK_TAB},         {"Esc", VK_ESCAPE},
    {"Escape", VK_ESCAPE}, {"Backspace", VK_BACK}, {"Delete", VK_DELETE},  {"Del", VK_DELETE},
    {"Insert", VK_INSERT}, {"Home", VK_HOME},      {"End", VK_END},        {"PageUp", VK_PRIOR},
    {"PageDown", VK_NEXT}, {"Up", VK_UP},          {"Down", VK_DOWN},      {"Left", VK_LEFT},
    {"Right", VK_RIGHT},   {"Space", VK_SPACE},    {"F1", VK_F1},          {"F2", VK_F2},
    {"F3", VK_F3},         {"F4", VK_F4},          {"F5", VK_F5},          {"F6", VK_F6},
    {"F7", VK_F7},         {"F8", VK_F8},          {"F9", VK_F9},          {"F10", VK_F10},
    {"F11", VK_F11},       {"F12", VK_F12},
};

// "Shift+Tab", "Ctrl+C", "F5", "a".
std::pair<WORD, TShiftState> Key(std::string_view text)
{
    TShiftState shift;
    // Takes off one modifier for each plus that has something after it: "Shift+Tab" finds the plus
    // at 5, notes Shift and leaves "Tab". A plus at the very end stays in the text, which then
    // matches no key.
    for (size_t plus; (plus = text.find('+')) != std::string_view::npos && plus + 1 < text.size();) {
        const std::string_view modifier = text.substr(0, plus);
        if (EqualsIgnoringAsciiCase(modifier, "Shift"))
            shift << ssShift;
        else if (EqualsIgnoringAsciiCase(modifier, "Ctrl") || EqualsIgnoringAsciiCase(modifier, "Control"))
            shift << ssCtrl;
        else if (EqualsIgnoringAsciiCase(modifier, "Alt"))
            shift << ssAlt;
        else
            throw TVerbError("\"" + std::string(modifier) + "\" is no modifier: Shift, Ctrl or Alt");
        text.remove_prefix(plus + 1);
    }
    for (const TKeyName& k : kKeys)
        if (EqualsIgnoringAsciiCase(text, k.name))
            return {k.key, shift};
    if (text.size() == 1) {
        const char c = text[0];
        // The key code of a letter is its capital in ASCII, so "a" and "A" press the same key; a
        // capital does not add Shift.
        if (c >= 'a' && c <= 'z')
            return {static_cast<WORD>(c - 'a' + 'A'), shift};
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return {static_cast<WORD>(c), shift};
    }
    throw TVerbError("\"" + std::string(text) + "\" is no key; keys are letters, digits, Enter, Tab, Esc, "
                     "Backspace, Delete, Insert, Home, End, PageUp, PageDown, the arrows, Space and F1 to F12");
}

// The words a verb takes, each in the windows' code page; the last may be the rest of the line.
class TArguments {
public:
    // Keeps views, not copies, so the object must not outlive the line. The usage text is used for
    // the message when words are missing or left over.
    TArguments(std::string_view verb, std::string_view usage, std::string_view rest)
        : verb_(verb), usage_(usage), rest_(Trim(rest))
    {
    }
    std::string Word()
    {
        if (rest_.empty())
            Wrong();
        // A quoted empty word ("") is a word and gives an empty string; only a line with nothing
        // left is wrong.
        auto [word, rest] = FirstWord(rest_);
        rest_ = rest;
        return InCodePage(word);
    }
    std::optional<std::string> OptionalWord() { return rest_.empty() ? std::nullopt : std::optional(Word()); }
    std::string Rest()
    {
        if (rest_.empty())
            Wrong();
        // Takes everything left as it stands, quotes and inner blanks included, and leaves nothing
        // behind, so that End would pass afterwards.
        return InCodePage(std::exchange(rest_, std::string_view()));
    }
    int Count(std::string_view what, int from = 1) { return Number(Word(), what, from); }
    // Called after the last word, so that a surplus word is refused instead of silently ignored.
    void End() const
    {
        if (!rest_.empty())
            Wrong();
    }

private:
    [[noreturn]] void Wrong() const { throw TVerbError("usage: " + std::string(verb_) + " " + std::string(usage_)); }

    std::string_view verb_, usage_, rest_;
};

// The active window's close box: the system menu's close, as an operator's click sends it.
void CloseActiveWindow(TDriver& driver)
{
    TCustomForm* form = Screen->ActiveForm();
    if (form == nullptr)
        throw TVerbError("no window is open");
    // Posted, not sent: the call returns at once, and the close runs from the message loop inside
    // Wait, as it would after a click.
    PostMessageA(form->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    driver.Wait(0);
}

}  // namespace

std::string_view Trim(std::string_view text)
{
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    // For " ab " the first character is at 1 and the last at 2, so the length is 2 - 1 + 1 = 2.
    // Text with only blanks and tabs has returned above, so the last position exists here.
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// Returns the first word as a copy with its quotes and escapes resolved, and the trimmed rest as a
// view into the argument. An empty text gives an empty word.
std::pair<std::string, std::string_view> FirstWord(std::string_view rest)
{
    rest = Trim(rest);
    std::string word;
    size_t at = 0;
    if (!rest.empty() && rest[0] == '"') {
        for (at = 1; at < rest.size() && rest[at] != '"'; ++at) {
            // A backslash escapes only a quote or another backslash; before any other character it
            // is kept, so a quoted C:\data stays as written. "a \"b\"" becomes a "b".
            if (rest[at] == '\\' && at + 1 < rest.size() && (rest[at + 1] == '"' || rest[at + 1] == '\\'))
                ++at;
            word += rest[at];
        }
        // The loop ran to the end without meeting the closing quote.
        if (at >= rest.size())
            throw TVerbError("a quoted word without its closing \"");
        ++at;
    } else {
        // npos is the largest size_t, so without a blank the minimum is the length and the whole
        // text is the word.
        at = std::min(rest.find_first_of(" \t"), rest.size());
        word = rest.substr(0, at);
    }
    return {word, Trim(rest.substr(at))};
}

std::string_view DriverVerbsHelp() { return kHelp; }

// False means only that the verb is not one of these, with nothing done. Wrong arguments throw
// TVerbError.
bool RunDriverVerb(TDriver& driver, std::string_view verb, std::string_view rest)
{
    // Every argument is read and checked before the driver acts.
    if (verb == "focus") {
        TArguments a(verb, "CONTROL", rest);
        const std::string control = a.Word();
        a.End();
        driver.Focus(control);
    } else if (verb == "type" || verb == "paste") {
        TArguments a(verb, "TEXT", rest);
        const std::string text = a.Rest();
        verb == "type" ? driver.Type(text) : driver.Paste(text);
    } else if (verb == "press") {
        TArguments a(verb, "KEY", rest);
        const auto [key, shift] = Key(a.Word());
        a.End();
        driver.Press(key, shift);
    } else if (verb == "select") {
        TArguments a(verb, "CONTROL START [LENGTH]", rest);
        const std::string control = a.Word();
        const int start = a.Count("a position", 0);
        // Checked by Number below, while the arguments of Select are evaluated and so still before
        // the driver acts. Without a length it is 0, which only places the caret.
        const std::optional<std::string> length = a.OptionalWord();
        a.End();
        driver.Select(control, start, length ? Number(*length, "a length", 0) : 0);
    } else if (verb == "pick") {
        TArguments a(verb, "CONTROL ITEM", rest);
        const std::string control = a.Word();
        // The item is the rest of the line and may hold blanks without quotes; a control's name
        // with blanks needs them.
        const std::string item = a.Rest();
        driver.Pick(control, item);
    } else if (verb == "click" || verb == "doubleclick" || verb == "rightclick") {
        TArguments a(verb, "CONTROL", rest);
        const std::string control = a.Word();
        a.End();
        if (verb == "click")
            driver.Click(control);
        else if (verb == "doubleclick")
            driver.DoubleClick(control);
        else
            driver.RightClick(control);
    } else if (verb == "choose") {
        TArguments a(verb, "CAPTION", rest);
        driver.Choose(a.Rest());
    } else if (verb == "clickrow" || verb == "doubleclickrow" || verb == "rightclickrow" || verb == "checkrow") {
        TArguments a(verb, "CONTROL ROW", rest);
        const std::string control = a.Word();
        // Rows are typed from 1 and the driver counts from 0: row 1 becomes 0. Count refuses 0, so
        // -1 never reaches the driver.
        const int row = a.Count("a row") - 1;
        a.End();
        // All four verbs share one parse; "checkrow" clicks the row first so that Space goes to
        // it.
        if (verb == "clickrow")
            driver.ClickRow(control, row);
        else if (verb == "doubleclickrow")
            driver.DoubleClickRow(control, row);
        else if (verb == "rightclickrow")
            driver.RightClickRow(control, row);
        else
            driver.ClickRow(control, row).Press(VK_SPACE);
    } else if (verb == "clickheader") {
        TArguments a(verb, "CONTROL COLUMN", rest);
        const std::string control = a.Word();
        const int column = a.Count("a column") - 1;
        a.End();
        driver.ClickHeader(control, column);
    } else if (verb == "wait") {
        TArguments a(verb, "MS", rest);
        const int milliseconds = a.Count("milliseconds", 0);
        a.End();
        driver.Wait(milliseconds);
    } else if (verb == "close") {
        // The temporary exists only to refuse words after "close".
        TArguments(verb, "", rest).End();
        CloseActiveWindow(driver);
    } else {
        return false;
    }
    return true;
}

}  // namespace zq::counter
