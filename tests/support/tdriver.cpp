#include "support/tdriver.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstrings.h"
#include "platform/vcl/focusmanager.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomcombobox.h"
#include "platform/vcl/tcustomedit.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/vcl/tscreen.h"
#include "platform/vcl/tstatusbar.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/commctrl.h"

namespace zq::test {

namespace {

constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;

LPARAM PackPoint(TPoint at)
{
    return static_cast<LPARAM>(static_cast<uint16_t>(at.X)) | (static_cast<LPARAM>(static_cast<uint16_t>(at.Y)) << 16);
}

WPARAM MouseKeys(TShiftState shift)
{
    WPARAM keys = 0;
    if (shift.Contains(ssShift))
        keys |= MK_SHIFT;
    if (shift.Contains(ssCtrl))
        keys |= MK_CONTROL;
    return keys;
}

// The character a key makes, 0 for none (arrows, function keys, Alt combinations).
char CharOf(WORD key, TShiftState shift)
{
    if (shift.Contains(ssAlt))
        return 0;
    if (key >= 'A' && key <= 'Z') {
        if (shift.Contains(ssCtrl))
            return static_cast<char>(key - 'A' + 1);
        return static_cast<char>(shift.Contains(ssShift) ? key : key - 'A' + 'a');
    }
    if (shift.Contains(ssCtrl))
        return 0;
    if (key >= '0' && key <= '9')
        return static_cast<char>(key);
    switch (key) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_SPACE:
        return static_cast<char>(key);
    default:
        return 0;
    }
}

// The key an ASCII character is typed with on the standard layout, and whether Shift is held;
// 0 for a control character.
WORD KeyOf(char c, TShiftState& shift)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<WORD>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') {
        shift << ssShift;
        return static_cast<WORD>(c);
    }
    if ((c >= '0' && c <= '9') || c == ' ')
        return static_cast<WORD>(c);
    // Each key with its plain and its shifted character.
    static constexpr struct {
        WORD key;
        char plain, shifted;
    } keys[] = {{'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'}, {'5', '5', '%'},
                {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('}, {'0', '0', ')'},
                {0xBA, ';', ':'}, {0xBB, '=', '+'}, {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
                {VK_OEM_PERIOD, '.', '>'}, {0xBF, '/', '?'}, {0xC0, '`', '~'}, {0xDB, '[', '{'},
                {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'}};
    for (const auto& k : keys) {
        if (c == k.plain)
            return k.key;
        if (c == k.shifted) {
            shift << ssShift;
            return k.key;
        }
    }
    return 0;
}

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

std::vector<std::string> Split(std::string_view path)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = path.find('/', from)) != std::string_view::npos; from = at + 1)
        parts.emplace_back(path.substr(from, at - from));
    parts.emplace_back(path.substr(from));
    return parts;
}

void Collect(const TWinControl& parent, const std::string& name, std::vector<TControl*>& found)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        if (c->Name().Std() == name)
            found.push_back(c);
        if (c->Is<TWinControl>())
            Collect(static_cast<const TWinControl&>(*c), name, found);
    }
}

std::string WithoutAccelerator(const std::string& caption)
{
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

TMenuItem* FindItem(TMenuItem& menu, const std::string& caption)
{
    for (int i = 0; i < menu.Count(); ++i) {
        TMenuItem* item = menu.Items(i);
        if (WithoutAccelerator(item->Caption().Std()) == caption)
            return item;
        if (TMenuItem* inner = FindItem(*item, caption))
            return inner;
    }
    return nullptr;
}

}  // namespace

