/*
 * Turns a control tree, or the open pop-up menu, into lines of text. TLineRenderer walks the tree
 * depth first and appends a line for each control and list row, each with a path that is unique
 * among controls. RenderLines converts the collected lines to UTF-8, and JoinRendering indents
 * them by depth into one string. RenderHead uses the same walk but stops at the first line, and
 * menus go through RenderItems instead.
 */
#include "platform/vcl/formrender.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/vcl/accelerator.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/vcl/twincontrol.h"
#include "platform/win/codepage.h"

namespace zq {
namespace {

// Only a TWinControl has children. A hidden child is dropped with everything in it, and the stable
// sort keeps children at the same position in their Controls order.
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

// A control that shows no text, rows or states; an empty text counts as none but in a control the
// operator tabs to, which is a field that is empty.
bool ShowsNothing(const TControl& control, const TControlView& view)
{
    if (!view.rows.empty() || !view.states.empty())
        return false;
    if (!view.text)
        return true;
    return view.text->IsEmpty() && !(control.Is<TWinControl>() && static_cast<const TWinControl&>(control).TabStop());
}

class TLineRenderer {
public:
    TLineRenderer(const TRenderOptions& options, std::vector<TRenderedLine>& out) : options_(options), out_(out) {}

    void Render(const TControl& control, const std::string& parentPath, int depth, bool root, bool whole = true)
    {
        // Counted even when the control's line is left out, so the "#2" suffixes do not change
        // with options_.everything.
        const std::string path = root ? std::string() : Unique(parentPath, control);
        TControlView view = control.View();
        const bool shown = root || options_.everything || !ShowsNothing(control, view);
        if (shown) {
            TRenderedLine line{path, depth, std::string(control.ClassName()), {}};
            if (!control.Name().IsEmpty())
                line.head += " " + control.Name().Std();
            if (view.text)
                line.shows += " " + QuotedText(view.text->View());
            if (!view.states.empty()) {
                line.shows += " [";
                for (size_t i = 0; i < view.states.size(); ++i)
                    line.shows += (i ? ", " : "") + view.states[i];
                line.shows += ']';
            }
            out_.push_back(std::move(line));
            if (!whole)
                return;
            // A negative limit means all rows. With a limit of 3 and ten rows, three row lines are
            // followed by one saying "7 more".
            const size_t rows = options_.rows < 0 ? view.rows.size() : std::min(view.rows.size(), static_cast<size_t>(options_.rows));
            for (size_t i = 0; i < rows; ++i)
                out_.push_back({path + " row " + std::to_string(i + 1), depth,
                                static_cast<int>(i) == view.selectedRow ? "  >" : "  |", " " + EscapedRow(view.rows[i].View())});
            if (rows < view.rows.size())
                out_.push_back({path + " more", depth, "  ...", " " + std::to_string(view.rows.size() - rows) + " more"});
        }
        // Children of a control that was left out take its depth, so no gap shows in the
        // indentation.
        for (const TControl* child : VisibleChildrenInLayoutOrder(control))
            Render(*child, path, shown ? depth + 1 : depth, false);
    }

private:
    std::string Unique(const std::string& parentPath, const TControl& control)
    {
        std::string path = (parentPath.empty() ? "" : parentPath + "/") +
                           (control.Name().IsEmpty() ? std::string(control.ClassName()) : control.Name().Std());
        // The second "pnTop/edName" becomes "pnTop/edName#2", and its children build on that path,
        // which keeps them apart from those of the first.
        const int n = ++seen_[path];
        return n == 1 ? path : path + "#" + std::to_string(n);
    }

    const TRenderOptions& options_;
    std::vector<TRenderedLine>& out_;
    std::map<std::string, int> seen_;
};

// Skipping an invisible item skips its submenu too. An item both disabled and checked is marked
// only as disabled.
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
        // Unsigned, so that bytes from 128 up do not turn negative and get escaped as control
        // bytes.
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
            // One hexadecimal digit for each half of the byte: 31 gives 1 and 15, written as \x1F.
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

std::string EscapedRow(std::string_view bytes)
{
    const std::string quoted = QuotedText(bytes);
    std::string out;
    // Only the bytes below 32 are escaped in a row: its quotes and backslashes stay as they are.
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '\\' && (quoted[i + 1] == '"' || quoted[i + 1] == '\\'))
            ++i;
        out += quoted[i];
    }
    return out;
}

std::vector<TRenderedLine> RenderLines(const TControl& control, const TRenderOptions& options)
{
    std::vector<TRenderedLine> lines;
    TLineRenderer(options, lines).Render(control, "", 0, true);
    // Converted only after the walk, so quoting and escaping work on the original bytes.
    for (TRenderedLine& line : lines) {
        line.head = ToUtf8(line.head);
        line.shows = ToUtf8(line.shows);
    }
    return lines;
}

std::string RenderHead(const TControl& control)
{
    std::vector<TRenderedLine> lines;
    // The renderer keeps only a reference to its options; this temporary lives to the end of the
    // statement, which covers the call to Render.
    TLineRenderer({}, lines).Render(control, "", 0, true, false);
    // The root's line is written whatever it shows, so there is a first line to read.
    return ToUtf8(lines.front().head + lines.front().shows);
}

std::string JoinRendering(const std::vector<TRenderedLine>& lines)
{
    std::string out;
    for (const TRenderedLine& line : lines)
        out += std::string(static_cast<size_t>(line.depth) * 2, ' ') + line.head + line.shows + "\n";
    return out;
}

std::string RenderControl(const TControl& control) { return JoinRendering(RenderLines(control, {})); }

std::string RenderOpenMenu()
{
    const TPopupMenu* menu = TPopupMenu::Open();
    if (!menu)
        return {};
    std::string bytes(menu->ClassName());
    if (!menu->Name().IsEmpty())
        bytes += " " + menu->Name().Std();
    bytes += " [open]\n";
    // The menu's root item gets no line of its own; its children start at depth 0.
    RenderItems(bytes, *menu->Items(), 0);
    return ToUtf8(bytes);
}

}  // namespace zq
