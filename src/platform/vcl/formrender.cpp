#include "platform/vcl/formrender.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/accelerator.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/vcl/twincontrol.h"
#include "platform/win/codepage.h"

namespace zq {
namespace {

std::vector<const TControl*> VisibleChildrenInLayoutOrder(const TControl& control)
{
    std::vector<const TControl*> children;
    if (!control.Is<TWinControl>())
        return children;
    const auto& parent = static_cast<const TWinControl&>(control);
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (parent.Controls(i)->Visible())
            children.push_back(parent.Controls(i));
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
    });
    return children;
}

void Render(std::string& out, const TControl& control, int depth)
{
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out += indent;
    out += control.ClassName();
    if (!control.Name().IsEmpty()) {
        out += ' ';
        out += control.Name().View();
    }
    TControlView view = control.View();
    if (view.text) {
        out += ' ';
        out += QuotedText(view.text->View());
    }
    if (!view.states.empty()) {
        out += " [";
        for (size_t i = 0; i < view.states.size(); ++i)
            out += (i ? ", " : "") + view.states[i];
        out += ']';
    }
    out += '\n';
    for (size_t i = 0; i < view.rows.size(); ++i) {
        out += indent;
        out += static_cast<int>(i) == view.selectedRow ? "  > " : "  | ";
        out += view.rows[i].View();
        out += '\n';
    }
    for (const TControl* child : VisibleChildrenInLayoutOrder(control))
        Render(out, *child, depth + 1);
}


void RenderItems(std::string& out, const TMenuItem& parent, int depth)
{
    for (int i = 0; i < parent.Count(); ++i) {
        const TMenuItem& item = *parent.Items(i);
        if (!item.Visible())
            continue;
        out += std::string(static_cast<size_t>(depth) * 2, ' ') + "  | ";
        out += item.IsLine() ? std::string("-") : StripAccelerators(item.Caption()).Std();
        if (!item.Enabled())
            out += " [disabled]";
        else if (item.Checked())
            out += " [checked]";
        out += '\n';
        RenderItems(out, item, depth + 1);
    }
}

}  // namespace

std::string QuotedText(std::string_view bytes)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char ch : bytes) {
        auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (byte < 32) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += ch;
        }
    }
    out += '"';
    return out;
}

std::string RenderControl(const TControl& control)
{
    std::string bytes;
    Render(bytes, control, 0);
    return ToUtf8(bytes);
}

std::string RenderOpenMenu()
{
    const TPopupMenu* menu = TPopupMenu::Open();
    if (!menu)
        return {};
    std::string bytes(menu->ClassName());
    if (!menu->Name().IsEmpty())
        bytes += " " + menu->Name().Std();
    bytes += " [open]\n";
    RenderItems(bytes, *menu->Items(), 0);
    return ToUtf8(bytes);
}

}  // namespace zq