// What the drivers of one test share: the boxes, the modal forms armed, the time.
class TDriver::Session : public UiSink {
public:
    // A scripted sink already installed (a host fixture's) keeps the answers and the record, so
    // that the test and the driver see the same boxes.
    Session()
        : script_(dynamic_cast<ScriptedUiSink*>(&CurrentUiSink()) ? static_cast<ScriptedUiSink*>(&CurrentUiSink()) : &own_),
          sink_(*this)
    {
        if (!clock::IsVirtual())
            clock::Advance(0);
        previousIdle_ = SetModalIdle([this](TCustomForm& modal) { return RunArmed(modal); });
    }
    ~Session() override
    {
        SetModalIdle(std::move(previousIdle_));
        // What a test armed and never saw happen would otherwise pass unnoticed.
        if (!armed_.empty())
            ADD_FAILURE() << armed_.size() << " action(s) armed for a modal form never ran";
        if (own_.UnusedAnswers() > 0)
            ADD_FAILURE() << own_.UnusedAnswers() << " answer(s) armed for a message box were never used";
    }

    int MessageBox(const MessageBoxRequest& box) override
    {
        int64_t open = 0;
        if (!boxWaits_.empty()) {
            open = boxWaits_.front();
            boxWaits_.pop_front();
        }
        int answer = script_->MessageBox(box);
        // The box's own loop: what is posted and what falls due while it is open runs under it.
        if (open > 0)
            Pass(open);
        return answer;
    }

    void Pass(int64_t milliseconds)
    {
        uint64_t end = clock::Ticks() + static_cast<uint64_t>(std::max<int64_t>(0, milliseconds));
        ProcessMessages();
        for (;;) {
            uint64_t now = clock::Ticks();
            std::optional<uint64_t> due = NextTimerDue();
            uint64_t step = due && *due <= end ? std::max(*due, now) : end;
            clock::Advance(static_cast<int64_t>(step - now));
            ProcessMessages();
            if (step >= end)
                return;
        }
    }

    // Inside a modal loop with nothing left to do: the operator acts now, or never.
    bool RunArmed(TCustomForm& modal)
    {
        if (armed_.empty() || failure_)
            return false;
        auto action = std::move(armed_.front());
        armed_.pop_front();
        try {
            TDriver inner(&modal, self_.lock());
            action(inner);
        } catch (const DriverError&) {
            failure_ = std::current_exception();
        }
        if (modal.Visible() && modal.ModalResult() == mrNone)
            PostMessageA(modal.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }

    // A step failed inside a modal form: the failure goes on once the loop is out of it.
    void Rethrow()
    {
        if (std::exception_ptr failure = std::exchange(failure_, nullptr))
            std::rethrow_exception(failure);
    }

    std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& dialog) override { return script_->FileDialog(dialog); }
    std::optional<std::string> BrowseFolder(const FolderRequest& browser) override { return script_->BrowseFolder(browser); }
    void SetClipboardText(std::string text) override { script_->SetClipboardText(std::move(text)); }
    std::string ClipboardText() override { return script_->ClipboardText(); }

    ScriptedUiSink own_;
    ScriptedUiSink* script_;
    std::weak_ptr<Session> self_;
    std::deque<std::function<void(TDriver&)>> armed_;
    std::deque<int64_t> boxWaits_;
    std::exception_ptr failure_;

private:
    ScopedUiSink sink_;
    ModalIdle previousIdle_;
};

TDriver::TDriver(TCustomForm* form) : TDriver(form, nullptr) {}

TDriver::TDriver(TCustomForm* form, std::shared_ptr<Session> session) : form_(form), session_(std::move(session))
{
    if (!session_) {
        session_ = std::make_shared<Session>();
        session_->self_ = session_;
    }
    if (form_ && !form_->Visible()) {
        try {
            form_->Show();
        } catch (...) {
            Application->HandleException(form_);
        }
        Run();
    }
}

TDriver::~TDriver() = default;

TCustomForm* TDriver::ActiveForm() const
{
    TCustomForm* active = Screen->ActiveForm();
    return active ? active : form_;
}

std::string TDriver::Rendering() const
{
    TCustomForm* form = ActiveForm();
    return form ? RenderControl(*form) : std::string("(no form)\n");
}

void TDriver::Fail(std::string_view verb, std::string_view path, std::string_view why) const
{
    // The failure is read on a terminal, beside the rendering: UTF-8 throughout.
    throw DriverError(std::string(verb) + " \"" + ToUtf8(path) + "\": " + ToUtf8(why) + "\n" + Rendering());
}

