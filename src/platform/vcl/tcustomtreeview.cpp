/*
 * Shows a node tree as a flat list of rows, handles mouse, keys, scrolling and in-place editing,
 * and paints it. ShownNodes flattens the tree on demand, and top_ is an index into that list, so
 * hit tests, painting and scrolling share one numbering of rows. Selection changes from the mouse
 * and keys go through SetSelected, which lets OnChanging refuse, while NodeRemoving moves the
 * selection directly. NodesChanged, Expanded, Collapsed and NodeRemoving keep top_, selected_ and
 * editing_ valid as nodes change. An edit lives in editText_ until EndEdit hands it to the node.
 */
#include "platform/vcl/tcustomtreeview.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/rtl/publishcatalog.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/scrolling.h"
#include "platform/vcl/messageloop.h"
#include "platform/win/codepage.h"
#include "platform/win/keys.h"

namespace {

// Width reserved for a check box. TextLeft, PressAt, CheckBoxPoint and PaintNow share it, so
// drawing and clicking agree.
constexpr int kBoxPixels = 16;
constexpr int kTextGap = 2;
// The state image index sits in bits 12 to 15 of an item's state, so index 2 travels as 0x2000.
constexpr UINT kStateShift = 12;

bool HasBoxes(const TCustomTreeView& tree) { return (tree.WindowStyle() & TVS_CHECKBOXES) != 0; }

// Lists a node before its children and goes down only into expanded nodes: A with children B and
// C, followed by D, gives A B C D when A is expanded and A D when not. Siblings are looped over,
// so the recursion is as deep as the expanded levels.
void AddShown(TTreeNode* node, std::vector<TTreeNode*>& out)
{
    for (; node; node = node->getNextSibling()) {
        out.push_back(node);
        if (node->Expanded())
            AddShown(node->getFirstChild(), out);
    }
}

void ViewTree(const TCustomTreeView& tree, zq::TControlView& view)
{
    std::vector<TTreeNode*> shown = tree.ShownNodes();
    for (size_t i = 0; i < shown.size(); ++i) {
        const TTreeNode* node = shown[i];
        // Two blanks per level, then button and box: an expanded, checked node at level 1 reads as
        // two blanks, "- ", "[x] " and its text. Nodes without children get two blanks for the
        // button, which keeps texts of one level aligned.
        std::string row(static_cast<size_t>(node->Level()) * 2, ' ');
        if (tree.ShowButtons())
            row += node->HasChildren() ? (node->Expanded() ? "- " : "+ ") : "  ";
        if (HasBoxes(tree))
            row += node->StateIndex() == 2 ? "[x] " : "[ ] ";
        row += node->Text().Std();
        view.rows.push_back(AnsiString(row));
        if (node == tree.Selected())
            view.selectedRow = static_cast<int>(i);
    }
}

// Starts at the parent, so a node is not below itself, and a null node is below nothing.
bool Below(const TTreeNode* node, const TTreeNode* ancestor)
{
    for (const TTreeNode* p = node ? node->Parent() : nullptr; p; p = p->Parent())
        if (p == ancestor)
            return true;
    return false;
}

}  // namespace

const TClassInfo& TCustomTreeView::Info()
{
    static const auto info = TClassInfo::Make<TCustomTreeView>("TCustomTreeView", TWinControl::Info());
    return *info;
}

