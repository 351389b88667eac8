/*
 * Shows the class library's visible forms as borderless SDL windows and turns SDL input into the
 * messages those forms expect. A turn of the loop runs posted work, matches the windows to the
 * screen's forms, paints and copies the damaged rectangles, then waits for events and dispatches
 * them. Most input is posted, so the next turn acts on it and the following match picks up the
 * result. Modal forms and message boxes run loops of their own over the same state: the window
 * list, the mouse capture and the open box. One display can be open at a time.
 */
#include "platform/display/display.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/display/formpainter.h"
#include "platform/display/keymap.h"
#include "platform/display/looks.h"
#include "platform/display/menubar.h"
#include "platform/display/messagebox.h"
#include "platform/display/nativewindow.h"
#include "platform/display/scrollbars.h"
#include "platform/display/surface.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/filedialogforms.h"
#include "platform/vcl/focusmanager.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/paintcycle.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomcombobox.h"
#include "platform/vcl/tcustomedit.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tcustommemo.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"

namespace zq::display {
namespace {

constexpr WPARAM MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008;

LPARAM Pack(TPoint at)
{
    // The casts to 16 bits keep a negative coordinate from spilling into the other half: {-1, 2}
    // packs to 0x0002FFFF.
    return static_cast<LPARAM>(static_cast<uint16_t>(at.X)) | (static_cast<LPARAM>(static_cast<uint16_t>(at.Y)) << 16);
}

TRect Union(const TRect& a, const TRect& b)
{
    // An empty rectangle adds nothing. Without this test the initial {0, 0, 0, 0} would stretch
    // each union to the window's corner.
    if (a.Width() <= 0 || a.Height() <= 0)
        return b;
    if (b.Width() <= 0 || b.Height() <= 0)
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// Right and bottom are excluded, so of two controls side by side just one claims the pixel at
// their border: from 0 to 100, 99 is inside and 100 is not.
bool Inside(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

TRect Moved(const TRect& r, TPoint by) { return {r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y}; }

// The deepest showing control under a point of the form's client area, in z order.
TControl* ControlAt(TWinControl& parent, TPoint at)
{
    // Later children lie on top, so the search runs backwards and the first hit is the one the
    // operator sees.
    for (int i = parent.ControlCount() - 1; i >= 0; --i) {
        TControl* c = parent.Controls(i);
        if (!c->Visible() || !Inside(c->BoundsRect(), at))
            continue;
        if (!c->Is<TWinControl>())
            return c;
        auto& inner = static_cast<TWinControl&>(*c);
        TPoint origin = ClientOrigin(inner);
        // From the parent's client coordinates to the child's: with the point at 50, the child's
        // left at 30 and its border 2 wide, the child sees 18.
        TPoint local{at.X - c->Left() - origin.X, at.Y - c->Top() - origin.Y};
        // A point on the control's border, or on client area that no child covers, belongs to the
        // control itself. Disabled controls are found as well; the callers test them with
        // Reachable.
        if (Inside(inner.ClientRect(), local))
            if (TControl* deeper = ControlAt(inner, local))
                return deeper;
        return c;
    }
    return nullptr;
}

bool Reachable(const TControl* c)
{
    // One hidden or disabled ancestor is enough to shut off everything inside it, so the whole
    // chain is walked.
    for (; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

TWinControl* Windowed(TControl* c)
{
    // A graphic control has no window handle to post to; its nearest windowed ancestor receives
    // messages for it. Null comes back when the chain has none.
    while (c && !c->Is<TWinControl>())
        c = c->Parent();
    return static_cast<TWinControl*>(c);
}

// The open combo box list of a form, if any.
TCustomComboBox* DroppedCombo(TWinControl& parent)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        // Skipping an invisible control skips its children too, so a list counted as open on a
        // hidden page is not found.
        if (!c->Visible() || !c->Is<TWinControl>())
            continue;
        if (c->Is<TCustomComboBox>() && static_cast<TCustomComboBox*>(c)->DroppedDown())
            return static_cast<TCustomComboBox*>(c);
        if (TCustomComboBox* inner = DroppedCombo(static_cast<TWinControl&>(*c)))
            return inner;
    }
    return nullptr;
}

// What the operator's input runs into, as the class library's dispatch would: an error there is
// shown and the loop goes on.
template <class Fn>
void AtBoundary(TObject* sender, Fn&& fn)
{
    // Wraps the places where input calls the class library directly, such as a pop-up menu's
    // choice or a graphic control's mouse message, instead of posting to it.
    try {
        fn();
    } catch (...) {
        Application->HandleException(sender);
    }
}

// Set and cleared by Impl's constructor and destructor; Open refuses a second display while it is
// set.
Display::Impl* current = nullptr;

}  // namespace

// Holds the windows and input state, and serves the class library as its sink for message boxes,
// dialogs and the clipboard. SDL's video must be initialised before construction; the destructor
// shuts SDL down.
class Display::Impl : public UiSink {
public:
    // One form's window and a record of what it last showed. Update compares that record with the
    // form's present state and damages what differs, so a field brought up to date without damage
    // would leave old pixels standing.
    struct Window {
        TCustomForm* form = nullptr;
        SDL_Window* sdl = nullptr;
        std::unique_ptr<Surface> surface;
        // In window coordinates; empty when nothing needs painting. Present takes it and resets
        // it.
        TRect damage;
        TRect placed;  // where the window was put, in screen coordinates
        std::string title;
        bool active = false;
        bool minimized = false;
        TWinControl* focused = nullptr;
        TRect focusedAt;
        std::vector<int> caret;  // what the focused control shows of its caret and list
        bool caretOn = true;     // the blink's phase drawn last
        TPoint clientAt;         // where the client area started (a menu bar moves it)
        std::string menuBar;     // the bar's items as drawn last
        TRect dropAt;            // the open combo list or pop-up drawn last
        // Each key is watched for being freed, and Freed removes the entry, so no dangling pointer
        // stays in the map.
        std::map<const TComponent*, TRect> drawnAt;  // where each control was drawn last
    };

    Impl()
    {
        current = this;
        // The three hooks return what was installed before, which the destructor puts back.
        previousObserver_ = SetPaintObserver([this](TControl& c) { Painted(c); });
        previousIdle_ = SetModalIdle([this](TCustomForm&) {
            // While a modal form runs its own loop, this idle hook is what keeps windows painted
            // and input flowing.
            Pump(50);
            return true;
        });
        previousSink_ = InstallUiSink(this);
        SDL_StartTextInput();
        // Forms that centre themselves or keep to the screen take the display's size.
        SDL_Rect bounds;
        // If the display's size cannot be read, the screen keeps the size it had.
        if (SDL_GetDisplayBounds(0, &bounds) == 0)
            Screen->SetSize(bounds.w, bounds.h);
    }

    ~Impl() override
    {
        // The hooks are handed back first, so that no paint or message box reaches this object
        // while its windows are being destroyed.
        InstallUiSink(previousSink_);
        SetModalIdle(std::move(previousIdle_));
        SetPaintObserver(std::move(previousObserver_));
        // Window does not destroy its SDL window itself, so this has to happen before the list is
        // cleared, and before SDL_Quit.
        for (auto& w : windows_)
            SDL_DestroyWindow(w->sdl);
        windows_.clear();
        CloseBoxWindow();
        SDL_StopTextInput();
        SDL_Quit();
        Screen->SetSize(TScreen::kDefaultWidth, TScreen::kDefaultHeight);
        current = nullptr;
    }

    // ---- the loop

    void Step(int waitMs)
    {
        // Work runs before and after the wait. The first round shows what the caller has just
        // changed; the second handles the messages Pump posted, so an input's effect is already
        // painted when Step returns.
        RunLoopTurn();
        Sync();
        Present();
        Pump(waitMs);
        RunLoopTurn();
        Sync();
        Present();
    }

    // Brings the windows up to date, then waits for input or the next timer and takes what came:
    // window events all, input events one at a time, each with its own keys held.
    void Pump(int waitMs)
    {
        Sync();
        Present();
        int wait = std::max(0, waitMs);
        // Posted messages raise no SDL event, so waiting would leave them lying until the next
        // input.
        if (PostedMessageCount() > 0)
            wait = 0;
        // The wait ends in time for the caret's next blink.
        wait = std::min(wait, CaretDueMs());
        if (std::optional<uint64_t> due = NextTimerDue()) {
            uint64_t now = clock::Ticks();
            // An overdue timer allows no wait; one due in 30 ms cuts a wait of 100 to 30. The test
            // for overdue comes first because the subtraction is unsigned.
            wait = *due <= now ? 0 : std::min<int>(wait, static_cast<int>(*due - now));
        }
        SDL_Event e;
        int got = wait > 0 ? SDL_WaitEventTimeout(&e, wait) : SDL_PollEvent(&e);
        while (got) {
            // Stops after one input event so that its posted messages run before the next is read.
            // A key typed after Tab must go to the control that Tab moved to, and the shift state
            // set for this event must still hold when its message is handled.
            if (Handle(e))
                break;
            got = SDL_PollEvent(&e);
        }
    }

    // Once set it stays set: RunUntil returns, and an open message box falls back to its default
    // answer.
    bool quit_ = false;

    // ---- windows

    Window* Find(const TCustomForm* form)
    {
        for (auto& w : windows_)
            if (w->form == form)
                return w.get();
        return nullptr;
    }

    Window* FindSdl(Uint32 id)
    {
        for (auto& w : windows_)
            if (SDL_GetWindowID(w->sdl) == id)
                return w.get();
        return nullptr;
    }

    void Damage(Window& w, const TRect& r) { w.damage = Union(w.damage, r); }
    void DamageAll(Window& w) { Damage(w, {0, 0, w.surface->Width(), w.surface->Height()}); }

    void Painted(TControl& c)
    {
        // A form placed inside another is drawn as one of its controls; one without a parent has a
        // window of its own.
        TCustomForm* form = c.Is<TCustomForm>() && !c.Parent() ? static_cast<TCustomForm*>(&c) : c.ParentForm();
        Window* w = Find(form);
        // A form not yet on display needs no damage here, as Create marks the whole window.
        if (!w)
            return;
        TRect now = &c == form ? TRect{0, 0, form->Width(), form->Height()} : WindowRect(c);
        auto it = w->drawnAt.find(&c);
        if (it == w->drawnAt.end())
            watch_.Watch(&c);
        // Covers the old place and the new: a control moved from {0, 0, 10, 10} to {20, 0, 30, 10}
        // damages {0, 0, 30, 10}, which also repaints what it uncovered.
        Damage(*w, it == w->drawnAt.end() ? now : Union(now, it->second));
        w->drawnAt[&c] = now;
    }

    // A control freed: nothing keeps pointing at it.
    void Freed(TComponent* component)
    {
        // The component is being destroyed, so it is compared by address and not called.
        if (Pressed() == component)
            SetPressed(nullptr);
        if (CurrentMenuBar().form == component)
            SetMenuBarState({});
        // The whole gesture is dropped, whichever part of it went. The button's release then finds
        // no window in the capture and sends nothing.
        if (capture_.target == component || capture_.graphic == component || capture_.combo == component ||
            capture_.scrolled == component)
            capture_ = {};
        for (auto& w : windows_) {
            if (auto it = w->drawnAt.find(component); it != w->drawnAt.end()) {
                // What it covered shows what lies under it now.
                Damage(*w, it->second);
                w->drawnAt.erase(it);
            }
            if (w->focused == component)
                w->focused = nullptr;
        }
    }

    void Sync()
    {
        std::vector<TCustomForm*> shown;
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (TCustomForm* f = Screen->Forms(i); f->Visible())
                shown.push_back(f);
        // Windows of forms hidden or gone are removed before any is updated. The stored form
        // pointer may already be dead, so it is merely compared with the forms on show.
        std::erase_if(windows_, [&](const std::unique_ptr<Window>& w) {
            if (std::find(shown.begin(), shown.end(), w->form) != shown.end())
                return false;
            SDL_DestroyWindow(w->sdl);
            refocus_ = true;
            return true;
        });
        for (TCustomForm* form : shown) {
            Window* w = Find(form);
            // When SDL fails to create a window, Find keeps returning null and the next Sync tries
            // again.
            if (!w)
                w = Create(*form);
            if (w)
                Update(*w);
        }
        // The window system gives the keyboard to no window when the one that had it goes: the
        // active form takes it, as it does in the class library.
        if (refocus_ && !box_)
            if (Window* w = Find(Screen->ActiveForm())) {
                refocus_ = false;
                TakeKeyboard(*w);
            }
    }

    static void TakeKeyboard(Window& w)
    {
        SDL_RaiseWindow(w.sdl);
        SDL_SetWindowInputFocus(w.sdl);
    }

    Window* Create(TCustomForm& form)
    {
        // Borderless because caption, buttons and menu bar belong to the painted surface; Press
        // and Release handle hits on them through HitFrame.
        Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN;
        if (form.BorderStyle() == bsToolWindow || form.BorderStyle() == bsSizeToolWin)
            flags |= SDL_WINDOW_UTILITY;
        SDL_Window* sdl = SDL_CreateWindow(ToUtf8(form.Caption().View()).c_str(), form.Left(), form.Top(),
                                           std::max(1, form.Width()), std::max(1, form.Height()), flags);
        if (!sdl)
            return nullptr;
        auto w = std::make_unique<Window>();
        w->form = &form;
        w->sdl = sdl;
        w->surface = std::make_unique<Surface>(form.Width(), form.Height());
        w->placed = form.BoundsRect();
        w->title = form.Caption().Std();
        DamageAll(*w);
        // The list holds pointers, so a Window keeps its address when the list grows and the mouse
        // capture can refer to it.
        windows_.push_back(std::move(w));
        return windows_.back().get();
    }

    void Update(Window& w)
    {
        TCustomForm& form = *w.form;
        if (form.Caption().Std() != w.title) {
            w.title = form.Caption().Std();
            SDL_SetWindowTitle(w.sdl, ToUtf8(w.title).c_str());
            DamageAll(w);
        }
        TRect bounds = form.BoundsRect();
        // A new surface starts without the old content, so a resize damages everything.
        if (bounds.Width() != w.surface->Width() || bounds.Height() != w.surface->Height()) {
            SDL_SetWindowSize(w.sdl, std::max(1, bounds.Width()), std::max(1, bounds.Height()));
            w.surface = std::make_unique<Surface>(bounds.Width(), bounds.Height());
            DamageAll(w);
        }
        // What the frame shows without a paint of the form's: where the client area starts, the
        // menu bar's items.
        std::string menuBar;
        // Caption and enabled state are joined into one text for comparison: File enabled and Edit
        // disabled give "File\nEdit\t", so enabling Edit counts as a change just as renaming it
        // does.
        for (const PopupRow& item : MenuBarItems(form, *w.surface))
            menuBar += item.item->Caption().Std() + (item.item->Enabled() ? "\n" : "\t");
        if (ClientOrigin(form) != w.clientAt || menuBar != w.menuBar) {
            w.clientAt = ClientOrigin(form);
            w.menuBar = menuBar;
            DamageAll(w);
        }
        // WindowEvent records in placed a move made by the window system, so that move is not sent
        // back as a request.
        if (bounds.Left != w.placed.Left || bounds.Top != w.placed.Top)
            SDL_SetWindowPosition(w.sdl, bounds.Left, bounds.Top);
        w.placed = bounds;
        bool minimized = form.WindowState() == wsMinimized;
        // WindowEvent sets the same flag, so a window the window system minimised or restored is
        // not told to do it again once the form's state has followed.
        if (minimized != w.minimized) {
            w.minimized = minimized;
            if (minimized)
                SDL_MinimizeWindow(w.sdl);
            else
                SDL_RestoreWindow(w.sdl);
        }
        bool active = Screen->ActiveForm() == &form;
        if (active != w.active) {
            w.active = active;
            // Activation changes the look of the frame above the client area; the client area
            // itself is left out.
            Damage(w, {0, 0, form.Width(), ClientOrigin(form).Y});
            if (active && !box_)
                TakeKeyboard(w);
        }
        // What the class library changes without a paint: the focus, a caret, an open list.
        TWinControl* focused = FocusManager::Focused(form);
        if (focused != w.focused) {
            // The old place loses its focus marks and the new one gains them, so both are damaged.
            // The old place comes from the stored rectangle, as the control that had the focus may
            // be gone.
            Damage(w, w.focusedAt);
            w.focused = focused;
            if (focused)
                watch_.Watch(focused);
            w.focusedAt = focused ? WindowRect(*focused) : TRect{};
            Damage(w, w.focusedAt);
        }
        std::vector<int> caret = CaretOf(focused);
        if (caret != w.caret) {
            w.caret = caret;
            CaretMoved();
            if (focused)
                Damage(w, WindowRect(*focused));
        }
        // The blink's phase is recorded for each window, but causes a repaint just where the
        // focused control has a caret to show.
        if (CaretVisible() != w.caretOn) {
            w.caretOn = CaretVisible();
            if (focused && !caret.empty())
                Damage(w, WindowRect(*focused));
        }
        TRect drop = DropAt(w);
        // Both places are damaged: a closed list yields an empty new rectangle, and the old one
        // makes the controls beneath it appear again.
        if (drop != w.dropAt) {
            Damage(w, w.dropAt);
            Damage(w, drop);
            w.dropAt = drop;
        }
    }

    static std::vector<int> CaretOf(TWinControl* c)
    {
        if (!c)
            return {};
        // Tested before the edit because a memo is an edit too in the class library; the other way
        // round its first visible line would be lost from the comparison.
        if (auto* memo = dynamic_cast<TCustomMemo*>(c))
            return {memo->SelStart(), memo->SelLength(), memo->TopLine()};
        if (auto* edit = dynamic_cast<TCustomEdit*>(c))
            return {edit->SelStart(), edit->SelLength()};
        if (auto* combo = dynamic_cast<TCustomComboBox*>(c))
            return {combo->SelStart(), combo->SelLength(), combo->DroppedDown(), combo->DropTopIndex(), combo->ItemIndex()};
        return {};
    }

    TRect DropAt(Window& w)
    {
        TRect r;
        // DropRect is relative to the combo box, so it is shifted by the combo's place in the
        // window.
        if (TCustomComboBox* combo = DroppedCombo(*w.form))
            r = Moved(DropRect(*combo), {WindowRect(*combo).Left, WindowRect(*combo).Top});
        // There is one open pop-up menu for the whole application; it is shown by the active
        // window.
        if (TPopupMenu* menu = TPopupMenu::Open(); menu && w.active) {
            std::vector<PopupRow> rows = PopupRows(*menu, *w.form, *w.surface);
            // Spans the first row to the last with a border of 2 pixels: rows from {10, 10, 110,
            // 28} down to a bottom of 64 give {8, 8, 112, 66}.
            if (!rows.empty())
                r = Union(r, {rows.front().rect.Left - 2, rows.front().rect.Top - 2, rows.front().rect.Right + 2,
                              rows.back().rect.Bottom + 2});
        }
        return r;
    }

    void Present()
    {
        for (auto& w : windows_) {
            if (w->damage.Width() <= 0 || w->damage.Height() <= 0)
                continue;
            TRect r = w->damage;
            // Cleared before painting, so that damage reported while the form paints is kept for
            // the next turn.
            w->damage = {};
            PaintWindow(*w->surface, *w->form, r, w->active);
            Blit(w->sdl, *w->surface, r);
        }
    }

    static void Blit(SDL_Window* sdl, Surface& surface, TRect r)
    {
        // Damage may reach beyond the window when a control sticks out of its form; only pixels
        // that the surface has are copied.
        r = {std::max(0, r.Left), std::max(0, r.Top), std::min(surface.Width(), r.Right), std::min(surface.Height(), r.Bottom)};
        if (r.Width() <= 0 || r.Height() <= 0)
            return;
        // Asked for on each copy, because SDL drops a window's surface when the window is resized.
        SDL_Surface* target = SDL_GetWindowSurface(sdl);
        if (!target)
            return;
        // Wraps the surface's own pixels without copying them; freeing it below leaves those
        // pixels in place. The format ignores the fourth byte.
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(surface.Data(), surface.Width(), surface.Height(), 32,
                                                                 surface.Stride(), SDL_PIXELFORMAT_RGB888);
        if (!source)
            return;
        SDL_Rect rect{r.Left, r.Top, r.Width(), r.Height()};
        // One rectangle serves as source and destination, since surface and window share
        // coordinates. SDL narrows it to what was copied, and just that part is then shown.
        SDL_BlitSurface(source, &rect, target, &rect);
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurfaceRects(sdl, &rect, 1);
    }

    // ---- input

    // The form that takes input now: a modal form blocks every other, a message box all of them.
    bool Blocked(const TCustomForm* form) const
    {
        if (box_)
            return true;
        TCustomForm* active = Screen->ActiveForm();
        // A modal form is the one form not blocked while it is active; when the active form is not
        // modal, every form may take input.
        return active && active != form && active->FormState().Contains(fsModal);
    }

    void RaiseBlocker()
    {
        // A message box lies over modal forms too, so it is raised in their stead.
        if (box_) {
            SDL_RaiseWindow(box_->sdl);
            SDL_SetWindowInputFocus(box_->sdl);
            return;
        }
        if (Window* w = Find(Screen->ActiveForm()))
            TakeKeyboard(*w);
    }

    // True when the event was input given to the class library.
    bool Handle(const SDL_Event& e)
    {
        switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            return false;
        case SDL_WINDOWEVENT:
            WindowEvent(e.window);
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The keys held as this event came: the window system's own state may be ahead of
            // the events not yet taken.
            mods_ = e.key.keysym.mod;
            return Key(e.key);
        case SDL_TEXTINPUT:
            return Text(e.text.windowID, e.text.text);
        case SDL_MOUSEBUTTONDOWN:
            return Press(e.button);
        case SDL_MOUSEBUTTONUP:
            return Release(e.button);
        case SDL_MOUSEMOTION:
            return Motion(e.motion);
        case SDL_MOUSEWHEEL:
            return Wheel(e.wheel);
        default:
            return false;
        }
    }

    void WindowEvent(const SDL_WindowEvent& e)
    {
        // The box's window is not in the window list, so its events are sorted out first.
        if (box_ && SDL_GetWindowID(box_->sdl) == e.windowID) {
            // An exposed window gets its stored pixels again without a paint. Closing the box
            // counts as its cancel answer; a box that has none (0) stays open.
            if (e.event == SDL_WINDOWEVENT_EXPOSED)
                Blit(box_->sdl, *box_->surface, {0, 0, box_->surface->Width(), box_->surface->Height()});
            else if (e.event == SDL_WINDOWEVENT_CLOSE && box_->view.CancelAnswer())
                box_->answer = box_->view.CancelAnswer();
            return;
        }
        Window* w = FindSdl(e.windowID);
        if (!w)
            return;
        TCustomForm& form = *w->form;
        switch (e.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            Blit(w->sdl, *w->surface, {0, 0, w->surface->Width(), w->surface->Height()});
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // Posted as a system command, so the form closes by its own rules in the next loop
            // turn and may decline.
            if (Blocked(&form))
                RaiseBlocker();
            else
                PostMessageA(form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Recorded before the form hears of it; the state test below keeps a minimise that the
            // form itself began from being posted back to it.
            w->minimized = true;
            if (form.WindowState() != wsMinimized)
                PostMessageA(form.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            w->minimized = false;
            if (form.WindowState() == wsMinimized)
                PostMessageA(form.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
            break;
        case SDL_WINDOWEVENT_MOVED:
            // The window system moved it: the form's place follows.
            if (e.data1 != w->placed.Left || e.data2 != w->placed.Top) {
                // Updated before SetBounds, so the next Update finds no difference and does not
                // move the window again. {100, 100, 300, 200} reported at 120, 90 becomes {120,
                // 90, 320, 190}.
                w->placed = Moved(w->placed, {e.data1 - w->placed.Left, e.data2 - w->placed.Top});
                form.SetBounds(e.data1, e.data2, form.Width(), form.Height());
            }
            break;
        default:
            break;
        }
    }

    // The keyboard belongs to the form that takes input: a blocked one's keys go to the modal
    // form over it, as the system gives that form the focus.
    TCustomForm* KeyForm(Uint32 windowId)
    {
        Window* w = FindSdl(windowId);
        TCustomForm* form = w ? w->form : Screen->ActiveForm();
        if (form && Blocked(form))
            form = Screen->ActiveForm();
        // Tested again after the switch to the active form: with a message box up that form is
        // blocked as well, and the key goes to no form.
        if (!form || Blocked(form))
            return nullptr;
        return form;
    }

    static HWND FocusWindow(TCustomForm& form)
    {
        TWinControl* focused = FocusManager::Focused(form);
        // A focused control that has since been disabled or hidden, itself or through a parent,
        // gets no keys; the form takes them.
        return focused && Reachable(focused) ? focused->Handle() : form.Handle();
    }

    bool Key(const SDL_KeyboardEvent& e)
    {
        // The box acts on the press at once and ignores the release; nothing is posted to a form.
        if (box_) {
            if (e.type == SDL_KEYDOWN)
                BoxKey(e.keysym.sym);
            return false;
        }
        TCustomForm* form = KeyForm(e.windowID);
        WORD key = VirtualKey(e.keysym.sym);
        if (!form || key == 0)
            return false;
        TShiftState shift = ShiftOf(e.keysym.mod);
        // The posted messages carry no shift state, so it is set aside here for the code that will
        // handle them.
        SetInputShift(shift);
        // The menu is asked before the focused control, so a key that works the menu does not
        // reach the form's fields.
        if (MenuKey(*form, e, shift)) {
            // What the key would type goes with it.
            SDL_Event next;
            SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
            return true;
        }
        HWND window = FocusWindow(*form);
        // With Alt held the key goes out as its system variant, on the press and on the release
        // alike.
        bool alt = shift.Contains(ssAlt);
        if (e.type == SDL_KEYUP) {
            PostMessageA(window, alt ? WM_SYSKEYUP : WM_KEYUP, key, 0);
            return true;
        }
        PostMessageA(window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 0);
        // The text the key makes comes as an event of its own; it goes with its key, so that a
        // key the form or the control takes makes no character.
        SDL_Event next;
        // Peeked at first and removed after the tests: with Alt or Ctrl held the text stays
        // queued, and Text drops it later. Otherwise its characters are posted directly behind the
        // key's own message.
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1 && !alt &&
            !shift.Contains(ssCtrl)) {
            SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
            PostText(window, next.text.text);
        } else if (char c = ControlChar(key, shift)) {
            PostMessageA(window, WM_CHAR, static_cast<unsigned char>(c), 0);
        }
        return true;
    }

    // Text from the keyboard or an input method, in the code page's bytes: a double-byte
    // character is two characters, one after the other.
    static void PostText(HWND window, const char* utf8)
    {
        std::string bytes = FromUtf8(utf8);
        // The cast to unsigned matters for bytes above 127: 0xB1 would otherwise be sign-extended
        // into a huge parameter.
        for (char c : bytes)
            PostMessageA(window, WM_CHAR, static_cast<unsigned char>(c), 0);
    }

    bool Text(Uint32 windowId, const char* utf8)
    {
        TCustomForm* form = box_ ? nullptr : KeyForm(windowId);
        // What arrives here did not come along with a key press, as with input methods. Text made
        // while Ctrl or Alt is held is a command's by-product and is dropped.
        if (!form || mods_ & (KMOD_CTRL | KMOD_ALT))
            return false;
        PostText(FocusWindow(*form), utf8);
        return true;
    }

    // What a button went down on, kept until it is released. It describes one gesture: a form
    // being moved, a frame button, a scroll thumb, or a control that keeps receiving the mouse.
    // Press starts it afresh, Release ends it, and Freed drops it when one of its controls goes.
    struct Capture {
        Window* window = nullptr;
        TWinControl* target = nullptr;
        // Set when the press hit a control without a window; target is then the windowed ancestor
        // that stands in for it.
        TControl* graphic = nullptr;
        TCustomComboBox* combo = nullptr;
        TWinControl* scrolled = nullptr;  // whose scroll bar's thumb is held
        int bar = SB_VERT;
        int thumbGrab = 0;  // where along the thumb it was taken
        FramePart part = FramePart::None;
        bool moving = false;
        // The pointer's offset from the form's corner at the press, which stays constant while the
        // form is dragged.
        TPoint grab;
        Uint8 button = 0;
    };

    TPoint ScreenPoint(const Window& w, int x, int y) const { return {w.form->Left() + x, w.form->Top() + y}; }

    static WPARAM Keys(Uint8 button)
    {
        // The button is given by the caller, who passes 0 on a release, since that button is no
        // longer down when the message is made.
        TShiftState shift = InputShift();
        WPARAM keys = (shift.Contains(ssShift) ? MK_SHIFT : 0) | (shift.Contains(ssCtrl) ? MK_CONTROL : 0);
        if (button == SDL_BUTTON_LEFT)
            keys |= MK_LBUTTON;
        if (button == SDL_BUTTON_RIGHT)
            keys |= MK_RBUTTON;
        return keys;
    }

    void Mouse(TWinControl& target, UINT message, TPoint screen, WPARAM keys)
    {
        // Coordinates are converted for the target at the moment of posting, so they fit the
        // form's place at the time of the event.
        PostMessageA(target.Handle(), message, keys, Pack(target.ScreenToClient(screen)));
    }

    bool Press(const SDL_MouseButtonEvent& e)
    {
        if (box_) {
            // The press just marks the button; the answer is given on release. A press in another
            // window, or with another button, brings the box back to the front.
            if (SDL_GetWindowID(box_->sdl) == e.windowID && e.button == SDL_BUTTON_LEFT) {
                box_->view.Press(box_->view.AnswerAt({e.x, e.y}));
                RepaintBox();
            } else {
                RaiseBlocker();
            }
            return false;
        }
        Window* w = FindSdl(e.windowID);
        if (!w)
            return false;
        TCustomForm& form = *w->form;
        SetInputShift(ShiftOf(mods_));
        TPoint screen = ScreenPoint(*w, e.x, e.y);
        SetCursorPosition(screen);
        // Looked at before the test for blocked forms: while a pop-up menu is open, each press
        // belongs to it.
        if (TPopupMenu* menu = TPopupMenu::Open()) {
            // A press on the open menu chooses; anywhere else it closes the menu and does no more.
            for (const PopupRow& row : PopupRows(*menu, form, *w->surface))
                if (Inside(row.rect, {e.x, e.y})) {
                    // A separator or disabled row swallows the press and leaves the menu open.
                    if (row.item->Caption() != "-" && row.item->Enabled())
                        AtBoundary(menu, [&] { menu->Choose(row.item); });
                    return true;
                }
            TPopupMenu::CloseOpen();
            return true;
        }
        if (Blocked(&form)) {
            RaiseBlocker();
            return false;
        }
        // Activated before the press is handed on, so the control's reaction takes place in the
        // active form.
        if (Screen->ActiveForm() != &form)
            Screen->Activate(&form);
        SDL_SetWindowInputFocus(w->sdl);
        // A second button pressed during a gesture replaces it; the first button's release then
        // matches nothing.
        capture_ = {};
        capture_.window = w;
        capture_.button = e.button;
        if (e.button == SDL_BUTTON_LEFT && MenuPress(*w, {e.x, e.y}))
            return true;
        FramePart part = HitFrame(form, {e.x, e.y});
        if (part == FramePart::Caption && e.button == SDL_BUTTON_LEFT) {
            capture_.moving = true;
            // Pressing at 250, 110 on a form at 200, 100 stores {50, 10}; Motion subtracts it from
            // the pointer, so the same spot of the caption stays under the mouse.
            capture_.grab = {screen.X - form.Left(), screen.Y - form.Top()};
            return false;
        }
        if (part != FramePart::Client) {
            // Frame buttons act on release, and just when the pointer is still on the same part.
            capture_.part = part;
            return false;
        }
        // A press in an open list is the list's; one elsewhere closes it first.
        if (TCustomComboBox* combo = DroppedCombo(form)) {
            TRect list = Moved(DropRect(*combo), {WindowRect(*combo).Left, WindowRect(*combo).Top});
            if (Inside(list, {e.x, e.y})) {
                // The list may hang over other controls or the frame's edge of the client area, so
                // the combo takes the press before ControlAt is asked what lies there.
                capture_.target = capture_.combo = combo;
                watch_.Watch(combo);
                Mouse(*combo, WM_LBUTTONDOWN, screen, Keys(e.button));
                return true;
            }
            // A press on the combo itself does not post the close, which leaves the list to the
            // combo's own handling. Elsewhere the list closes and the press still goes on to the
            // control it hit.
            if (!Inside(WindowRect(*combo), {e.x, e.y}))
                PostMessageA(combo->Handle(), CB_SHOWDROPDOWN, 0, 0);
        }
        TControl* hit = ControlAt(form, form.ScreenToClient(screen));
        TControl* over = hit ? hit : &form;
        // A disabled control swallows the press; it does not fall through to its parent.
        if (!Reachable(over))
            return false;
        TWinControl* target = Windowed(over);
        capture_.target = target;
        capture_.graphic = over->Is<TWinControl>() ? nullptr : over;
        // Either control may be freed by what the press sets off, before the release arrives.
        // Watching the same one twice does no harm.
        watch_.Watch(target);
        watch_.Watch(over);
        // Comes before the ordinary press, so the control gets scroll messages and no button
        // message for a press on its bar.
        if (e.button == SDL_BUTTON_LEFT && ScrollBarPress(*over, screen))
            return true;
        if (e.button == SDL_BUTTON_LEFT) {
            SetPressed(over);
            Damage(*w, WindowRect(*over));
            // The second press of a double click is sent as the double-click message in place of a
            // button-down, as Windows does it.
            Mouse(*target, e.clicks >= 2 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, screen, Keys(e.button));
        } else if (e.button == SDL_BUTTON_RIGHT) {
            Mouse(*target, WM_RBUTTONDOWN, screen, Keys(e.button));
        }
        return true;
    }

    // A press on a scroll bar scrolls as the bar's part does; one on its thumb takes the thumb,
    // which the mouse then drags.
    bool ScrollBarPress(TControl& c, TPoint screen)
    {
        if (!c.Is<TWinControl>())
            return false;
        auto& control = static_cast<TWinControl&>(c);
        TPoint at = BoundsPoint(control, screen);
        for (const ScrollBarPlace& place : ScrollBarsOf(control)) {
            BarPart part = place.PartAt(at);
            if (part == BarPart::None)
                continue;
            // The control was not told of this press, so clearing the target keeps moves and the
            // release from being sent to it.
            capture_.target = nullptr;
            capture_.graphic = nullptr;
            if (part == BarPart::Thumb) {
                capture_.scrolled = &control;
                watch_.Watch(&control);
                capture_.bar = place.bar;
                // Keeps the thumb from jumping to the pointer: with its top at 40 and the press at
                // 47 this is 7, and a pointer at 60 later puts the top at 53.
                capture_.thumbGrab = place.bar == SB_VERT ? at.Y - place.thumb.Top : at.X - place.thumb.Left;
            } else {
                PostScroll(control, place.bar, *place.Request(part));
            }
            return true;
        }
        return false;
    }

    // A point of the screen in the control's own coordinates, its border included.
    static TPoint BoundsPoint(const TControl& c, TPoint screen)
    {
        TPoint at = c.ScreenToClient(screen);
        TPoint origin = ClientOrigin(c);
        // The bars lie outside the client area, so the client origin is added back to reach them.
        return {at.X + origin.X, at.Y + origin.Y};
    }

    static void PostScroll(TWinControl& control, int bar, WORD request, int position = 0)
    {
        // The position has 16 bits in the message: 70000 goes out as 65535 and a negative one as
        // 0.
        PostMessageA(control.Handle(), bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL,
                     MakeScrollWParam(request, static_cast<WORD>(std::clamp(position, 0, 0xFFFF))), 0);
    }

    // The thumb held at the mouse: the position it stands for as it goes.
    void DragThumb(TPoint screen, WORD request)
    {
        // Reads the capture, so its scrolled control must be set; both callers see to that.
        TWinControl& control = *capture_.scrolled;
        // The bars are measured anew at each move, as scrolling may change them. If the held bar
        // has gone, nothing is posted.
        for (const ScrollBarPlace& place : ScrollBarsOf(control))
            if (place.bar == capture_.bar) {
                TPoint at = BoundsPoint(control, screen);
                int start = (place.bar == SB_VERT ? at.Y : at.X) - capture_.thumbGrab;
                PostScroll(control, place.bar, request, place.PositionAt(start));
            }
    }

    bool Release(const SDL_MouseButtonEvent& e)
    {
        if (box_) {
            if (SDL_GetWindowID(box_->sdl) == e.windowID && e.button == SDL_BUTTON_LEFT) {
                // The button under the pointer at release decides. 0 means none, so dragging off
                // the buttons before letting go keeps the box open.
                int answer = box_->view.AnswerAt({e.x, e.y});
                box_->view.Press(0);
                RepaintBox();
                if (answer)
                    box_->answer = answer;
            }
            return false;
        }
        // Copied and cleared at the top, so the gesture is over on each of the early returns
        // below.
        Capture c = capture_;
        capture_ = {};
        if (Pressed()) {
            // The rectangle is taken while the pressed control is still known; it must be
            // repainted in its raised state.
            if (Window* w = FindSdl(e.windowID))
                Damage(*w, WindowRect(*Pressed()));
            SetPressed(nullptr);
        }
        Window* w = FindSdl(e.windowID);
        // Letting go over another window, or of another button than the one captured, ends the
        // gesture without a message.
        if (!w || w != c.window || e.button != c.button)
            return false;
        TCustomForm& form = *w->form;
        TPoint screen = ScreenPoint(*w, e.x, e.y);
        SetCursorPosition(screen);
        SetInputShift(ShiftOf(mods_));
        if (c.moving)
            return false;
        if (c.scrolled) {
            // DragThumb works from the capture, so it is put back for the final position. The
            // end-of-scroll message follows that position, in the order Windows sends them.
            capture_ = c;
            DragThumb(screen, SB_THUMBPOSITION);
            PostScroll(*c.scrolled, c.bar, SB_ENDSCROLL);
            capture_ = {};
            return true;
        }
        if (c.part != FramePart::None) {
            // Sliding off the button before letting go cancels it.
            if (HitFrame(form, {e.x, e.y}) != c.part)
                return false;
            // What is neither close nor minimise is the maximise button, which restores a form
            // that is already maximised.
            WPARAM command = c.part == FramePart::Close      ? SC_CLOSE
                             : c.part == FramePart::Minimize ? SC_MINIMIZE
                             : form.WindowState() == wsMaximized ? SC_RESTORE
                                                                 : SC_MAXIMIZE;
            PostMessageA(form.Handle(), WM_SYSCOMMAND, command, 0);
            return true;
        }
        if (!c.target)
            return false;
        if (c.button == SDL_BUTTON_LEFT) {
            if (c.graphic) {
                // A graphic control has no handle, so it is called directly, in its own
                // coordinates. That keeps it informed even when the pointer has left its area.
                TPoint at = c.graphic->ScreenToClient(screen);
                AtBoundary(c.graphic, [&] { c.graphic->Perform(WM_LBUTTONUP, 0, Pack(at)); });
                return true;
            }
            Mouse(*c.target, WM_LBUTTONUP, screen, Keys(0));
            return true;
        }
        if (c.button == SDL_BUTTON_RIGHT) {
            // The context menu message comes after the button-up, as in Windows.
            Mouse(*c.target, WM_RBUTTONUP, screen, Keys(0));
            // The context menu message carries screen coordinates.
            PostMessageA(c.target->Handle(), WM_CONTEXTMENU, 0, Pack(screen));
            return true;
        }
        return false;
    }

    bool Motion(const SDL_MouseMotionEvent& e)
    {
        if (box_)
            return false;
        Window* w = FindSdl(e.windowID);
        if (!w)
            return false;
        TCustomForm& form = *w->form;
        TPoint screen = ScreenPoint(*w, e.x, e.y);
        SetCursorPosition(screen);
        // Comes before the test for blocked forms, so a drag once begun follows the mouse until
        // the release.
        if (capture_.moving && capture_.window == w) {
            form.SetBounds(screen.X - capture_.grab.X, screen.Y - capture_.grab.Y, form.Width(), form.Height());
            return false;
        }
        if (Blocked(&form) || TPopupMenu::Open())
            return false;
        SetInputShift(ShiftOf(mods_));
        if (capture_.scrolled && capture_.window == w) {
            DragThumb(screen, SB_THUMBTRACK);
            return true;
        }
        WPARAM keys = Keys((e.state & SDL_BUTTON_LMASK) ? SDL_BUTTON_LEFT : 0);
        // A captured control goes on receiving moves outside its bounds, which lets a selection or
        // a pressed button follow the pointer. Without a capture the control under the pointer
        // gets them.
        if (capture_.graphic && capture_.window == w) {
            TPoint at = capture_.graphic->ScreenToClient(screen);
            AtBoundary(capture_.graphic, [&] { capture_.graphic->Perform(WM_MOUSEMOVE, keys, Pack(at)); });
            return true;
        }
        if (capture_.target && capture_.window == w) {
            Mouse(*capture_.target, WM_MOUSEMOVE, screen, keys);
            return true;
        }
        if (HitFrame(form, {e.x, e.y}) != FramePart::Client)
            return false;
        TControl* hit = ControlAt(form, form.ScreenToClient(screen));
        TControl* over = hit ? hit : &form;
        if (!Reachable(over))
            return false;
        Mouse(*Windowed(over), WM_MOUSEMOVE, screen, keys);
        return true;
    }

    bool Wheel(const SDL_MouseWheelEvent& e)
    {
        Window* w = FindSdl(e.windowID);
        if (box_ || !w || Blocked(w->form) || (e.y == 0 && e.x == 0))
            return false;
        TCustomForm& form = *w->form;
        TPoint screen = ScreenPoint(*w, e.mouseX, e.mouseY);
        SetInputShift(ShiftOf(mods_));
        TWinControl* target = nullptr;
        // The wheel goes to what lies under the pointer, not to the focus, and an open list lies
        // over the controls beneath it.
        if (TCustomComboBox* combo = DroppedCombo(form);
            combo && Inside(Moved(DropRect(*combo), {WindowRect(*combo).Left, WindowRect(*combo).Top}), {e.mouseX, e.mouseY}))
            target = combo;
        if (!target) {
            TControl* hit = ControlAt(form, form.ScreenToClient(screen));
            TControl* over = hit ? hit : &form;
            if (!Reachable(over))
                return false;
            target = Windowed(over);
        }
        // SDL reports reversed scrolling with its sign turned; this turns it back.
        const int flip = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        // A tilt to the right is a positive horizontal delta, a turn away from the operator a
        // positive vertical one, in both worlds.
        for (auto [message, notches] : {std::pair{WM_MOUSEWHEEL, e.y}, std::pair{WM_MOUSEHWHEEL, e.x}})
            if (notches != 0)
                PostMessageA(target->Handle(), message,
                             (static_cast<WPARAM>(static_cast<uint16_t>(notches * 120 * flip)) << 16) | Keys(0), Pack(screen));
        return true;
    }

    // ---- the menu bar

    void SetBar(const MenuBarState& state)
    {
        const MenuBarState& was = CurrentMenuBar();
        if (was.form == state.form && was.item == state.item && was.open == state.open && was.row == state.row)
            return;
        // The form losing the menu and the one gaining it are both repainted. Find returns null
        // for a null form, so opening the first menu or closing the last needs no special case.
        for (const TCustomForm* f : {was.form, state.form})
            if (Window* w = Find(f))
                DamageAll(*w);
        SetMenuBarState(state);
    }

    // The first row of the open list that can be chosen, from a row on, in a direction.
    static int NextRow(const std::vector<PopupRow>& rows, int from, int step)
    {
        const int n = static_cast<int>(rows.size());
        for (int i = 1; i <= n; ++i) {
            // The second modulo keeps the index positive: with 3 rows, one step up from row 0
            // gives -1 and so row 2. Starting from -1 with step 1 gives row 0. Separators are
            // skipped; -1 comes back when no other row exists.
            int at = ((from + step * i) % n + n) % n;
            if (rows[static_cast<size_t>(at)].item->Caption() != "-")
                return at;
        }
        return -1;
    }

    void OpenBarItem(Window& w, int index)
    {
        std::vector<PopupRow> items = MenuBarItems(*w.form, *w.surface);
        if (index < 0 || index >= static_cast<int>(items.size()))
            return;
        TMenuItem* item = items[static_cast<size_t>(index)].item;
        // A bar item without a list is itself a command and runs at once.
        if (item->Count() == 0) {
            ChooseMenu(*w.form, item);
            return;
        }
        // Set twice because OpenMenuRows takes its rows from the current bar state: the list must
        // count as open before its first row can be looked up and selected.
        SetBar({w.form, index, true, -1});
        SetBar({w.form, index, true, NextRow(OpenMenuRows(*w.form, *w.surface), -1, 1)});
    }

    // The item runs as the form's menu command, once the menu is closed.
    void ChooseMenu(TCustomForm& form, TMenuItem* item)
    {
        if (!item->Enabled() || item->Caption() == "-" || item->Count() > 0)
            return;
        // The menu is closed before the command is posted, so the form's handler does not run with
        // the menu still open.
        SetBar({});
        PostMessageA(form.Handle(), WM_COMMAND, item->Command(), 0);
    }

    // A press on the bar or on its open list; a press elsewhere while the menu is the operator's
    // closes it and does no more. True when the menu took the press.
    bool MenuPress(Window& w, TPoint at)
    {
        TCustomForm& form = *w.form;
        // A copy, since SetBar replaces the state while this press is still being judged.
        const MenuBarState bar = CurrentMenuBar();
        if (bar.form == &form && bar.open)
            for (const PopupRow& row : OpenMenuRows(form, *w.surface))
                if (Inside(row.rect, at)) {
                    // The press is taken even when the row is a separator or disabled; ChooseMenu
                    // then does nothing and the list stays open.
                    ChooseMenu(form, row.item);
                    return true;
                }
        std::vector<PopupRow> items = MenuBarItems(form, *w.surface);
        for (size_t i = 0; i < items.size(); ++i)
            if (Inside(items[i].rect, at)) {
                // A press on the item whose list is showing closes it; on another item it switches
                // lists.
                if (bar.form == &form && bar.open && bar.item == static_cast<int>(i))
                    SetBar({});
                else
                    OpenBarItem(w, static_cast<int>(i));
                return true;
            }
        if (bar.form) {
            SetBar({});
            return true;
        }
        return false;
    }

    // Alt with a letter of a bar item opens it; while the menu is the operator's, the arrows
    // move in it, Enter and an item's letter choose, Esc closes the list and then the bar.
    bool MenuKey(TCustomForm& form, const SDL_KeyboardEvent& e, TShiftState shift)
    {
        Window* w = Find(&form);
        if (!w)
            return false;
        const MenuBarState bar = CurrentMenuBar();
        const SDL_Keycode key = e.keysym.sym;
        // The character functions are defined for the range of unsigned char, and SDL's codes for
        // arrows and the like lie far above it; the comparison is evaluated first.
        const bool letter = key < 128 && std::isalnum(static_cast<unsigned char>(key));
        const char upper = letter ? static_cast<char>(std::toupper(static_cast<unsigned char>(key))) : 0;
        std::vector<PopupRow> items = MenuBarItems(form, *w->surface);
        if (bar.form != &form) {
            if (e.type != SDL_KEYDOWN || !shift.Contains(ssAlt) || !letter)
                return false;
            for (size_t i = 0; i < items.size(); ++i)
                if (IsAccelerator(upper, items[i].item->Caption()) && items[i].item->Enabled()) {
                    OpenBarItem(*w, static_cast<int>(i));
                    return true;
                }
            return false;
        }
        // Releases are swallowed as well, so the focused control does not see the end of a key
        // whose start the menu took.
        if (e.type != SDL_KEYDOWN)
            return true;
        const int n = static_cast<int>(items.size());
        std::vector<PopupRow> rows = OpenMenuRows(form, *w->surface);
        switch (key) {
        case SDLK_ESCAPE:
            // The first Esc closes the list and leaves the item selected; the second lets go of
            // the bar.
            SetBar(bar.open ? MenuBarState{&form, bar.item, false, -1} : MenuBarState{});
            break;
        case SDLK_LEFT:
        case SDLK_RIGHT: {
            // Wraps at both ends: with 3 items, left from item 0 reaches item 2.
            int next = ((bar.item + (key == SDLK_LEFT ? -1 : 1)) % n + n) % n;
            if (bar.open)
                OpenBarItem(*w, next);
            else
                SetBar({&form, next, false, -1});
            break;
        }
        case SDLK_DOWN:
        case SDLK_UP:
            if (!bar.open)
                OpenBarItem(*w, bar.item);
            else if (!rows.empty())
                SetBar({&form, bar.item, true, NextRow(rows, bar.row, key == SDLK_UP ? -1 : 1)});
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (bar.open && bar.row >= 0 && bar.row < static_cast<int>(rows.size()))
                ChooseMenu(form, rows[static_cast<size_t>(bar.row)].item);
            else if (!bar.open)
                OpenBarItem(*w, bar.item);
            break;
        default:
            // With a list open a letter is sought among its rows; with just the bar active, among
            // the bar's items.
            if (letter && bar.open) {
                for (const PopupRow& row : rows)
                    if (IsAccelerator(upper, row.item->Caption())) {
                        ChooseMenu(form, row.item);
                        break;
                    }
            } else if (letter) {
                for (size_t i = 0; i < items.size(); ++i)
                    if (IsAccelerator(upper, items[i].item->Caption()))
                        OpenBarItem(*w, static_cast<int>(i));
            }
            break;
        }
        // While the menu is in use it takes each key, including those that did nothing here.
        return true;
    }

    // ---- message boxes

    struct Box {
        // Lives on the stack of the MessageBox call that shows it, with box_ pointing at it. An
        // answer of 0 means the operator has not chosen yet.
        explicit Box(const MessageBoxRequest& request) : view(request) {}
        MessageBoxView view;
        SDL_Window* sdl = nullptr;
        std::unique_ptr<Surface> surface;
        int answer = 0;
    };

    void RepaintBox()
    {
        box_->view.Paint(*box_->surface);
        Blit(box_->sdl, *box_->surface, {0, 0, box_->surface->Width(), box_->surface->Height()});
    }

    void BoxKey(SDL_Keycode key)
    {
        switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            // Enter and Space choose the focused button.
            box_->answer = box_->view.Focused();
            break;
        case SDLK_ESCAPE:
            if (box_->view.CancelAnswer())
                box_->answer = box_->view.CancelAnswer();
            break;
        case SDLK_TAB:
        case SDLK_RIGHT:
            box_->view.MoveFocus(1);
            RepaintBox();
            break;
        case SDLK_LEFT:
            box_->view.MoveFocus(-1);
            RepaintBox();
            break;
        default:
            break;
        }
    }

    void CloseBoxWindow()
    {
        // Serves the destructor, for a display that is closed while a box is still up.
        if (box_ && box_->sdl)
            SDL_DestroyWindow(box_->sdl);
    }

    int MessageBox(const MessageBoxRequest& request) override
    {
        // One box at a time, as the operator answers them: one asked for while another is up
        // (by a timer under it) waits until that one is answered, then shows.
        Box* outer = box_;
        // The earlier box's own loop is suspended further down the stack, so its turns are run
        // from here until it is answered.
        while (outer && outer->answer == 0 && !quit_)
            BoxTurn(*outer);
        // An answered box should vanish now, though its own call cannot return before this one
        // does. The null pointer keeps that call from destroying the window a second time.
        if (outer && outer->sdl) {
            SDL_DestroyWindow(outer->sdl);
            outer->sdl = nullptr;
        }
        Box box(request);
        // Over the window it belongs to, else in the middle of the screen.
        TWinControl* owner = FindControl(request.owner);
        TCustomForm* form = owner ? (owner->Is<TCustomForm>() && !owner->Parent() ? static_cast<TCustomForm*>(owner)
                                                                                   : owner->ParentForm())
                                  : nullptr;
        // Centred on the form: at left 100 and width 400, a box 200 wide starts at 200. The window
        // is later kept from starting above or left of the screen.
        int x = form ? form->Left() + (form->Width() - box.view.Width()) / 2 : (Screen->Width() - box.view.Width()) / 2;
        int y = form ? form->Top() + (form->Height() - box.view.Height()) / 2 : (Screen->Height() - box.view.Height()) / 2;
        box.sdl = SDL_CreateWindow(ToUtf8(request.caption).c_str(), std::max(0, x), std::max(0, y), box.view.Width(),
                                   box.view.Height(), SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
        // Without a window nobody could answer, and waiting would not end.
        if (!box.sdl)
            return DefaultAnswer(request.type);
        if (Window* w = Find(form))
            SDL_SetWindowModalFor(box.sdl, w->sdl);
        box.surface = std::make_unique<Surface>(box.view.Width(), box.view.Height());
        box_ = &box;
        RepaintBox();
        SDL_RaiseWindow(box.sdl);
        SDL_SetWindowInputFocus(box.sdl);
        while (box.answer == 0 && !quit_)
            BoxTurn(box);
        if (box.sdl)
            SDL_DestroyWindow(box.sdl);
        // With an earlier box still on the stack box_ stays set, so Sync leaves the keyboard
        // request pending until that call has ended too.
        box_ = outer;
        refocus_ = true;
        Sync();
        // The answer is still 0 when the loop ended through a quit.
        return box.answer ? box.answer : DefaultAnswer(request.type);
    }

    // A turn of a box's own loop: timers and paints of the windows go on under it.
    void BoxTurn(Box& box)
    {
        RunLoopTurn();
        Sync();
        Present();
        SDL_Event e;
        // Waits 50 ms at most, so timers and repaints go on. Once there is an answer it stops
        // taking events, and those still queued go to whatever window comes next.
        if (SDL_WaitEventTimeout(&e, 50))
            do
                Handle(e);
            while (box.answer == 0 && SDL_PollEvent(&e));
    }

    // The dialogs are forms of the class library: they come up as windows of their own.
    std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& dialog) override { return ShowFileDialogForm(dialog); }
    std::optional<std::string> BrowseFolder(const FolderRequest& browser) override { return ShowFolderBrowserForm(browser); }
    void SetClipboardText(std::string text) override { SDL_SetClipboardText(ToUtf8(text).c_str()); }
    std::string ClipboardText() override
    {
        // SDL allocates the text, so SDL must free it; a null result is read as an empty
        // clipboard.
        char* text = SDL_GetClipboardText();
        std::string bytes = text ? FromUtf8(text) : std::string();
        SDL_free(text);
        return bytes;
    }

    // Hears of each control the display keeps a pointer to being freed.
    class FreedWatch : public TComponent {
    public:
        explicit FreedWatch(Impl& display) : TComponent(nullptr), display_(display) {}
        ~FreedWatch() override
        {
            // Components that outlive the display must not notify a watcher that no longer exists.
            for (TComponent* c : watched_)
                RemoveFreeNotification(c);
        }
        void Watch(TComponent* c)
        {
            // The set lets each component be registered once, however often it is pressed, painted
            // or focused.
            if (watched_.insert(c).second)
                FreeNotification(c);
        }

    private:
        void Notification(TComponent* c, TOperation operation) override
        {
            TComponent::Notification(c, operation);
            // Erasing from the set tells whether the component was being watched; others are
            // passed over. Freed runs while the address is still unique to the dying control.
            if (operation == opRemove && watched_.erase(c))
                display_.Freed(c);
        }
        Impl& display_;
        std::set<TComponent*> watched_;
    };

    std::vector<std::unique_ptr<Window>> windows_;
    Capture capture_;
    Box* box_ = nullptr;
    bool refocus_ = false;
    Uint16 mods_ = KMOD_NONE;
    // Declared after the windows and the capture, so it is destroyed before them and cannot report
    // a freed control to members already gone.
    FreedWatch watch_{*this};

private:
    PaintObserver previousObserver_;
    ModalIdle previousIdle_;
    UiSink* previousSink_ = nullptr;
};

std::unique_ptr<Display> Display::Open(std::string& error)
{
    if (current) {
        error = "a display is open already";
        return nullptr;
    }
    // Between closing one form and showing the next there may be no window at all; that must not
    // count as a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The click that brings a window to the front is also delivered to the control under it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_PING, "0");
    // No Impl exists at this point, so after a failure the display still counts as closed and Open
    // may be called again.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<Display>(new Display(std::make_unique<Impl>()));
}

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, as the unique_ptr needs the whole type to delete it.
Display::~Display() = default;

void Display::RunUntil(const std::function<bool()>& done)
{
    // The condition is tested before each step, so one that already holds returns without a turn.
    // The 100 ms are an upper limit; input, timers and the caret end the wait sooner.
    while (!done() && !impl_->quit_)
        impl_->Step(100);
}

void Display::Step(int waitMs) { impl_->Step(waitMs); }

Surface* Display::SurfaceOf(const TCustomForm& form)
{
    // The surface belongs to the window: a resize replaces it and hiding the form destroys it, so
    // callers should not keep the pointer across a step.
    Impl::Window* w = impl_->Find(&form);
    return w ? w->surface.get() : nullptr;
}

uint64_t Display::WindowId(const TCustomForm& form)
{
    Impl::Window* w = impl_->Find(&form);
    return w ? NativeId(w->sdl) : 0;
}

uint64_t Display::BoxWindowId() { return impl_->box_ ? NativeId(impl_->box_->sdl) : 0; }

bool Display::SaveScreenshot(const TCustomForm& form, const std::string& path)
{
    Surface* s = SurfaceOf(form);
    // False when the form has no window or the file could not be written.
    return s && s->WritePng(path);
}

bool Display::SaveBoxScreenshot(const std::string& path) { return impl_->box_ && impl_->box_->surface->WritePng(path); }

}  // namespace zq::display