TControl* TDriver::Find(std::string_view verb, std::string_view path) const
{
    TCustomForm* form = ActiveForm();
    if (!form)
        Fail(verb, path, "no form is shown");
    TControl* at = form;
    for (const std::string& name : Split(path)) {
        if (!at->Is<TWinControl>())
            Fail(verb, path, "\"" + at->Name().Std() + "\" holds no controls");
        std::vector<TControl*> found;
        Collect(static_cast<TWinControl&>(*at), name, found);
        if (found.empty())
            Fail(verb, path, "no control \"" + name + "\" in " + form->Name().Std());
        if (found.size() > 1)
            Fail(verb, path, "\"" + name + "\" names " + std::to_string(found.size()) + " controls; give its path");
        at = found.front();
    }
    return at;
}

TControl* TDriver::Reachable(std::string_view verb, std::string_view path) const
{
    TControl* c = Find(verb, path);
    if (!c->Showing())
        Fail(verb, path, "the control is hidden");
    for (const TControl* p = c; p; p = p->Parent())
        if (!p->Enabled())
            Fail(verb, path, p == c ? "the control is disabled" : "its container \"" + p->Name().Std() + "\" is disabled");
    return c;
}

void TDriver::Run(TShiftState shift)
{
    SetInputShift(shift);
    ProcessMessages();
    SetInputShift({});
    session_->Rethrow();
}

TDriver& TDriver::Focus(std::string_view path)
{
    TControl* c = Reachable("Focus", path);
    if (!c->Is<TWinControl>())
        Fail("Focus", path, "the control takes no focus");
    // An operator's focus move is input: a raising exit goes to the error handler.
    try {
        static_cast<TWinControl*>(c)->SetFocus();
    } catch (...) {
        Application->HandleException(c);
    }
    Run();
    return *this;
}

namespace {

HWND FocusWindow(TCustomForm& form)
{
    TWinControl* focused = FocusManager::Focused(form);
    return focused ? focused->Handle() : form.Handle();
}

}  // namespace

TDriver& TDriver::Type(std::string_view bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        TCustomForm* form = ActiveForm();
        if (!form)
            Fail("Type", bytes, "no form is shown");
        HWND window = FocusWindow(*form);
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (IsLeadByte(c) && i + 1 < bytes.size()) {
            PostMessageA(window, WM_CHAR, c, 0);
            PostMessageA(window, WM_CHAR, static_cast<unsigned char>(bytes[++i]), 0);
            Run();
            continue;
        }
        TShiftState shift;
        WORD key = KeyOf(static_cast<char>(c), shift);
        if (key)
            PostMessageA(window, WM_KEYDOWN, key, 0);
        PostMessageA(window, WM_CHAR, c, 0);
        Run(shift);
        if (key && (form = ActiveForm()))
            PostMessageA(FocusWindow(*form), WM_KEYUP, key, 0);
        Run(shift);
    }
    return *this;
}

TDriver& TDriver::Paste(std::string_view text)
{
    SetClipboardText(text);
    return Press('V', TShiftState{ssCtrl});
}

TDriver& TDriver::Press(WORD key, TShiftState shift)
{
    TCustomForm* form = ActiveForm();
    if (!form)
        Fail("Press", "", "no form is shown");
    HWND window = FocusWindow(*form);
    bool alt = shift.Contains(ssAlt);
    PostMessageA(window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 0);
    if (char c = CharOf(key, shift))
        PostMessageA(window, WM_CHAR, static_cast<unsigned char>(c), 0);
    Run(shift);
    // The key comes up where the focus is by then.
    if ((form = ActiveForm()))
        PostMessageA(FocusWindow(*form), alt ? WM_SYSKEYUP : WM_KEYUP, key, 0);
    Run(shift);
    return *this;
}