namespace {

using T = TCustomTreeView;

// The tree view's properties a derived class may re-publish, each under its own name.
constexpr zq::PublishEntry kCatalog[] = {
    {"AutoExpand", [](TPublisher& p) { p.RegisterProperty<T>("AutoExpand", &T::AutoExpand, &T::SetAutoExpand); }},
    {"BorderStyle", [](TPublisher& p) { p.RegisterProperty<T>("BorderStyle", &T::BorderStyle, &T::SetBorderStyle); }},
    {"HideSelection", [](TPublisher& p) { p.RegisterProperty<T>("HideSelection", &T::HideSelection, &T::SetHideSelection); }},
    {"Images", [](TPublisher& p) { p.RegisterProperty<T>("Images", &T::Images, &T::SetImages); }},
    {"Indent", [](TPublisher& p) { p.RegisterProperty<T>("Indent", &T::Indent, &T::SetIndent); }},
    {"Items", [](TPublisher& p) { p.RegisterReadOnly<T>("Items", &T::Items); }},
    {"ReadOnly", [](TPublisher& p) { p.RegisterProperty<T>("ReadOnly", &T::ReadOnly, &T::SetReadOnly); }},
    {"RightClickSelect", [](TPublisher& p) { p.RegisterProperty<T>("RightClickSelect", &T::RightClickSelect, &T::SetRightClickSelect); }},
    {"ShowButtons", [](TPublisher& p) { p.RegisterProperty<T>("ShowButtons", &T::ShowButtons, &T::SetShowButtons); }},
    {"ShowLines", [](TPublisher& p) { p.RegisterProperty<T>("ShowLines", &T::ShowLines, &T::SetShowLines); }},
    {"ShowRoot", [](TPublisher& p) { p.RegisterProperty<T>("ShowRoot", &T::ShowRoot, &T::SetShowRoot); }},
    {"OnChange", [](TPublisher& p) { p.RegisterEvent("OnChange", &T::OnChange); }},
    {"OnChanging", [](TPublisher& p) { p.RegisterEvent("OnChanging", &T::OnChanging); }},
    {"OnCollapsed", [](TPublisher& p) { p.RegisterEvent("OnCollapsed", &T::OnCollapsed); }},
    {"OnCollapsing", [](TPublisher& p) { p.RegisterEvent("OnCollapsing", &T::OnCollapsing); }},
    {"OnCustomDrawItem", [](TPublisher& p) { p.RegisterEvent("OnCustomDrawItem", &T::OnCustomDrawItem); }},
    {"OnDeletion", [](TPublisher& p) { p.RegisterEvent("OnDeletion", &T::OnDeletion); }},
    {"OnEdited", [](TPublisher& p) { p.RegisterEvent("OnEdited", &T::OnEdited); }},
    {"OnEditing", [](TPublisher& p) { p.RegisterEvent("OnEditing", &T::OnEditing); }},
    {"OnExpanded", [](TPublisher& p) { p.RegisterEvent("OnExpanded", &T::OnExpanded); }},
    {"OnExpanding", [](TPublisher& p) { p.RegisterEvent("OnExpanding", &T::OnExpanding); }},
};

}  // namespace

void TCustomTreeView::Publish(TPublisher& p, std::initializer_list<std::string_view> names)
{
    zq::PublishNamed(p, kCatalog, names, &TControl::Publish);
}

TCustomTreeView::TCustomTreeView(TComponent* owner) : TWinControl(owner), items_(std::make_unique<TTreeNodes>(this))
{
    Claim(Info());
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    // Turned off so the window colour set next is the tree's own and not the parent's.
    SetParentColor(false);
    SetColor(clWindow);
}

TCustomTreeView::~TCustomTreeView()
{
    // Cleared before the nodes go, so a NodeRemoving call during the teardown finds no selection
    // to pass on and raises no OnChange. The reset is explicit so that nodes end while the tree's
    // other members still exist.
    selected_ = nullptr;
    editing_ = nullptr;
    items_.reset();
}

void TCustomTreeView::SetShowButtons(bool value)
{
    showButtons_ = value;
    Invalidate();
}

void TCustomTreeView::SetShowLines(bool value)
{
    showLines_ = value;
    Invalidate();
}

void TCustomTreeView::SetShowRoot(bool value)
{
    showRoot_ = value;
    Invalidate();
}

void TCustomTreeView::SetHideSelection(bool value)
{
    hideSelection_ = value;
    Invalidate();
}

void TCustomTreeView::SetImages(TImageList* images)
{
    ReferTo(images_, images);
    Invalidate();
}

