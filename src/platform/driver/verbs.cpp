// The operator's steps with the mouse and the larger steps made of smaller ones; the arming of
// answers, modal actions and time.

#include "platform/driver/tdriver.h"

#include "platform/driver/driversession.h"
#include "platform/rtl/tstrings.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/focusmanager.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/scrolling.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomcombobox.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/win/commctrl.h"

namespace zq {

namespace {

constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;

LPARAM PackPoint(TPoint at)
{
    // Each coordinate is cut to 16 bits first, or a negative X would spread its sign over Y: (-1,
    // 2) packs to 0x0002FFFF.
    return static_cast<LPARAM>(static_cast<uint16_t>(at.X)) | (static_cast<LPARAM>(static_cast<uint16_t>(at.Y)) << 16);
}

WPARAM MouseKeys(TShiftState shift)
{
    // These bits stay in the low word, which leaves the high word free for the wheel's delta.
    WPARAM keys = 0;
    if (shift.Contains(ssShift))
        keys |= MK_SHIFT;
    if (shift.Contains(ssCtrl))
        keys |= MK_CONTROL;
    return keys;
}

TPoint Centre(const TControl& c) { return {c.Width() / 2, c.Height() / 2}; }

TMenuItem* FindItem(TMenuItem& menu, const AnsiString& caption)
{
    for (int i = 0; i < menu.Count(); ++i) {
        TMenuItem* item = menu.Items(i);
        // Only the menu's caption is stripped, so the caller gives its text without "&". An item
        // is tested before its submenu, and the first match wins even if hidden; Choose checks
        // that afterwards.
        if (StripAccelerators(item->Caption()) == caption)
            return item;
        if (TMenuItem* inner = FindItem(*item, caption))
            return inner;
    }
    return nullptr;
}

}  // namespace

TDriver& TDriver::Focus(std::string_view path)
{
    TControl* c = Reachable("Focus", path);
    if (!c->Is<TWinControl>())
        Fail("Focus", path, "the control takes no focus");
    auto* target = static_cast<TWinControl*>(c);
    TCustomForm* form = target->ParentForm();
    // A control that already has the focus gets no messages at all, so no exit or entry is set
    // off.
    if (!form || FocusManager::Focused(*form) == target)
        return *this;
    TWinControl* from = FocusManager::Focused(*form);
    // Focus and box count are noted before the key. The click below follows only if neither
    // changed: a box that came up means the exit was answered with a message, and a click would
    // try to leave the same control again.
    size_t boxes = BoxesShown().size();
    if (form->FindNextControl(form->ActiveControl(), true, true) == target)
        Press(VK_TAB);
    else if (form->FindNextControl(form->ActiveControl(), false, true) == target)
        Press(VK_TAB, TShiftState{ssShift});
    // Where Tab did not move the focus (the control left keeps the key), the operator clicks.
    if (FocusManager::Focused(*form) == from && BoxesShown().size() == boxes)
        Click(path);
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
    // The scan stops at the first match, so of two equal items the upper one is picked. The
    // comparison is exact, case included.
    for (int i = 0; i < combo->Items()->Count() && index < 0; ++i)
        if (combo->Items()->Strings(i).View() == item)
            index = i;
    if (index < 0)
        Fail("Pick", path, "the list holds no item " + QuotedText(item));
    // The click lands 8 pixels in from the right edge, at half height, where the button is.
    // ClickAt runs its messages, so DroppedDown can be asked again straight away.
    if (!combo->DroppedDown())
        ClickAt(path, {combo->Width() - 8, combo->Height() / 2});
    if (!combo->DroppedDown())
        Fail("Pick", path, "the list does not open");
    // At most one turn more than there are items: a list that ignores the wheel ends in the
    // failure below, not in an endless loop.
    for (int guard = combo->Items()->Count(); guard >= 0; --guard) {
        int top = combo->DropTopIndex();
        // With top 3 and 8 rows shown, items 3 to 10 are in view.
        if (index >= top && index < top + combo->DropRowCount())
            break;
        // The point is in the combo's own coordinates, half an item below its lower edge and so
        // over the open list.
        TPoint below{combo->Width() / 2, combo->Height() + combo->ItemHeight() / 2};
        // One notch a turn, in the high word: 120 scrolls up, -120 (0xFF88 as 16 bits) down.
        Mouse(*combo, WM_MOUSEWHEEL, below, {}, static_cast<WPARAM>(static_cast<uint16_t>(index < top ? 120 : -120)) << 16);
        Run();
    }
    int row = index - combo->DropTopIndex();
    if (row < 0 || row >= combo->DropRowCount())
        Fail("Pick", path, "the list does not scroll to the item");
    // The middle of the row: with height 21, item height 13 and row 2, Y is 21 + 26 + 6 = 53.
    ClickAt(path, {combo->Width() / 2, combo->Height() + row * combo->ItemHeight() + combo->ItemHeight() / 2});
    return *this;
}

void TDriver::Mouse(TControl& control, UINT message, TPoint at, TShiftState shift, WPARAM extra)
{
    // A control without a window gets its mouse through its parent's, at its place there.
    TPoint screen = control.ClientToScreen(at);
    // The cursor is moved as well, so code that asks for its position agrees with the message. The
    // screen point is taken before the loop below shifts at.
    SetCursorPosition(screen);
    TControl* target = &control;
    // A label at (10, 20) on a panel, hit at (3, 4), becomes (13, 24) on the panel; the loop stops
    // at the nearest control with a window.
    while (!target->Is<TWinControl>()) {
        at = {at.X + target->Left(), at.Y + target->Top()};
        target = target->Parent();
    }
    // The wheel carries screen coordinates, as the context menu does.
    if (message == WM_MOUSEWHEEL)
        at = screen;
    // This only queues the message; the caller must call Run for it to take effect.
    PostMessageA(static_cast<TWinControl*>(target)->Handle(), message, MouseKeys(shift) | extra, PackPoint(at));
}

TDriver& TDriver::Click(std::string_view path, TShiftState shift)
{
    // Find is enough for the centre, since ClickAt checks that the control is shown and enabled
    // before posting.
    return ClickAt(path, Centre(*Find("Click", path)), shift);
}

TDriver& TDriver::ClickAt(std::string_view path, TPoint at, TShiftState shift)
{
    TControl* c = Reachable("Click", path);
    // Nothing runs between the two posts, so c cannot go away before the second. The release
    // carries no MK_LBUTTON, as the button is up by then.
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
    // Windows delivers a double click as down, up, double click, up, so the control gets its
    // ordinary click first.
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
    // A control without a window has no handle to post to, so the nearest parent with one gets the
    // message, while the point is still worked out from the control itself.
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
    TMenuItem* item = FindItem(*menu->Items(), AnsiString(std::string(caption)));
    if (!item)
        Fail("Choose", caption, "the open menu has no such item");
    if (!item->Visible() || !item->Enabled())
        Fail("Choose", caption, "the item is hidden or disabled");
    try {
        // The item is chosen by a direct call, not a posted message, so an exception from its
        // handler has to be passed to the application here. Run then raises any failure the
        // session kept.
        menu->Choose(item);
    } catch (...) {
        Application->HandleException(menu);
    }
    Run();
    return *this;
}

TPoint TDriver::HeaderPoint(std::string_view verb, std::string_view path, int column)
{
    TControl* c = Reachable(verb, path);
    if (std::optional<TPoint> at = c->HeaderPoint(column))
        return *at;
    // A column out of view: the operator drags the horizontal thumb along, half a page at a
    // time, until it shows.
    if (c->Is<TWinControl>())
        if (std::optional<ScrollRange> range = ScrollRangeOf(static_cast<TWinControl&>(*c), SB_HORZ); range && range->Shown())
            for (int pos = range->min;; pos = std::min(range->Last(), pos + std::max(1, range->page / 2))) {
                // With min 0, page 10 and Last() 22 the thumb goes to 0, 5, 10, 15, 20 and 22; the
                // step is at least 1, so a tiny page still advances. The message holds a 16-bit
                // position, hence the cap.
                PostMessageA(static_cast<TWinControl*>(c)->Handle(), WM_HSCROLL,
                             MakeScrollWParam(SB_THUMBPOSITION, static_cast<WORD>(std::min(pos, 0xFFFF))), 0);
                // The scroll must be handled before the control is asked again where the column
                // is.
                Run();
                if (std::optional<TPoint> at = c->HeaderPoint(column))
                    return *at;
                // Tested after the look, so the last position gets its try too.
                if (pos >= range->Last())
                    break;
            }
    Fail(verb, path, "the control shows no column header " + std::to_string(column));
}

TPoint TDriver::RowPoint(std::string_view verb, std::string_view path, int row)
{
    TControl* c = Reachable(verb, path);
    // The negative test comes first, because the cast would turn -1 into a huge index.
    if (row < 0 || static_cast<size_t>(row) >= c->View().rows.size())
        Fail(verb, path, "there is no row " + std::to_string(row));
    if (std::optional<TPoint> at = c->RowPoint(row))
        return *at;
    // The row number itself is sent as the thumb position, so it must fit in 16 bits; a larger row
    // out of view fails below.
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
    // RowPoint may scroll the control, and is finished before ClickAt posts anything, so the point
    // holds for the scrolled view.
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
    // The move carries MK_LBUTTON so that the control sees the button held. There is one move
    // straight to the end, with no points between.
    Mouse(*c, WM_MOUSEMOVE, to, shift, MK_LBUTTON);
    Mouse(*c, WM_LBUTTONUP, to, shift);
    Run(shift);
    return *this;
}

TDriver& TDriver::Wheel(std::string_view path, int delta, TShiftState shift)
{
    TControl* c = Reachable("Wheel", path);
    // The delta passes through 16 bits so that a negative one keeps to its word, as in Pick.
    Mouse(*c, WM_MOUSEWHEEL, Centre(*c), shift, static_cast<WPARAM>(static_cast<uint16_t>(delta)) << 16);
    Run(shift);
    return *this;
}

TDriver& TDriver::AnswerNextBox(int answer, int64_t openMs)
{
    // No text means the answer fits whichever box comes next.
    session_->Arm(DriverSession::Answer{answer, std::nullopt, openMs});
    return *this;
}

TDriver& TDriver::AnswerNextBox(int answer, std::string_view text, int64_t openMs)
{
    // The text is copied, since the box opens in a later step, when the caller's view may be gone.
    session_->Arm(DriverSession::Answer{answer, std::string(text), openMs});
    return *this;
}

TDriver& TDriver::InNextModal(std::function<void(TDriver& modal)> action)
{
    // The action is only stored here and runs in a later step, so whatever it captures by
    // reference must live until then.
    session_->Arm(std::move(action));
    return *this;
}

TDriver& TDriver::Wait(int64_t milliseconds)
{
    session_->Pass(milliseconds);
    // A failure met while the time passed is raised by this step, not left for the next one.
    session_->Rethrow();
    return *this;
}

}  // namespace zq