TDriver& TDriver::Select(std::string_view path, int start, int length)
{
    TControl* c = Reachable("Select", path);
    auto* edit = dynamic_cast<TCustomEdit*>(c);
    if (!edit)
        Fail("Select", path, "the control has no caret");
    Focus(path);
    Press(VK_HOME);
    int size = static_cast<int>(edit->Text().Length());
    if (start < 0 || length < 0 || start + length > size)
        Fail("Select", path, "the text has " + std::to_string(size) + " bytes");
    // The arrows step over whole characters, so a place inside one is never reached.
    while (edit->SelStart() < start) {
        int before = edit->SelStart();
        Press(VK_RIGHT);
        if (edit->SelStart() == before)
            Fail("Select", path, "the caret does not move");
    }
    if (edit->SelStart() != start)
        Fail("Select", path, "byte " + std::to_string(start) + " is inside a character");
    while (edit->SelLength() < length) {
        int before = edit->SelLength();
        Press(VK_RIGHT, TShiftState{ssShift});
        if (edit->SelLength() == before)
            Fail("Select", path, "the selection does not grow");
    }
    if (edit->SelLength() != length)
        Fail("Select", path, "byte " + std::to_string(start + length) + " is inside a character");
    return *this;
}

TDriver& TDriver::Pick(std::string_view path, std::string_view item)
{
    auto* combo = dynamic_cast<TCustomComboBox*>(Reachable("Pick", path));
    if (!combo)
        Fail("Pick", path, "the control is no combo box");
    if (combo->Style() == csSimple)
        Fail("Pick", path, "the combo box has no drop-down list");
    int index = -1;
    for (int i = 0; i < combo->Items()->Count() && index < 0; ++i)
        if (combo->Items()->Strings(i).View() == item)
            index = i;
    if (index < 0)
        Fail("Pick", path, "the list holds no item \"" + std::string(item) + "\"");
    if (!combo->DroppedDown())
        ClickAt(path, {combo->Width() - 8, combo->Height() / 2});
    if (!combo->DroppedDown())
        Fail("Pick", path, "the list does not open");
    for (int guard = combo->Items()->Count(); guard >= 0; --guard) {
        int top = combo->DropTopIndex();
        if (index >= top && index < top + combo->DropRowCount())
            break;
        TPoint below{combo->Width() / 2, combo->Height() + combo->ItemHeight() / 2};
        Mouse(*combo, WM_MOUSEWHEEL, below, {}, static_cast<WPARAM>(static_cast<uint16_t>(index < top ? 120 : -120)) << 16);
        Run();
    }
    int row = index - combo->DropTopIndex();
    if (row < 0 || row >= combo->DropRowCount())
        Fail("Pick", path, "the list does not scroll to the item");
    ClickAt(path, {combo->Width() / 2, combo->Height() + row * combo->ItemHeight() + combo->ItemHeight() / 2});
    return *this;
}

void TDriver::Mouse(TControl& control, UINT message, TPoint at, TShiftState shift, WPARAM extra)
{
    // A control without a window gets its mouse through its parent's, at its place there.
    TPoint screen = control.ClientToScreen(at);
    SetCursorPosition(screen);
    TControl* target = &control;
    while (!target->Is<TWinControl>()) {
        at = {at.X + target->Left(), at.Y + target->Top()};
        target = target->Parent();
    }
    // The wheel carries screen coordinates, as the context menu does.
    if (message == WM_MOUSEWHEEL)
        at = screen;
    PostMessageA(static_cast<TWinControl*>(target)->Handle(), message, MouseKeys(shift) | extra, PackPoint(at));
}

namespace {

TPoint Centre(const TControl& c) { return {c.Width() / 2, c.Height() / 2}; }

}  // namespace

TDriver& TDriver::Click(std::string_view path, TShiftState shift)
{
    return ClickAt(path, Centre(*Find("Click", path)), shift);
}

TDriver& TDriver::ClickAt(std::string_view path, TPoint at, TShiftState shift)
{
    TControl* c = Reachable("Click", path);
    Mouse(*c, WM_LBUTTONDOWN, at, shift, MK_LBUTTON);
    Mouse(*c, WM_LBUTTONUP, at, shift);
    Run(shift);
    return *this;
}