void TCustomTreeView::Notification(TComponent* component, TOperation operation)
{
    // Forgetting the list here matters because TextLeft and PaintNow use images_ whenever it is
    // not null.
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == images_) {
        images_ = nullptr;
        Invalidate();
    }
}

void TCustomTreeView::SetIndent(int value)
{
    // With an indent of 0 the strip that takes button clicks in PressAt is empty.
    indent_ = std::max(0, value);
    Invalidate();
}

// Walks the tree on each call and returns a fresh vector. Its indices are the row numbers used
// throughout, and they go stale when a node is added, removed, expanded or collapsed.
std::vector<TTreeNode*> TCustomTreeView::ShownNodes() const
{
    std::vector<TTreeNode*> shown;
    AddShown(items_->GetFirstNode(), shown);
    return shown;
}

// A font height can be negative, hence the absolute value: -13 gives rows of 19 pixels. The added
// 6 also keeps the divisions by this height away from zero.
int TCustomTreeView::RowPixels() const { return std::abs(Font()->Height()) + 6; }

// Whole rows only: 97 / 19 gives 5. It can be 0 in a very low window, so the scroll code raises it
// to 1.
int TCustomTreeView::VisibleRowCount() const { return std::max(0, ClientHeight() / RowPixels()); }

// Gives -1 for null and for a node hidden under a collapsed one.
int TCustomTreeView::RowOf(const TTreeNode* node) const
{
    std::vector<TTreeNode*> shown = ShownNodes();
    auto it = std::find(shown.begin(), shown.end(), node);
    return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
}

TTreeNode* TCustomTreeView::TopItem() const
{
    std::vector<TTreeNode*> shown = ShownNodes();
    if (shown.empty())
        return nullptr;
    // top_ may lie past the end while NodesChanged is held back by an update, hence the clamp.
    return shown[static_cast<size_t>(std::clamp(top_, 0, static_cast<int>(shown.size()) - 1))];
}

TTreeNode* TCustomTreeView::GetNodeAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight())
        return nullptr;
    std::vector<TTreeNode*> shown = ShownNodes();
    // With 19-pixel rows and top_ at 3, a y of 40 is row 3 + 2 = 5. A row cut off at the bottom
    // edge is hit as well, while blank space below the last row gives null.
    size_t row = static_cast<size_t>(top_ + y / RowPixels());
    return row < shown.size() ? shown[row] : nullptr;
}

// Left edge of the node's content, with the button strip just before it. At level 1 with an indent
// of 19 this is 38 when root buttons have room, else 19.
int TCustomTreeView::NodeLeft(const TTreeNode* node) const { return (node->Level() + (showRoot_ ? 1 : 0)) * indent_; }

int TCustomTreeView::TextLeft(const TTreeNode* node) const
{
    // The box comes first, then the image, then the text, the same order in which PaintNow places
    // them.
    return NodeLeft(node) + (HasBoxes(*this) ? kBoxPixels : 0) + (images_ ? images_->Width() : 0);
}

std::optional<TPoint> TCustomTreeView::ItemPoint(int row) const
{
    std::vector<TTreeNode*> shown = ShownNodes();
    if (row < top_ || row >= static_cast<int>(shown.size()) || row >= top_ + VisibleRowCount())
        return std::nullopt;
    const TTreeNode* node = shown[static_cast<size_t>(row)];
    // Middle of the row's height, just inside the text: row 5 with top_ at 3 and 19-pixel rows
    // gives y = 38 + 9 = 47, which GetNodeAt maps back to row 5. Rows scrolled away or only partly
    // visible give no point.
    return TPoint{TextLeft(node) + kTextGap + 2, (row - top_) * RowPixels() + RowPixels() / 2};
}

