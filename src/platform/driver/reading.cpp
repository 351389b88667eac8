// What the operator sees: the views of the controls and the boxes shown.

#include "platform/driver/tdriver.h"

#include "platform/driver/driversession.h"
#include "platform/vcl/focusmanager.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tstatusbar.h"

namespace zq {

namespace {

// Searches depth first in child order and skips a hidden control together with everything inside
// it, so a visible bar on a hidden panel is not found.
TStatusBar* FirstStatusBar(const TWinControl& parent)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        if (!c->Visible())
            continue;
        if (c->Is<TStatusBar>())
            return static_cast<TStatusBar*>(c);
        if (c->Is<TWinControl>())
            if (TStatusBar* inner = FirstStatusBar(static_cast<const TWinControl&>(*c)))
                return inner;
    }
    return nullptr;
}

}  // namespace

std::string TDriver::Caption(std::string_view path) const { return Text(path); }

std::string TDriver::Text(std::string_view path) const
{
    TControlView view = Find("Text", path)->View();
    // A view without text reads as "", the same as one whose text is empty.
    return view.text ? view.text->Std() : std::string();
}

bool TDriver::IsEnabled(std::string_view path) const
{
    // The walk goes up through the parents, so a control that is itself enabled still reads as
    // disabled inside a disabled container.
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
    // An empty result can mean no form, no focused control, or a focused control without a name.
    return focused ? focused->Name().Std() : std::string();
}

std::vector<std::string> TDriver::Rows(std::string_view path) const
{
    std::vector<std::string> rows;
    for (const AnsiString& row : Find("Rows", path)->View().rows)
        rows.push_back(row.Std());
    return rows;
}

std::string TDriver::StatusText(std::string_view path) const
{
    const TControl* bar = nullptr;
    // Find throws for a path it cannot resolve, so bar stays null only when the path is empty and
    // the search of the active form found nothing. A named control need not be a status bar.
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

// The list belongs to the session, so drivers that share it see the same boxes; Focus compares its
// size before and after a key.
const std::vector<MessageBoxRequest>& TDriver::BoxesShown() const { return session_->Boxes(); }

std::string TDriver::Rendering() const
{
    TCustomForm* form = ActiveForm();
    // An open menu is rendered after the form, and even when there is no form.
    return (form ? RenderControl(*form) : std::string("(no form)\n")) + RenderOpenMenu();
}

}  // namespace zq