TDriver& TDriver::DoubleClick(std::string_view path, TShiftState shift)
{
    return DoubleClickAt(path, Centre(*Find("DoubleClick", path)), shift);
}

TDriver& TDriver::DoubleClickAt(std::string_view path, TPoint at, TShiftState shift)
{
    TControl* c = Reachable("DoubleClick", path);
    Mouse(*c, WM_LBUTTONDOWN, at, shift, MK_LBUTTON);
    Mouse(*c, WM_LBUTTONUP, at, shift);
    Mouse(*c, WM_LBUTTONDBLCLK, at, shift, MK_LBUTTON);
    Mouse(*c, WM_LBUTTONUP, at, shift);
    Run(shift);
    return *this;
}

TDriver& TDriver::RightClick(std::string_view path, std::optional<TPoint> point)
{
    TControl* c = Reachable("RightClick", path);
    TPoint at = point ? *point : Centre(*c);
    Mouse(*c, WM_RBUTTONDOWN, at, {}, MK_RBUTTON);
    Mouse(*c, WM_RBUTTONUP, at, {});
    TControl* window = c;
    while (!window->Is<TWinControl>())
        window = window->Parent();
    // The context menu message carries screen coordinates.
    PostMessageA(static_cast<TWinControl*>(window)->Handle(), WM_CONTEXTMENU, 0, PackPoint(c->ClientToScreen(at)));
    Run();
    return *this;
}

TDriver& TDriver::Choose(std::string_view caption)
{
    TPopupMenu* menu = TPopupMenu::Open();
    if (!menu)
        Fail("Choose", caption, "no pop-up menu is open");
    TMenuItem* item = FindItem(*menu->Items(), std::string(caption));
    if (!item)
        Fail("Choose", caption, "the open menu has no such item");
    if (!item->Visible() || !item->Enabled())
        Fail("Choose", caption, "the item is hidden or disabled");
    try {
        menu->Choose(item);
    } catch (...) {
        Application->HandleException(menu);
    }
    Run();
    return *this;
}

TPoint TDriver::HeaderPoint(std::string_view verb, std::string_view path, int column) const
{
    TControl* c = Reachable(verb, path);
    if (std::optional<TPoint> at = c->HeaderPoint(column))
        return *at;
    Fail(verb, path, "the control shows no column header " + std::to_string(column));
}

TPoint TDriver::RowPoint(std::string_view verb, std::string_view path, int row)
{
    TControl* c = Reachable(verb, path);
    if (row < 0 || static_cast<size_t>(row) >= c->View().rows.size())
        Fail(verb, path, "there is no row " + std::to_string(row));
    if (std::optional<TPoint> at = c->RowPoint(row))
        return *at;
    if (c->Is<TWinControl>() && row <= 0xFFFF) {
        // The operator drags the thumb to the row.
        PostMessageA(static_cast<TWinControl*>(c)->Handle(), WM_VSCROLL, MakeScrollWParam(SB_THUMBPOSITION, static_cast<WORD>(row)), 0);
        Run();
        if (std::optional<TPoint> at = c->RowPoint(row))
            return *at;
    }
    Fail(verb, path, "the control shows row " + std::to_string(row) + " nowhere");
}

TDriver& TDriver::ClickHeader(std::string_view path, int column, TShiftState shift)
{
    return ClickAt(path, HeaderPoint("ClickHeader", path, column), shift);
}

TDriver& TDriver::RightClickHeader(std::string_view path, int column)
{
    return RightClick(path, HeaderPoint("RightClickHeader", path, column));
}

TDriver& TDriver::ClickRow(std::string_view path, int row, TShiftState shift)
{
    return ClickAt(path, RowPoint("ClickRow", path, row), shift);
}

TDriver& TDriver::DoubleClickRow(std::string_view path, int row, TShiftState shift)
{
    return DoubleClickAt(path, RowPoint("DoubleClickRow", path, row), shift);
}

TDriver& TDriver::RightClickRow(std::string_view path, int row)
{
    return RightClick(path, RowPoint("RightClickRow", path, row));
}