std::optional<TPoint> TCustomTreeView::CheckBoxPoint(int row) const
{
    // ItemPoint has checked the row, so it can index ShownNodes below.
    std::optional<TPoint> at = ItemPoint(row);
    if (!at || !HasBoxes(*this))
        return std::nullopt;
    at->X = NodeLeft(ShownNodes()[static_cast<size_t>(row)]) + kBoxPixels / 2;
    return at;
}

// Null clears the selection, and OnChanging and OnChange then receive null. OnChanging is asked
// before anything changes, so a refusal leaves both the selection and a running edit as they were.
void TCustomTreeView::SetSelected(TTreeNode* node)
{
    if (node == selected_)
        return;
    bool allow = true;
    if (OnChanging)
        OnChanging(this, node, allow);
    if (!allow)
        return;
    // The edit is accepted while the old node is still selected, so OnEdited runs before the
    // selection moves.
    if (editing_)
        EndEdit(true);
    selected_ = node;
    if (node) {
        node->MakeVisible();
        if (autoExpand_)
            node->Expand(false);
    }
    Invalidate();
    // Raised last, when the new node is already selected and has been asked to become visible.
    if (OnChange)
        OnChange(this, node);
}

void TCustomTreeView::FullExpand()
{
    for (TTreeNode* node = items_->GetFirstNode(); node; node = node->getNextSibling())
        node->Expand(true);
}

void TCustomTreeView::FullCollapse()
{
    for (TTreeNode* node = items_->GetFirstNode(); node; node = node->getNextSibling())
        node->Collapse(true);
}

void TCustomTreeView::NodesChanged()
{
    // During an update this does nothing, so top_ may be out of range until a later call brings it
    // back.
    if (items_->UpdateCount() > 0)
        return;
    // The highest top row that still fills the window: 12 rows with 5 visible give 7. When the
    // rows fit, it is 0.
    int most = std::max(0, static_cast<int>(ShownNodes().size()) - std::max(1, VisibleRowCount()));
    top_ = std::clamp(top_, 0, most);
    Invalidate();
}

// Has to run while the node is still linked to its siblings and parent, since they are read below.
void TCustomTreeView::NodeRemoving(TTreeNode* node)
{
    // The edit is dropped without EndEdit, so no OnEdited is raised for a node that is going away.
    if (editing_ == node)
        editing_ = nullptr;
    if (OnDeletion)
        OnDeletion(this, node);
    if (selected_ != node)
        return;
    // The selection moves on to a neighbour, as the tree itself moves it.
    TTreeNode* next = node->getNextSibling();
    if (!next)
        next = node->getPrevSibling();
    if (!next)
        next = node->Parent();
    // Within an update the selection is cleared instead of moved. A move skips OnChanging, since
    // the old node cannot stay selected, and OnChange is raised only when a neighbour or parent
    // was found.
    selected_ = items_->UpdateCount() > 0 ? nullptr : next;
    if (selected_ && OnChange)
        OnChange(this, selected_);
}

bool TCustomTreeView::CanExpand(TTreeNode* node)
{
    // Without a handler the answer is yes; a handler refuses by clearing allow. CanCollapse works
    // the same way.
    bool allow = true;
    if (OnExpanding)
        OnExpanding(this, node, allow);
    return allow;
}

bool TCustomTreeView::CanCollapse(TTreeNode* node)
{
    bool allow = true;
    if (OnCollapsing)
        OnCollapsing(this, node, allow);
    return allow;
}

void TCustomTreeView::Expanded(TTreeNode* node)
{
    NodesChanged();
    if (OnExpanded)
        OnExpanded(this, node);
}

void TCustomTreeView::Collapsed(TTreeNode* node)
{
    // A selection hidden by the collapse moves up to the collapsed node.
    if (Below(selected_, node))
        SetSelected(node);
    NodesChanged();
    if (OnCollapsed)
        OnCollapsed(this, node);
}

zq::ScrollRange TCustomTreeView::VerticalRange() const
{
    // The maximum is the last row's index, not the row count, and the page is at least 1.
    return {0, std::max(0, static_cast<int>(ShownNodes().size()) - 1), std::max(1, VisibleRowCount()), top_};
}

