// Finding the control a step names.

#include "platform/driver/tdriver.h"

#include <algorithm>
#include <functional>

#include "platform/rtl/typenames.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tcustomlabel.h"
#include "platform/vcl/twincontrol.h"
#include "platform/win/codepage.h"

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

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The full-width colon in the windows' code page ("\xA3\xBA" in GB), which a test may change.
std::string FullWidthColon() { return ConvertCodePage(CP_UTF8, CP_ACP, "\xEF\xBC\x9A").value_or(""); }

// A caption as an operator says it: without its accelerator mark ("&", and unless keyed a "[&Q]"
// or "(&Q)" key), without a trailing colon, Latin letters in lower case. A double-byte character
// is kept whole: its trail byte can be a "[" or a letter.
std::string Spoken(std::string_view caption, const std::string& colon, bool keyed = false)
{
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        if (IsDBCSLeadByte(static_cast<BYTE>(c)) && i + 1 < caption.size()) {
            out += c;
            out += caption[++i];
            continue;
        }
        if (!keyed && (c == '[' || c == '(') && i + 3 < caption.size() && caption[i + 1] == '&' &&
            static_cast<unsigned char>(caption[i + 2]) < 0x80 && caption[i + 3] == (c == '[' ? ']' : ')')) {
            i += 3;
            continue;
        }
        if (c == '&' && i + 1 < caption.size())
            continue;
        out += IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    if (out.ends_with(':'))
        out.pop_back();
    else if (!colon.empty() && out.ends_with(colon))
        out.resize(out.size() - colon.size());
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

bool Captioned(const TControl& c, const std::string& spoken, const std::string& colon)
{
    // "保存(&S)" is said "保存" or, as it shows, "保存(S)".
    return !c.Caption().IsEmpty() && !spoken.empty() &&
           (Spoken(c.Caption().View(), colon) == spoken || Spoken(c.Caption().View(), colon, true) == spoken);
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
        bool byCaption = false;
        if (found.empty()) {
            const std::string colon = FullWidthColon();
            const std::string spoken = Spoken(name, colon);
            Collect(parent, [&](const TControl& c) { return Captioned(c, spoken, colon); }, found);
            // A caption label stands for the control it names, as its accelerator does.
            for (TControl*& c : found)
                if (auto* label = dynamic_cast<TCustomLabel*>(c); label && label->FocusControl())
                    c = label->FocusControl();
            std::vector<TControl*> distinct;
            for (TControl* c : found)
                if (std::find(distinct.begin(), distinct.end(), c) == distinct.end())
                    distinct.push_back(c);
            found = std::move(distinct);
            byCaption = true;
        }
        if (found.empty())
            Fail(verb, path, "no control \"" + name + "\" in " + FormLabel(*form));
        if (found.size() > 1 && byCaption) {
            std::string names;
            for (TControl* c : found)
                names += (names.empty() ? "" : ", ") + (c->Name().IsEmpty() ? std::string(c->ClassName()) : c->Name().Std());
            Fail(verb, path, "\"" + name + "\" is the caption of " + std::to_string(found.size()) + " controls (" +
                                 names + "); give its name");
        }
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