TDriver& TDriver::MoveMouse(std::string_view path, TPoint at, TShiftState shift)
{
    TControl* c = Reachable("MoveMouse", path);
    Mouse(*c, WM_MOUSEMOVE, at, shift);
    Run(shift);
    return *this;
}

TDriver& TDriver::Drag(std::string_view path, TPoint from, TPoint to, TShiftState shift)
{
    TControl* c = Reachable("Drag", path);
    Mouse(*c, WM_LBUTTONDOWN, from, shift, MK_LBUTTON);
    Mouse(*c, WM_MOUSEMOVE, to, shift, MK_LBUTTON);
    Mouse(*c, WM_LBUTTONUP, to, shift);
    Run(shift);
    return *this;
}

TDriver& TDriver::Wheel(std::string_view path, int delta, TShiftState shift)
{
    TControl* c = Reachable("Wheel", path);
    Mouse(*c, WM_MOUSEWHEEL, Centre(*c), shift, static_cast<WPARAM>(static_cast<uint16_t>(delta)) << 16);
    Run(shift);
    return *this;
}

TDriver& TDriver::AnswerNextBox(int answer, int64_t openMs)
{
    session_->script_->AnswerBox(answer);
    session_->boxWaits_.push_back(openMs);
    return *this;
}

TDriver& TDriver::InNextModal(std::function<void(TDriver& modal)> action)
{
    session_->armed_.push_back(std::move(action));
    return *this;
}

TDriver& TDriver::Wait(int64_t milliseconds)
{
    session_->Pass(milliseconds);
    session_->Rethrow();
    return *this;
}

std::string TDriver::Caption(std::string_view path) const { return Text(path); }

std::string TDriver::Text(std::string_view path) const
{
    TControlView view = Find("Text", path)->View();
    return view.text ? view.text->Std() : std::string();
}

bool TDriver::IsEnabled(std::string_view path) const
{
    for (const TControl* c = Find("IsEnabled", path); c; c = c->Parent())
        if (!c->Enabled())
            return false;
    return true;
}

bool TDriver::IsVisible(std::string_view path) const { return Find("IsVisible", path)->Showing(); }

std::string TDriver::FocusedName() const
{
    TCustomForm* form = ActiveForm();
    TWinControl* focused = form ? FocusManager::Focused(*form) : nullptr;
    return focused ? focused->Name().Std() : std::string();
}

std::vector<std::string> TDriver::Rows(std::string_view path) const
{
    std::vector<std::string> rows;
    for (const AnsiString& row : Find("Rows", path)->View().rows)
        rows.push_back(row.Std());
    return rows;
}

namespace {

TControl* FirstStatusBar(const TWinControl& parent)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        if (!c->Visible())
            continue;
        if (c->Is<TStatusBar>())
            return c;
        if (c->Is<TWinControl>())
            if (TControl* inner = FirstStatusBar(static_cast<const TWinControl&>(*c)))
                return inner;
    }
    return nullptr;
}

}  // namespace

std::string TDriver::StatusText(std::string_view path) const
{
    TControl* bar = nullptr;
    if (!path.empty())
        bar = Find("StatusText", path);
    else if (TCustomForm* form = ActiveForm())
        bar = FirstStatusBar(*form);
    if (!bar)
        Fail("StatusText", path, "the form shows no status bar");
    TControlView view = bar->View();
    if (view.rows.empty())
        return view.text ? view.text->Std() : std::string();
    std::string text;
    for (const AnsiString& row : view.rows)
        text += (text.empty() ? "" : " | ") + row.Std();
    return text;
}

const std::vector<MessageBoxRequest>& TDriver::BoxesShown() const { return session_->script_->Boxes(); }

testing::AssertionResult TDriver::Shows(std::string_view path, std::string_view text) const
{
    std::string shown = Text(path);
    if (shown == text)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << ToUtf8(path) << "\" shows \"" << ToUtf8(shown) << "\", not \""
                                       << ToUtf8(text) << "\"\n"
                                       << Rendering();
}

}  // namespace zq::test