// Uses the same upper limit as NodesChanged and repaints only on a real move.
void TCustomTreeView::ScrollTo(int top)
{
    int most = std::max(0, static_cast<int>(ShownNodes().size()) - std::max(1, VisibleRowCount()));
    top = std::clamp(top, 0, most);
    if (top != top_) {
        top_ = top;
        Invalidate();
    }
}

void TCustomTreeView::EnsureVisible(TTreeNode* node)
{
    int row = RowOf(node);
    if (row < 0)
        return;
    // Scrolls by the least needed: with 5 rows from 0, row 7 makes the top 7 - 5 + 1 = 3, so the
    // node becomes the bottom row. A node above the view becomes the top row.
    int shown = std::max(1, VisibleRowCount());
    if (row < top_)
        ScrollTo(row);
    else if (row >= top_ + shown)
        ScrollTo(row - shown + 1);
}

void TCustomTreeView::PressAt(TPoint at, bool right, bool twice)
{
    TTreeNode* node = GetNodeAt(at.X, at.Y);
    if (!node)
        return;
    if (right) {
        // A right click selects only if asked to, and does not expand or check anything.
        if (rightClickSelect_)
            SetSelected(node);
        return;
    }
    int left = NodeLeft(node);
    // The button takes the one indent left of the content. At level 1 with an indent of 19 and
    // root buttons, x from 19 to 37 toggles the node, and a box, if there is one, takes 38 to 53.
    // Neither click selects the node.
    if (showButtons_ && node->HasChildren() && at.X >= left - indent_ && at.X < left && (showRoot_ || node->Level() > 0)) {
        node->SetExpanded(!node->Expanded());
        return;
    }
    if (HasBoxes(*this) && at.X >= left && at.X < left + kBoxPixels) {
        // State 2 is checked and 1 unchecked; a node in another state becomes checked.
        node->SetStateIndex(node->StateIndex() == 2 ? 1 : 2);
        return;
    }
    SetSelected(node);
    if (twice && node->HasChildren())
        node->SetExpanded(!node->Expanded());
}

void TCustomTreeView::BeginEdit()
{
    if (readOnly_ || !selected_ || editing_)
        return;
    bool allow = true;
    if (OnEditing)
        OnEditing(this, selected_, allow);
    if (!allow)
        return;
    editing_ = selected_;
    editText_ = editing_->Text();
    // While fresh, the first typed character or Backspace replaces the old text as a whole, as if
    // it were selected.
    editFresh_ = true;
    Invalidate();
}

void TCustomTreeView::EndEdit(bool accept)
{
    TTreeNode* node = editing_;
    // Cleared before OnEdited runs, so a handler that changes the selection does not end the same
    // edit twice.
    editing_ = nullptr;
    if (!node || !accept) {
        Invalidate();
        return;
    }
    AnsiString text = editText_;
    if (OnEdited)
        OnEdited(this, node, text);
    node->SetText(text);
}

bool TCustomTreeView::WantsKey(WORD key) const
{
    // Enter and Escape are claimed only during an edit, where they accept or cancel it.
    if (editing_ && (key == VK_RETURN || key == VK_ESCAPE))
        return true;
    switch (key) {
    case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_HOME: case VK_END: case VK_SPACE: case VK_F2:
        return true;
    default:
        return false;
    }
}

