/*
 * Builds a bar for the bottom of a window, with a start button that opens the linked menu and a
 * list of open windows with commands for all of them. The constructor creates the panels, tool bar
 * and status bar; SetMenu later decides whether there is a start button, and SetCtrlPosition
 * adjusts the widths. windows_ pairs each form with its menu item and is the state the window
 * methods share: AddSubWindow fills it, and DelSubWindow empties it, called directly or from
 * Notification when a form is freed. The menu for the list is created with the first window.
 */
#include "controls/shell/tcustomqjstartbar.h"

#include <algorithm>

#include "controls/input/msgpool.h"
#include "controls/shell/tqjstartmenu.h"
#include "platform/rtl/create.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tmainmenu.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/vcl/tspeedbutton.h"
#include "platform/vcl/tstatusbar.h"
#include "platform/vcl/ttoolbar.h"

const TClassInfo& TCustomQJStartBar::Info()
{
    static const auto info = TClassInfo::Make<TCustomQJStartBar>("TCustomQJStartBar", TPanel::Info(), [](TPublisher& p) {
        using B = TCustomQJStartBar;
        p.RegisterReadOnly<B>("Panels", &B::GetPanels);
        p.RegisterProperty<B>("Menu", &B::Menu, &B::SetMenu);
        p.RegisterProperty<B>("Language", &B::Language, &B::SetLanguage);
        p.Destroying(&B::FreeInnerControls);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TCustomQJStartBar> registered;

// The bar is both owner and parent of the panel; the alignment alone decides where it lies.
TPanel* MakePanel(TCustomQJStartBar* bar, TAlign align)
{
    TPanel* panel = Create<TPanel>(bar);
    panel->SetParent(bar);
    panel->SetAlign(align);
    panel->SetVisible(true);
    panel->SetBevelOuter(bvNone);
    panel->SetParentBackground(false);
    return panel;
}
}  // namespace

TCustomQJStartBar::TCustomQJStartBar(TComponent* owner) : TPanel(owner)
{
    Claim(Info());
    SetAlign(alBottom);
    SetHeight(29);
    SetWidth(GetSystemMetrics(SM_CXSCREEN));
    SetCaption("");
    SetupInternalCtrl();
}

TCustomQJStartBar::~TCustomQJStartBar() = default;

void TCustomQJStartBar::FreeInnerControls()
{
    // The forms live on after the bar, so each is told to stop notifying it before the list is
    // dropped.
    for (const auto& [form, item] : windows_)
        form->RemoveFreeNotification(this);
    windows_.clear();
    // Children go before the panels and the tool bar that own them. In the other order the owner
    // would free them first, and the deletes here would depend on Notification having cleared the
    // pointers.
    delete std::exchange(startButton_, nullptr);
    delete std::exchange(windowListButton_, nullptr);
    delete std::exchange(toolBar_, nullptr);
    delete std::exchange(statusBar_, nullptr);
    delete std::exchange(windowMenu_, nullptr);
    delete std::exchange(leftPanel_, nullptr);
    delete std::exchange(clientPanel_, nullptr);
}

AnsiString TCustomQJStartBar::Text(const char* code) const { return GetPoolMessage(code, language_); }

// Each control is created only if it does not exist, so another call fills gaps without making
// duplicates. The tool bar takes the left of the client panel and the status bar the rest.
void TCustomQJStartBar::SetupInternalCtrl()
{
    if (!leftPanel_)
        leftPanel_ = MakePanel(this, alLeft);
    if (!clientPanel_)
        clientPanel_ = MakePanel(this, alClient);
    if (!toolBar_ && clientPanel_) {
        toolBar_ = Create<TToolBar>(clientPanel_);
        toolBar_->SetParent(clientPanel_);
        toolBar_->SetAlign(alLeft);
        toolBar_->SetVisible(true);
        toolBar_->SetEdgeBorders({ebLeft, ebTop, ebRight, ebBottom});
        toolBar_->SetShowCaptions(true);
    }
    if (!statusBar_ && clientPanel_) {
        statusBar_ = Create<TStatusBar>(clientPanel_);
        statusBar_->SetParent(clientPanel_);
        statusBar_->SetAlign(alClient);
        statusBar_->SetVisible(true);
    }
    SetCtrlPosition();
}

void TCustomQJStartBar::SetCtrlPosition()
{
    if (startButton_) {
        // With the bar at 0 and 29 high, the button lies at 4, 2 and is 60 by 25; the panel's 64
        // is the margin of 4 plus the button. Without a button the panel shrinks to nothing and
        // the tool bar moves to the left edge.
        startButton_->SetBounds(Left() + 4, 2, 60, Height() - 4);
        leftPanel_->SetWidth(64);
    } else if (leftPanel_) {
        leftPanel_->SetWidth(0);
    }
    if (toolBar_)
        toolBar_->SetWidth(80);
}

void TCustomQJStartBar::SetMenu(TQJStartMenu* menu)
{
    ReferTo(menu_, menu);
    // The type is read only here, so a menu that changes its type later has to be set again for
    // the button to follow.
    if (menu && menu->MenuType() == mtPopupMenu) {
        // Called for its effect: it moves the items into the pop-up menu and installs their
        // handlers. The other branch does the same for the menu bar.
        menu->GetPopupMenu();
        if (!startButton_) {
            startButton_ = Create<TSpeedButton>(leftPanel_);
            startButton_->SetParent(leftPanel_);
            startButton_->SetCaption(Text("DEZAV24"));
            startButton_->SetVisible(true);
            startButton_->SetFlat(true);
            startButton_->OnClick = [this](TObject* sender) { StartBtnOnClick(sender); };
        }
    } else {
        if (menu)
            menu->GetMainMenu();
        // A null menu or a menu-bar menu has nothing to pop up, so the button is removed.
        delete std::exchange(startButton_, nullptr);
    }
    SetCtrlPosition();
}

TStatusPanels* TCustomQJStartBar::GetPanels() const { return statusBar_ ? statusBar_->Panels() : nullptr; }

void TCustomQJStartBar::SetPanels(const TStatusPanels* panels)
{
    if (statusBar_)
        statusBar_->SetPanels(panels);
}

void TCustomQJStartBar::Notification(TComponent* component, TOperation operation)
{
    TPanel::Notification(component, operation);
    if (operation != opRemove)
        return;
    // Each pointer is cleared when its component goes, whoever frees it, so later tests for null
    // stay valid and FreeInnerControls does not delete it twice.
    if (component == menu_)
        menu_ = nullptr;
    if (component == startButton_)
        startButton_ = nullptr;
    if (component == windowListButton_)
        windowListButton_ = nullptr;
    if (component == windowMenu_)
        windowMenu_ = nullptr;
    // A window freed without being withdrawn leaves the list all the same.
    for (const auto& [form, item] : windows_)
        if (form == component) {
            // The loop must end here: DelSubWindow erases from windows_, which makes the iterators
            // of this loop invalid.
            DelSubWindow(form);
            break;
        }
}

void TCustomQJStartBar::StartBtnOnClick(TObject* sender)
{
    auto* button = sender && sender->Is<TControl>() ? static_cast<TControl*>(sender) : nullptr;
    if (!button || !menu_)
        return;
    // The menu is opened at the button's upper left corner, converted to the screen coordinates
    // that Popup expects.
    const TPoint at = button->ClientToScreen({0, 0});
    menu_->Popup(at.X, at.Y);
}

void TCustomQJStartBar::WindowListBtnOnClick(TObject* sender)
{
    auto* button = sender && sender->Is<TControl>() ? static_cast<TControl*>(sender) : nullptr;
    if (!button || !windowMenu_)
        return;
    const TPoint at = button->ClientToScreen({0, 0});
    windowMenu_->Popup(at.X, at.Y);
}

void TCustomQJStartBar::AddWindowListBtn()
{
    // At most one button exists, so AddSubWindow can call this for each window.
    if (windowListButton_ || !toolBar_)
        return;
    windowListButton_ = Create<TToolButton>(toolBar_);
    windowListButton_->SetParent(toolBar_);
    windowListButton_->SetCaption(Text("DEZAV25"));
    windowListButton_->SetLeft(2);
    // Starting at 2, a width of 76 leaves 2 pixels on the right of the 80 that SetCtrlPosition
    // gives the tool bar.
    windowListButton_->SetWidth(76);
    windowListButton_->SetDown(true);
    windowListButton_->SetVisible(true);
    windowListButton_->SetAlign(alClient);
    windowListButton_->SetStyle(tbsDropDown);
    windowListButton_->OnClick = [this](TObject* sender) { WindowListBtnOnClick(sender); };
}

void TCustomQJStartBar::DelWindowListBtn() { delete std::exchange(windowListButton_, nullptr); }

// Looks a form up by identity and only compares the pointer, so it may be asked about a form that
// has already been freed; IsWindowExist reads from the form and may not.
TMenuItem* TCustomQJStartBar::ItemOf(const TForm* form) const
{
    for (const auto& [registered, item] : windows_)
        if (registered == form)
            return item;
    return nullptr;
}

// Two forms count as the same window when class name and caption agree, so the result may be
// another object than the one passed in. Captions are compared as they are now, not as they were
// when the window was added.
TForm* TCustomQJStartBar::IsWindowExist(TForm* form) const
{
    if (!form)
        return nullptr;
    for (const auto& [registered, item] : windows_)
        if (registered->ClassName() == form->ClassName() && registered->Caption() == form->Caption())
            return registered;
    return nullptr;
}

void TCustomQJStartBar::AddSubWindow(TForm* form)
{
    if (!form)
        return;
    AddWindowListBtn();
    if (!windowMenu_) {
        windowMenu_ = Create<TPopupMenu>(this);
        // These commands are added when the menu is created, before the first window's item, so
        // they stay at the top. Their texts use the language set at that moment.
        const std::pair<const char*, void (TCustomQJStartBar::*)(TObject*)> commands[] = {
            {"DEZAV26", &TCustomQJStartBar::MiniOnClick},
            {"DEZAV27", &TCustomQJStartBar::CloseOnClick},
            {"DEZAV28", &TCustomQJStartBar::OpenOnClick}};
        for (const auto& [code, handler] : commands) {
            TMenuItem* item = Create<TMenuItem>(windowMenu_);
            item->SetCaption(Text(code));
            item->OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
            windowMenu_->Items()->Add(item);
        }
    }
    // A second window of the same kind and title is closed in favour of the first, which is
    // restored if it is minimised. The close message may free the form, so it is not touched
    // afterwards.
    if (TForm* existing = IsWindowExist(form)) {
        if (existing != form)
            SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
        if (IsIconic(existing->Handle()))
            ShowSubWindow(existing);
        return;
    }
    if (ItemOf(form))
        return;
    TMenuItem* item = Create<TMenuItem>(windowMenu_);
    item->SetCaption(form->Caption());
    item->OnClick = [this](TObject* sender) { MenuItemOnClick(sender); };
    windowMenu_->Items()->Add(item);
    windows_.emplace_back(form, item);
    // This request is what brings the form's destruction to Notification, which then withdraws its
    // entry.
    form->FreeNotification(this);
}

void TCustomQJStartBar::DelSubWindow(TForm* form)
{
    auto entry = std::find_if(windows_.begin(), windows_.end(), [form](const auto& e) { return e.first == form; });
    if (entry != windows_.end()) {
        // The item is copied out because erasing invalidates the entry. The entry goes before
        // anything is freed, so a nested call for the same form finds nothing left to delete.
        TMenuItem* item = entry->second;
        windows_.erase(entry);
        form->RemoveFreeNotification(this);
        delete item;
    }
    // The button goes with the last window, but the menu and its commands stay for the next
    // AddSubWindow.
    if (windows_.empty())
        DelWindowListBtn();
}

void TCustomQJStartBar::ShowSubWindow(TForm* form)
{
    if (!form)
        return;
    // Restoring and showing are both needed, since MiniAllWindow both minimises and hides.
    SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    form->Show();
}

void TCustomQJStartBar::MenuItemOnClick(TObject* sender)
{
    // The loop runs over a copy because showing a form can run code that adds or withdraws
    // windows.
    const auto windows = windows_;
    for (const auto& [form, item] : windows)
        if (item == sender)
            ShowSubWindow(form);
}

void TCustomQJStartBar::MiniAllWindow()
{
    const auto windows = windows_;
    for (const auto& [form, item] : windows) {
        // Hidden windows keep their entries, so they can be brought back from the list one by one
        // or all together.
        SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        form->Hide();
    }
}

void TCustomQJStartBar::OpenAllWindow()
{
    const auto windows = windows_;
    for (const auto& [form, item] : windows)
        ShowSubWindow(form);
}

bool TCustomQJStartBar::CloseAllWindow()
{
    // A snapshot: each close may free windows and withdraw them.
    std::vector<TForm*> snapshot;
    for (const auto& [form, item] : windows_)
        snapshot.push_back(form);
    for (TForm* form : snapshot) {
        // The pointer is checked against the list before it is used, as closing an earlier form
        // may have freed this one. A form that refuses is skipped and the rest are still asked.
        if (!ItemOf(form) || !form->TryClose())
            continue;
        // Agreed, but still there (hidden, or to be freed later): it goes now.
        if (ItemOf(form)) {
            // Withdrawing first cancels the notification, so the delete does not come back to this
            // bar for the same form.
            DelSubWindow(form);
            delete form;
        }
    }
    // True when no window is left, also when there was none to begin with. If one of three
    // refuses, two go and the result is false.
    return windows_.empty();
}

void TCustomQJStartBar::MiniOnClick(TObject*) { MiniAllWindow(); }
void TCustomQJStartBar::CloseOnClick(TObject*) { CloseAllWindow(); }
void TCustomQJStartBar::OpenOnClick(TObject*) { OpenAllWindow(); }
