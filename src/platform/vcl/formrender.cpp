#include "platform/vcl/formrender.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/tclassinfo.h"
#include "platform/rtl/tstrings.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/twincontrol.h"
#include "platform/win/codepage.h"

namespace zq {
namespace {

std::vector<std::pair<const TClassInfo*, ControlViewer>>& Viewers()
{
    static std::vector<std::pair<const TClassInfo*, ControlViewer>> viewers;
    return viewers;
}

bool PublishedAs(const TControl& control, std::string_view name, TPropKind kind)
{
    const TPropInfo* info = control.ClassInfo().FindProperty(name);
    return info && info->kind == kind;
}

bool BoolProp(const TControl& control, std::string_view name)
{
    return PublishedAs(control, name, TPropKind::Bool) && GetOrdProp(&control, name) != 0;
}

const TStrings* RowsOf(const TControl& control)
{
    for (std::string_view name : {"Items", "Lines"}) {
        if (!PublishedAs(control, name, TPropKind::Object))
            continue;
        TObject* rows = GetObjectProp(&control, name);
        if (rows && rows->Is<TStrings>())
            return static_cast<const TStrings*>(rows);
    }
    return nullptr;
}

// Quoted, with the bytes below 32 and the quote escaped; other bytes stay for the conversion.
void AppendQuoted(std::string& out, const AnsiString& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    out += '"';
    for (char ch : text.View()) {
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
}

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
    TControlView view = ViewOf(control);
    if (view.hasText) {
        out += ' ';
        AppendQuoted(out, view.text);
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

}  // namespace

void RegisterControlViewer(const TClassInfo& cls, ControlViewer viewer)
{
    Viewers().emplace_back(&cls, std::move(viewer));
}

void UnregisterControlViewers(const TClassInfo& cls)
{
    std::erase_if(Viewers(), [&cls](const auto& entry) { return entry.first == &cls; });
}

TControlView ViewOf(const TControl& control)
{
    TControlView view;
    const TStrings* rows = RowsOf(control);
    bool lines = rows && PublishedAs(control, "Lines", TPropKind::Object);
    // A memo's text is its lines; they are shown as rows.
    for (std::string_view name : {"Caption", "Text"}) {
        if (lines || !PublishedAs(control, name, TPropKind::Text))
            continue;
        view.hasText = true;
        view.text = GetStrProp(&control, name);
        break;
    }
    if (view.hasText && PublishedAs(control, "PasswordChar", TPropKind::Ordinal)) {
        auto mask = static_cast<char>(GetOrdProp(&control, "PasswordChar"));
        if (mask != 0) {
            // One mask a character, as the edit shows it: a double-byte character is one.
            std::string masked;
            std::string_view text = view.text.View();
            for (size_t i = 0; i < text.size(); ++i, masked += mask)
                if (IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size())
                    ++i;
            view.text = masked;
        }
    }
    if (!control.Enabled())
        view.states.emplace_back("disabled");
    if (control.Is<TWinControl>() && static_cast<const TWinControl&>(control).Focused())
        view.states.emplace_back("focused");
    if (BoolProp(control, "ReadOnly"))
        view.states.emplace_back("read-only");
    if (BoolProp(control, "Checked"))
        view.states.emplace_back("checked");
    if (rows) {
        for (int i = 0; i < rows->Count(); ++i)
            view.rows.push_back(rows->Strings(i));
        if (PublishedAs(control, "ItemIndex", TPropKind::Ordinal))
            view.selectedRow = static_cast<int>(GetOrdProp(&control, "ItemIndex"));
    }
    for (const TClassInfo* level : control.ClassInfo().ChainFromRoot())
        for (const auto& [cls, viewer] : Viewers())
            if (cls == level)
                viewer(control, view);
    return view;
}

std::string RenderControl(const TControl& control)
{
    std::string bytes;
    Render(bytes, control, 0);
    return ToUtf8(bytes);
}

}  // namespace zq