void TCustomTreeView::HandleKey(WORD& key, TShiftState)
{
    if (editing_) {
        // Setting key to 0 marks it as used. Other keys during an edit fall through to the return,
        // so arrows do not move the selection.
        if (key == VK_RETURN || key == VK_ESCAPE) {
            EndEdit(key == VK_RETURN);
            key = 0;
        } else if (key == VK_BACK) {
            if (editFresh_)
                editText_ = AnsiString();
            std::string text = editText_.Std();
            // A double-byte character goes as a whole.
            size_t last = 0;
            // The walk starts at the front because a trail byte cannot be told from a single one
            // when seen from the end. For a, lead, trail it stops with last at 1, and the erase
            // leaves a.
            for (size_t i = 0; i < text.size(); i += IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size() ? 2 : 1)
                last = i;
            text.erase(text.empty() ? 0 : last);
            editText_ = AnsiString(text);
            editFresh_ = false;
            key = 0;
        }
        return;
    }
    std::vector<TTreeNode*> shown = ShownNodes();
    if (shown.empty())
        return;
    // Without a selection, or with a hidden one, the row is -1, and both Up and Down go to the
    // first row.
    int row = selected_ ? RowOf(selected_) : -1;
    int last = static_cast<int>(shown.size()) - 1;
    switch (key) {
    case VK_UP: SetSelected(shown[static_cast<size_t>(std::max(0, row - 1))]); break;
    case VK_DOWN: SetSelected(shown[static_cast<size_t>(std::min(last, row + 1))]); break;
    case VK_HOME: SetSelected(shown.front()); break;
    case VK_END: SetSelected(shown.back()); break;
    case VK_LEFT:
        // Left first closes an open node and only then goes to the parent; Right first opens a
        // closed one and only then goes to its first child.
        if (selected_ && selected_->Expanded())
            selected_->Collapse(false);
        else if (selected_ && selected_->Parent())
            SetSelected(selected_->Parent());
        break;
    case VK_RIGHT:
        if (selected_ && selected_->HasChildren() && !selected_->Expanded())
            selected_->Expand(false);
        else if (selected_ && selected_->getFirstChild())
            SetSelected(selected_->getFirstChild());
        break;
    case VK_SPACE:
        if (selected_ && HasBoxes(*this))
            selected_->SetStateIndex(selected_->StateIndex() == 2 ? 1 : 2);
        break;
    case VK_F2: BeginEdit(); break;
    // Unused keys return here and keep their value.
    default: return;
    }
    key = 0;
}

void TCustomTreeView::HandleChar(char key)
{
    // Enter, Escape and Backspace were dealt with in HandleKey; their characters must not end up
    // in the text.
    if (!editing_ || key == '\r' || key == '\x1b' || key == '\b')
        return;
    if (editFresh_)
        editText_ = AnsiString();
    editFresh_ = false;
    editText_ = AnsiString(editText_.Std() + key);
}

void TCustomTreeView::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case TVM_GETITEMA:
    case TVM_SETITEMA: {
        auto* item = reinterpret_cast<TVITEMA*>(message.LParam);
        // An unknown handle or a null item answers 0 and leaves the structure untouched.
        TTreeNode* node = item ? items_->FindNode(item->hItem) : nullptr;
        message.Result = node ? 1 : 0;
        if (!node)
            return;
        if (message.Msg == TVM_GETITEMA) {
            if (item->mask & TVIF_STATE) {
                UINT state = static_cast<UINT>(node->StateIndex()) << kStateShift;
                if (node == selected_)
                    state |= TVIS_SELECTED;
                if (node->Expanded())
                    state |= TVIS_EXPANDED;
                // Only the bits asked for in stateMask are reported.
                item->state = state & item->stateMask;
            }
            if ((item->mask & TVIF_TEXT) && item->pszText && item->cchTextMax > 0) {
                const std::string text = node->Text().Std();
                // cchTextMax includes the closing zero: a buffer of 10 takes at most 9 bytes of
                // text.
                size_t n = std::min(text.size(), static_cast<size_t>(item->cchTextMax - 1));
                std::memcpy(item->pszText, text.data(), n);
                item->pszText[n] = '\0';
            }
            if (item->mask & TVIF_PARAM)
                item->lParam = reinterpret_cast<LPARAM>(node->Data());
        } else {
            // Only the state image is set from the state bits: 0x2000 gives index 2. Selected and
            // expanded bits are ignored.
            if ((item->mask & TVIF_STATE) && (item->stateMask & TVIS_STATEIMAGEMASK))
                node->SetStateIndex(static_cast<int>((item->state & TVIS_STATEIMAGEMASK) >> kStateShift));
            if ((item->mask & TVIF_TEXT) && item->pszText)
                node->SetText(AnsiString(item->pszText));
            if (item->mask & TVIF_PARAM)
                node->SetData(reinterpret_cast<void*>(item->lParam));
        }
        return;
    }
    case SBM_GETSCROLLINFO:
        if (message.WParam == static_cast<WPARAM>(SB_VERT))
            zq::AnswerScrollInfo(message, VerticalRange());
        return;
    case WM_VSCROLL:
        ScrollTo(zq::ScrollTarget(message.WParam, VerticalRange()));
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: {
        // A right click leaves the focus alone.
        if (message.Msg != WM_RBUTTONDOWN && !Focused()) {
            // The focus moves before the click; an exit that keeps the focus cancels it.
            SetFocus();
            if (!Focused())
                return;
        }
        TPoint at = PointFromLParam(message.LParam);
        PressAt(at, message.Msg == WM_RBUTTONDOWN, message.Msg == WM_LBUTTONDBLCLK);
        // Leaves the switch, so the base class still receives the click after the tree has acted
        // on it.
        break;
    }
    default:
        break;
    }
    TWinControl::WndProc(message);
}

