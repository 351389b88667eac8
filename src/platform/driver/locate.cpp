// Finding the control a step names.

#include "platform/driver/tdriver.h"

#include <functional>

#include "platform/rtl/typenames.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tcustomlabel.h"
#include "platform/vcl/twincontrol.h"

namespace zq {

namespace {

std::vector<std::string> Split(std::string_view path)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = path.find('/', from)) != std::string_view::npos; from = at + 1)
        parts.emplace_back(path.substr(from, at - from));
    parts.emplace_back(path.substr(from));
    return parts;
}

void Collect(const TWinControl& parent, const std::function<bool(const TControl&)>& matches, std::vector<TControl*>& found)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        if (matches(*c))
            found.push_back(c);
        if (c->Is<TWinControl>())
            Collect(static_cast<const TWinControl&>(*c), matches, found);
    }
}

// A form made in code may have no name: its class names it then.
std::string FormLabel(const TCustomForm& form)
{
    return form.Name().IsEmpty() ? std::string(form.ClassName()) : form.Name().Std();
}

bool Captioned(const TControl& c, std::string_view caption)
{
    return !c.Caption().IsEmpty() && (c.Caption().View() == caption || StripAccelerators(c.Caption()).View() == caption);
}

}  // namespace

TControl* TDriver::Find(std::string_view verb, std::string_view path) const
{
    TCustomForm* form = ActiveForm();
    if (!form)
        Fail(verb, path, "no form is shown");
    TControl* at = form;
    for (const std::string& name : Split(path)) {
        if (name.empty())
            Fail(verb, path, "the path has an empty name");
        if (!at->Is<TWinControl>())
            Fail(verb, path, "\"" + at->Name().Std() + "\" holds no controls");
        const auto& parent = static_cast<const TWinControl&>(*at);
        std::vector<TControl*> found;
        Collect(parent, [&](const TControl& c) { return SameName(c.Name().View(), name); }, found);
        if (found.empty()) {
            Collect(parent, [&](const TControl& c) { return Captioned(c, name); }, found);
            // A caption label stands for the control it names, as its accelerator does.
            for (TControl*& c : found)
                if (auto* label = dynamic_cast<TCustomLabel*>(c); label && label->FocusControl())
                    c = label->FocusControl();
        }
        if (found.empty())
            Fail(verb, path, "no control \"" + name + "\" in " + FormLabel(*form));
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

}  // namespace zq