void TCustomTreeView::PaintNow()
{
    canvas_.BeginPaint();
    canvas_.Font()->Assign(Font());
    canvas_.Brush()->Color = Color();
    canvas_.FillRect(ClientRect());
    std::vector<TTreeNode*> shown = ShownNodes();
    // One row more than fits whole, so a row cut off at the bottom is painted too.
    int last = std::min(static_cast<int>(shown.size()), top_ + VisibleRowCount() + 1);
    for (int row = top_; row < last; ++row) {
        TTreeNode* node = shown[static_cast<size_t>(row)];
        bool showSelected = node == selected_ && (Focused() || !hideSelection_);
        TCustomDrawState state;
        if (showSelected)
            state << cdsSelected;
        if (node == selected_ && Focused())
            state << cdsFocused;
        // Font and brush are set anew for each row, because OnCustomDrawItem may have changed them
        // for the row before.
        canvas_.Font()->Assign(Font());
        canvas_.Font()->SetColor(showSelected ? clHighlightText : Font()->Color());
        canvas_.Brush()->Color = showSelected ? clHighlight : Color();
        bool defaultDraw = true;
        if (OnCustomDrawItem)
            OnCustomDrawItem(this, node, state, defaultDraw);
        // A handler that clears defaultDraw has taken over the row: box, image and text are all
        // skipped.
        if (!defaultDraw)
            continue;
        int top = (row - top_) * RowPixels();
        int left = TextLeft(node);
        if (HasBoxes(*this))
            canvas_.Rectangle(NodeLeft(node) + 2, top + 3, NodeLeft(node) + kBoxPixels - 2, top + RowPixels() - 3);
        // The selected image depends on the selection alone, so it shows even when the highlight
        // is hidden for lack of focus.
        if (images_)
            images_->Draw(&canvas_, left - images_->Width(), top, node == selected_ ? node->SelectedIndex() : node->ImageIndex());
        // The node being edited shows the text typed so far, which the node itself does not hold
        // yet.
        AnsiString text = node == editing_ ? editText_ : node->Text();
        TRect box{left, top, left + canvas_.TextWidth(text) + 2 * kTextGap, top + RowPixels()};
        canvas_.FillRect(box);
        canvas_.TextOut(left + kTextGap, top + 3, text);
    }
}

void TCustomTreeView::ViewContent(zq::TControlView& view) const
{
    if (ReadOnly())
        view.states.emplace_back("read-only");
    // Lists the shown nodes from the first on, whatever the scroll position.
    ViewTree(*this, view);
}
