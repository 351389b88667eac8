/*
 * Keeps two trees in step: the visible nodes of the tree control and the data nodes in nodes_,
 * which owns them while root_, Parent and Children only point. A node is found in either tree by
 * its index chain, the child positions on the way down from the root, with the empty chain for the
 * root itself; this works only while both trees hold the same children in the same order. Adding,
 * inserting and deleting therefore change both. CreateRoot has to come first, since the other
 * additions need an existing node. Searches and colours go through Record, check states through
 * the window control.
 */
#include "controls/lists/tqjtreeview.h"

#include <algorithm>
#include <unordered_set>

#include "core/stringhelpers.h"
#include "core/texception.h"
#include "platform/win/commctrl.h"

namespace {

const QJString kChild = "child";
const QJString kSiblingAdd = "sibling-add";
const QJString kSiblingInsert = "sibling-insert";

// The caption: the name, with a description in square brackets straight after it.
AnsiString NodeCaption(const QJString& name, const QJString& description)
{
    // Name Pump with description main gives Pump[main]. TVEdited cuts this same suffix off again,
    // so the two must change together.
    return AnsiString(description.empty() ? std::string(name) : name + "[" + description + "]");
}

// A colour is decimal text; atol stops at the "x" of a hexadecimal one.
TColor ColourOf(const QJString& text)
{
    if (text.empty())
        return clWindowText;
    // So 255 gives red, while 0xFF gives black.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return clBlack;
    return static_cast<TColor>(StringToLong(text));
}

// Keeps Index equal to the position in Children after an insertion or removal; entries before from
// have not moved.
void Renumber(std::vector<TQJTreeNode*>& children, size_t from)
{
    for (size_t i = from; i < children.size(); ++i)
        children[i]->Index = static_cast<int>(i);
}

}  // namespace

const TClassInfo& TQJTreeView::Info()
{
    static const auto info = TClassInfo::Make<TQJTreeView>("TQJTreeView", TCustomTreeView::Info(), [](TPublisher& p) {
        Publish(p, {"Align", "Font", "ParentFont", "ImeName", "Color", "Images", "Items", "Indent", "TabOrder",
                    "ReadOnly", "HideSelection", "PopupMenu", "TabStop", "AutoExpand", "BorderStyle", "ShowButtons",
                    "RightClickSelect"});
        p.RegisterProperty<TQJTreeView>("CheckBox", &TQJTreeView::CheckBox, &TQJTreeView::SetCheckBox);
        Publish(p, {"OnChange", "OnCollapsed", "OnExpanded", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnClick",
                    "OnDblClick", "OnMouseDown"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJTreeView> registered;
}

TQJTreeView::TQJTreeView(TComponent* owner) : TCustomTreeView(owner)
{
    Claim(Info());
    SetReadOnly(true);
    SetAutoExpand(false);
    SetShowButtons(true);
    SetRightClickSelect(false);
    SetHideSelection(false);
    if (auto* window = dynamic_cast<TWinControl*>(owner))
        SetParent(window);
    OnCustomDrawItem = [this](TCustomTreeView* sender, TTreeNode* node, TCustomDrawState state, bool& defaultDraw) {
        TVCustomDrawItem(sender, node, state, defaultDraw);
    };
    OnEdited = [this](TObject* sender, TTreeNode* node, AnsiString& text) { TVEdited(sender, node, text); };
    OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) { TMouseMoveEvent(sender, shift, x, y); };
    OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        TMouseDownEvent(sender, button, shift, x, y);
    };
}

TQJTreeView::~TQJTreeView()
{
    root_ = nullptr;
    nodes_.clear();
}

// ---- building ----

TQJTreeNode* TQJTreeView::CreateDataNode(TIndexChain chain, QJProperty& record, const QJProperty& content,
                                         const QJString& position)
{
    if (position != kChild && position != kSiblingAdd && position != kSiblingInsert)
        return nullptr;
    const QJString name = record["Name"];
    const QJString key = record["Key"];
    const QJString description = record["Descript"];
    const QJString image = record["ImageIndex"];
    AnsiString caption = NodeCaption(name, description);

    TTreeNode* anchor = AllocateTreeNode(chain);
    TTreeNode* shown = nullptr;
    if (position == kChild) {
        shown = Items()->AddChild(anchor, caption);
    } else if (position == kSiblingInsert) {
        // Insert places the new node directly before the anchor.
        shown = Items()->Insert(anchor, caption);
    } else if (!anchor) {
        shown = Items()->Add(nullptr, caption);
    } else {
        TTreeNode* next = anchor->getNextSibling();
        // Add would append after the last sibling, so the node is inserted before the anchor's
        // next one instead; Add serves when the anchor is last. This matches the place Index + 1
        // that AddNode gives the data node.
        shown = next && next->Parent() == anchor->Parent() ? Items()->Insert(next, caption) : Items()->Add(anchor, caption);
    }
    int imageIndex = image.empty() ? -1 : StringToInt(image);
    shown->SetImageIndex(imageIndex);
    // The selected image is set as well, or the icon would change when the node is selected.
    shown->SetSelectedIndex(imageIndex);

    auto node = std::make_unique<TQJTreeNode>();
    node->Name = name;
    node->Key = key;
    node->Description = description;
    node->ImageIndex = imageIndex;
    // A chain {0, 2} has two steps: a child of that node is at level 3, a sibling at level 2, and
    // the root with its empty chain at 0.
    node->Level = static_cast<int>(chain.size()) + (position == kChild ? 1 : 0);
    node->Record = record;
    node->Content = content;
    node->TreeNode = shown;
    shown->SetData(node.get());
    // The vector holds pointers to the nodes, so its growth does not move them and the raw links
    // elsewhere stay valid.
    nodes_.push_back(std::move(node));
    return nodes_.back().get();
}

void TQJTreeView::CreateRoot(QJProperty& record, const QJProperty& content)
{
    // The tree has one root; a further call changes nothing until the root is deleted.
    if (root_)
        return;
    if (checkBox_) {
        // The tree control wants TVS_CHECKBOXES set after its window exists and before the first
        // item is added, so the handle is forced here.
        HandleNeeded();
        SetWindowStyle(WindowStyle() | TVS_CHECKBOXES);
    }
    root_ = CreateDataNode({}, record, content, kSiblingAdd);
}

TQJTreeNode* TQJTreeView::AddNode(TQJTreeNode* node, QJProperty& record, const QJProperty& content)
{
    return node ? AddNode(CreateChildIndexChain(node), record, content) : nullptr;
}

// Adds a sibling directly after the node at chain. The root is refused, as it has no parent whose
// children could take the new one.
TQJTreeNode* TQJTreeView::AddNode(TIndexChain chain, QJProperty& record, const QJProperty& content)
{
    TQJTreeNode* target = AllocateDataNode(chain);
    if (!target || !target->Parent)
        return nullptr;
    TQJTreeNode* parent = target->Parent;
    // An unset colour is inherited from the parent. It is written into the caller's record, so a
    // record used again brings that colour along.
    if (record["FontColor"].empty())
        record["FontColor"] = parent->Record.GetValue("FontColor");
    TQJTreeNode* node = CreateDataNode(std::move(chain), record, content, kSiblingAdd);
    node->Parent = parent;
    node->Index = target->Index + 1;
    parent->Children.insert(parent->Children.begin() + node->Index, node);
    // With a target at index 1 the new node gets 2, and the nodes from 3 on are numbered again.
    Renumber(parent->Children, static_cast<size_t>(node->Index) + 1);
    ++parent->ChildCount;
    return node;
}

TQJTreeNode* TQJTreeView::AddChildNode(TQJTreeNode* node, QJProperty& record, const QJProperty& content)
{
    return node ? AddChildNode(CreateChildIndexChain(node), record, content) : nullptr;
}

TQJTreeNode* TQJTreeView::AddChildNode(TIndexChain chain, QJProperty& record, const QJProperty& content)
{
    TQJTreeNode* parent = AllocateDataNode(chain);
    if (!parent)
        return nullptr;
    if (record["FontColor"].empty())
        record["FontColor"] = parent->Record.GetValue("FontColor");
    TQJTreeNode* node = CreateDataNode(std::move(chain), record, content, kChild);
    node->Parent = parent;
    // The old count is the position at the end, so it is read before it is raised.
    node->Index = parent->ChildCount;
    ++parent->ChildCount;
    parent->Children.push_back(node);
    return node;
}

TQJTreeNode* TQJTreeView::InsertNode(TQJTreeNode* node, QJProperty& record, const QJProperty& content)
{
    return node ? InsertNode(CreateChildIndexChain(node), record, content) : nullptr;
}

// Inserts before the node at chain and takes over its index; that node and those after it move up
// by one. The root is refused, having no parent.
TQJTreeNode* TQJTreeView::InsertNode(TIndexChain chain, QJProperty& record, const QJProperty& content)
{
    TQJTreeNode* target = AllocateDataNode(chain);
    if (!AllocateTreeNode(chain) || !target || !target->Parent)
        return nullptr;
    // The colour of the sibling it goes before, not of the parent.
    if (record["FontColor"].empty())
        record["FontColor"] = target->Record.GetValue("FontColor");
    TQJTreeNode* parent = target->Parent;
    TQJTreeNode* node = CreateDataNode(std::move(chain), record, content, kSiblingInsert);
    node->Parent = parent;
    node->Index = target->Index;
    parent->Children.insert(parent->Children.begin() + node->Index, node);
    Renumber(parent->Children, static_cast<size_t>(node->Index) + 1);
    ++parent->ChildCount;
    return node;
}

// Climbs from node to the root; a node counts as inside its own subtree.
bool TQJTreeView::InSubtree(const TQJTreeNode* node, const TQJTreeNode* top)
{
    for (; node; node = node->Parent)
        if (node == top)
            return true;
    return false;
}

// Copies source and its descendants below parent, the node first and then its children one by one
// through recursion. Each copy gets its own visible node. The result is the copy with returnNew,
// else parent, and null when a step fails.
TQJTreeNode* TQJTreeView::AddChildSubtree(TQJTreeNode* parent, TQJTreeNode* source, bool returnNew)
{
    // A copy inside its own source would go on copying itself.
    if (!parent || !source || InSubtree(parent, source))
        return nullptr;
    TQJTreeNode* copy = AddChildNode(parent, source->Record, source->Content);
    if (!copy)
        return nullptr;
    for (size_t i = 0; i < source->Children.size(); ++i)
        if (!AddChildSubtree(copy, source->Children[i], false))
            return nullptr;
    return returnNew ? copy : parent;
}

// Places the copy before target among its siblings. The target's parent, not the target, is tested
// against source, so a node can be copied in front of itself; a root as target fails in
// InsertNode.
TQJTreeNode* TQJTreeView::InsertSubtree(TQJTreeNode* target, TQJTreeNode* source, bool returnNew)
{
    if (!target || !source || InSubtree(target->Parent, source))
        return nullptr;
    TQJTreeNode* copy = InsertNode(target, source->Record, source->Content);
    if (!copy)
        return nullptr;
    for (size_t i = 0; i < source->Children.size(); ++i)
        if (!AddChildSubtree(copy, source->Children[i], true))
            return nullptr;
    return returnNew ? copy : target;
}

TQJTreeNode* TQJTreeView::CopySubtree(TQJTreeNode* node, TQJTreeNode* source)
{
    if (!node || !source || !node->Parent)
        return nullptr;
    // Copied before node is deleted, since source may be node itself or lie below it. The copy
    // becomes the last child of node's parent; if copying fails, node stays.
    TQJTreeNode* copy = AddChildSubtree(node->Parent, source, true);
    if (copy)
        DeleteSubtree(node, false);
    return copy;
}

// ---- deleting ----

bool TQJTreeView::DeleteSubtree(TQJTreeNode* node, bool childrenOnly)
{
    return node ? DeleteSubtree(CreateChildIndexChain(node), childrenOnly) : true;
}

// A null node or a chain that leads nowhere counts as already deleted, so the result is true.
bool TQJTreeView::DeleteSubtree(TIndexChain chain, bool childrenOnly)
{
    if (TQJTreeNode* target = AllocateDataNode(chain))
        DeleteChildNode(target, childrenOnly ? -1 : 0);
    return true;
}

void TQJTreeView::Collect(TQJTreeNode* node, std::vector<TQJTreeNode*>& out) const
{
    out.push_back(node);
    for (TQJTreeNode* child : node->Children)
        Collect(child, out);
}

// Frees the nodes, as nodes_ owns them, so links to them have to be cut beforehand. The set lets
// one pass over nodes_ do for a whole subtree.
void TQJTreeView::Forget(const std::vector<TQJTreeNode*>& gone)
{
    std::unordered_set<const TQJTreeNode*> set(gone.begin(), gone.end());
    std::erase_if(nodes_, [&](const std::unique_ptr<TQJTreeNode>& n) { return set.count(n.get()) != 0; });
}

// Both trees lose the same nodes, and the parent forgets the node at once: no pointer to a
// deleted node stays behind, whoever calls.
TQJTreeNode* TQJTreeView::DeleteChildNode(TQJTreeNode* node, int depth)
{
    if (!node)
        return nullptr;
    // Read now, since node may be freed by the time this is returned. Depth -1 removes the
    // descendants and keeps the node; other values remove the node too.
    TQJTreeNode* parent = node->Parent;
    std::vector<TQJTreeNode*> gone;
    // The visible nodes go first: events the deletion fires still find both trees alike.
    if (depth == -1) {
        if (node->TreeNode)
            node->TreeNode->DeleteChildren();
        for (TQJTreeNode* child : node->Children)
            Collect(child, gone);
        node->Children.clear();
        node->ChildCount = 0;
    } else {
        if (node->TreeNode)
            node->TreeNode->Delete();
        Collect(node, gone);
        if (parent) {
            auto& siblings = parent->Children;
            auto at = std::find(siblings.begin(), siblings.end(), node);
            if (at != siblings.end()) {
                size_t from = static_cast<size_t>(at - siblings.begin());
                siblings.erase(at);
                parent->ChildCount = static_cast<int>(siblings.size());
                // Removing index 2 of five moves the old 3 and 4 to 2 and 3, so numbering restarts
                // at the gap.
                Renumber(siblings, from);
            }
        } else if (node == root_) {
            root_ = nullptr;
        }
    }
    // After this line node is no longer valid unless only its children went.
    Forget(gone);
    return parent;
}

void TQJTreeView::Clear()
{
    DeleteSubtree(TIndexChain{}, false);
    root_ = nullptr;
}

// ---- addressing ----

TIndexChain TQJTreeView::CreateChildIndexChain(const TQJTreeNode* node) const
{
    // Positions are gathered from the bottom up and turned round at the end: the third child of
    // the root's first child yields 2, then 0, and so {0, 2}. A null node or the root gives the
    // empty chain.
    TIndexChain chain;
    for (; node && node->Parent; node = node->Parent) {
        const auto& siblings = node->Parent->Children;
        chain.push_back(static_cast<int>(std::find(siblings.begin(), siblings.end(), node) - siblings.begin()));
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

TIndexChain TQJTreeView::CreateChildIndexChain(const TTreeNode* node) const
{
    TIndexChain chain;
    for (; node && node->Parent(); node = node->Parent())
        chain.push_back(node->Index());
    std::reverse(chain.begin(), chain.end());
    return chain;
}

TTreeNode* TQJTreeView::AllocateTreeNode(const TIndexChain& chain) const
{
    TTreeNode* node = Items()->GetFirstNode();
    for (int n : chain) {
        if (!node)
            return nullptr;
        node = node->getFirstChild();
        for (int i = 0; node && i < n; ++i)
            node = node->getNextSibling();
    }
    return node;
}

TQJTreeNode* TQJTreeView::AllocateDataNode(const TIndexChain& chain) const
{
    TQJTreeNode* node = root_;
    for (int n : chain) {
        // A position outside the children gives null; the empty chain skips the loop and gives the
        // root, itself null in an empty tree.
        if (!node || n < 0 || n >= static_cast<int>(node->Children.size()))
            return nullptr;
        node = node->Children[static_cast<size_t>(n)];
    }
    return node;
}

TQJTreeNode* TQJTreeView::AllocateDataNode(const TTreeNode* node) const
{
    return node ? AllocateDataNode(CreateChildIndexChain(node)) : nullptr;
}

// The position in nodes_, which is the order of creation and not that of display; -1 for a node
// the tree does not hold.
int TQJTreeView::IndexOf(const TQJTreeNode* node) const
{
    auto at = std::find_if(nodes_.begin(), nodes_.end(), [node](const auto& n) { return n.get() == node; });
    return at == nodes_.end() ? -1 : static_cast<int>(at - nodes_.begin());
}

bool TQJTreeView::IsLeafNode(const TQJTreeNode* node) const { return node && node->ChildCount <= 0; }

bool TQJTreeView::IsLeafNode(const TTreeNode* node) const { return node && !node->HasChildren(); }

// ---- display ----

bool TQJTreeView::ExpandNode(TQJTreeNode* node, bool recurse)
{
    if (!node || !node->TreeNode)
        return false;
    node->TreeNode->Expand(recurse);
    return true;
}

bool TQJTreeView::CollapseNode(TQJTreeNode* node, bool recurse)
{
    if (!node || !node->TreeNode)
        return false;
    node->TreeNode->Collapse(recurse);
    return true;
}

// Without recurse only the root opens; without a root the result is false.
bool TQJTreeView::ExpandAll(bool recurse) { return ExpandNode(root_, recurse); }

bool TQJTreeView::CollapseAll(bool recurse) { return CollapseNode(root_, recurse); }

void TQJTreeView::SetSelected(TQJTreeNode* node)
{
    if (node && node->TreeNode)
        node->TreeNode->SetSelected(true);
}

void TQJTreeView::SetImage(TQJTreeNode* node, int image)
{
    if (!node || !node->TreeNode)
        return;
    // Out of range or without an image list the node gets no image: of five images 4 is kept and 5
    // becomes -1.
    if (!Images() || image >= Images()->Count() || image < -1)
        image = -1;
    node->ImageIndex = image;
    node->Record["ImageIndex"] = IntToQJString(image);
    node->TreeNode->SetImageIndex(image);
    node->TreeNode->SetSelectedIndex(image);
    Invalidate();
}

bool TQJTreeView::ResetNodeName(TQJTreeNode* node)
{
    if (!node || !node->TreeNode)
        return false;
    node->TreeNode->SetText(NodeCaption(node->Record["Name"], node->Record["Descript"]));
    return true;
}

// ---- search ----

bool TQJTreeView::Matches(TQJTreeNode* node, const QJString& key, const QJString& text, const QJString& colour,
                          bool exact) const
{
    // A match is also a mark: the colour goes into the record, and the next drawing of the node
    // uses it. Unless exact is set, text may stand anywhere in the value, so an empty text matches
    // every node.
    const QJString& value = node->Record[key];
    bool match = exact ? value == text : value.find(text) != std::string::npos;
    if (match)
        node->Record["FontColor"] = colour;
    return match;
}

int TQJTreeView::FindInChildren(const QJString& key, const QJString& text, TQJTreeNode* node, bool includeNode,
                                const QJString& colour, bool exact)
{
    // The -1 tells a missing node from 0, a search without a match.
    if (!node)
        return -1;
    int count = includeNode && Matches(node, key, text, colour, exact) ? 1 : 0;
    for (TQJTreeNode* child : node->Children)
        count += Matches(child, key, text, colour, exact) ? 1 : 0;
    if (count > 0) {
        ExpandNode(node, false);
        Invalidate();
    }
    return count;
}

// Stops at the first match, so at most one node is coloured; nothing is expanded.
TQJTreeNode* TQJTreeView::FindFirstInChildren(const QJString& key, const QJString& text, TQJTreeNode* node,
                                              bool includeNode, const QJString& colour, bool exact)
{
    if (!node)
        return nullptr;
    if (includeNode && Matches(node, key, text, colour, exact))
        return node;
    for (TQJTreeNode* child : node->Children)
        if (Matches(child, key, text, colour, exact))
            return child;
    return nullptr;
}

int TQJTreeView::FindInSubTree(const QJString& key, const QJString& text, TQJTreeNode* node, bool includeNode,
                               const QJString& colour, bool exact)
{
    if (!node)
        return -1;
    int count = includeNode && Matches(node, key, text, colour, exact) ? 1 : 0;
    // A node opens when a match is counted at its level before its next child is searched.
    for (size_t i = 0; i < node->Children.size(); ++i) {
        TQJTreeNode* child = node->Children[i];
        count += Matches(child, key, text, colour, exact) ? 1 : 0;
        if (count > 0) {
            ExpandNode(node, false);
            Invalidate();
        }
        // The child was tested above, so includeNode is false here; true would count it twice.
        count += FindInSubTree(key, text, child, false, colour, exact);
    }
    return count;
}

// Depth first: a child is tested before its own descendants, and those before the next child,
// which is the order from top to bottom on screen.
TQJTreeNode* TQJTreeView::FindFirstInSubTree(const QJString& key, const QJString& text, TQJTreeNode* node,
                                             bool includeNode, const QJString& colour, bool exact)
{
    if (!node)
        return nullptr;
    if (includeNode && Matches(node, key, text, colour, exact))
        return node;
    for (TQJTreeNode* child : node->Children) {
        if (Matches(child, key, text, colour, exact))
            return child;
        if (TQJTreeNode* found = FindFirstInSubTree(key, text, child, false, colour, exact))
            return found;
    }
    return nullptr;
}

TQJTreeNode* TQJTreeView::FindNext(const QJString& key, const QJString& text, TQJTreeNode* node,
                                   const QJString& colour, bool exact)
{
    if (!node || !node->TreeNode)
        return nullptr;
    // Starts behind node, so passing the last match back in finds the following one. The search
    // runs on to the end of the tree, not just the subtree.
    TTreeNode* next = node->TreeNode->GetNext();
    return next ? FindNext(key, text, next, colour, exact) : nullptr;
}

TQJTreeNode* TQJTreeView::FindNext(const QJString& key, const QJString& text, TTreeNode* node, const QJString& colour,
                                   bool exact)
{
    for (; node; node = node->GetNext()) {
        TQJTreeNode* data = AllocateDataNode(node);
        if (data && Matches(data, key, text, colour, exact))
            return data;
    }
    return nullptr;
}

// ---- check boxes ----

bool TQJTreeView::GetNodeChecked(TTreeNode* node)
{
    if (!node)
        throw TException("Illegal Arguments: NULL pointer!");
    TVITEM item{};
    item.mask = TVIF_HANDLE | TVIF_STATE;
    item.hItem = node->ItemId();
    // The state image index sits in bits 12 to 15: 1 is the empty box, 2 the ticked one, so a
    // ticked node returns 0x2000 and the shift gives 2.
    item.stateMask = TVIS_STATEIMAGEMASK;
    SendMessageA(Handle(), TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    // Only the unchecked box is unchecked: a node without a box counts as checked.
    return (item.state & TVIS_STATEIMAGEMASK) >> 12 != 1;
}

void TQJTreeView::SetNodeChecked(TTreeNode* node, bool checked)
{
    if (!node)
        throw TException("Illegal Argument: NULL pointer!");
    TVITEM item{};
    item.mask = TVIF_HANDLE | TVIF_STATE;
    item.hItem = node->ItemId();
    item.stateMask = TVIS_STATEIMAGEMASK;
    // Index 2 gives 0x2000, 1 gives 0x1000; the mask keeps the node's other state bits unchanged.
    item.state = (checked ? 2u : 1u) << 12;
    SendMessageA(Handle(), TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
}

void TQJTreeView::SetChildChecked(TTreeNode* node, bool checked)
{
    if (!node)
        throw TException("Illegal Argument: NULL pointer!");
    SetNodeChecked(node, checked);
    for (TTreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        SetChildChecked(child, checked);
}

// The checkBox_ flag is asked first, because GetNodeChecked calls a node without a box checked.
bool TQJTreeView::isChecked(TQJTreeNode* node) { return checkBox_ && node && GetNodeChecked(node->TreeNode); }

void TQJTreeView::getCheckedValue(const QJString& key, QJStringVector& values)
{
    values.clear();
    if (root_)
        getCheckedValue(root_, key, values);
}

void TQJTreeView::getCheckedValue(TQJTreeNode* node, const QJString& key, QJStringVector& values)
{
    if (!node)
        return;
    if (GetNodeChecked(node->TreeNode))
        values.push_back(node->Record[key]);
    for (TQJTreeNode* child : node->Children)
        getCheckedValue(child, key, values);
}

void TQJTreeView::SetNodesChecked(const QJString& key, const QJStringVector& values, bool checked)
{
    // An empty list leaves all boxes as they are instead of reversing them.
    if (checkBox_ && root_ && !values.empty())
        SetNodesChecked(root_, key, values, checked);
}

void TQJTreeView::SetNodesChecked(TQJTreeNode* node, const QJString& key, const QJStringVector& values, bool checked)
{
    if (!checkBox_ || !node || values.empty())
        return;
    // Nodes that are not listed get the opposite state, so the call sets the whole subtree: with
    // values {A} and checked true A is ticked and B cleared, with false A is cleared and B ticked.
    // The value is taken from Content.
    SetNodeChecked(node->TreeNode, IsInStringVector(values, node->Content.GetValue(key)) ? checked : !checked);
    for (TQJTreeNode* child : node->Children)
        SetNodesChecked(child, key, values, checked);
}

void TQJTreeView::GetCheckedNodesContent(QJPropertyVector& contents, bool checked)
{
    contents.clear();
    if (checkBox_ && root_)
        GetCheckedNodesContent(root_, contents, checked);
}

void TQJTreeView::GetCheckedNodesContent(TQJTreeNode* node, QJPropertyVector& contents, bool checked)
{
    if (!checkBox_ || !node)
        return;
    if (GetNodeChecked(node->TreeNode) == checked)
        contents.push_back(node->Content);
    for (TQJTreeNode* child : node->Children)
        GetCheckedNodesContent(child, contents, checked);
}

void TQJTreeView::GetNodesContent(QJPropertyVector& contents)
{
    contents.clear();
    if (root_)
        GetNodesContent(root_, contents);
}

void TQJTreeView::GetNodesContent(TQJTreeNode* node, QJPropertyVector& contents)
{
    if (!node)
        return;
    contents.push_back(node->Content);
    for (TQJTreeNode* child : node->Children)
        GetNodesContent(child, contents);
}

// Notes the node under the mouse and its check state before a click, which TMouseDownEvent
// compares with the state after it. The item id is kept, not the pointer, so the node is looked up
// again at the click.
void TQJTreeView::TMouseMoveEvent(TObject*, TShiftState, int x, int y)
{
    if (!checkBox_)
        return;
    TTreeNode* node = GetNodeAt(x, y);
    hover_ = node ? node->ItemId() : 0;
    if (node)
        hoverState_ = GetNodeChecked(node);
}

// Runs after the tree has handled the click: a click on the box has already turned it.
void TQJTreeView::TMouseDownEvent(TObject*, TMouseButton, TShiftState, int, int)
{
    TTreeNode* node = checkBox_ ? Items()->FindNode(hover_) : nullptr;
    // An unchanged state means the click missed the box.
    if (!node || GetNodeChecked(node) == hoverState_)
        return;
    // The noted state moves along, so a second click without a mouse move in between is seen too.
    // Noted unticked and now ticked, the node passes ticked on to its whole subtree.
    hoverState_ = !hoverState_;
    SetChildChecked(node, hoverState_);
}

// ---- colours and editing ----

void TQJTreeView::SetSubtreeColor(TQJTreeNode* node, const QJString& colour)
{
    if (!node)
        return;
    node->Record["FontColor"] = colour;
    for (TQJTreeNode* child : node->Children)
        SetSubtreeColor(child, colour);
    Invalidate();
}

void TQJTreeView::TVCustomDrawItem(TCustomTreeView*, TTreeNode* node, TCustomDrawState state, bool&)
{
    // A selected item keeps the selection colours.
    if (state.Contains(cdsSelected) || !node)
        return;
    // Sets just the font colour; the flag for default drawing is left as it came.
    if (TQJTreeNode* data = AllocateDataNode(node))
        Canvas()->Font()->SetColor(ColourOf(data->Record["FontColor"]));
}

void TQJTreeView::TVEdited(TObject*, TTreeNode* node, AnsiString& text)
{
    TQJTreeNode* data = AllocateDataNode(node);
    if (!data)
        return;
    // The caption shows the description behind the name; the name takes none of it.
    std::string name = text.Std();
    const QJString description = data->Record.GetValue("Descript");
    const std::string shown = "[" + description + "]";
    // With description main the text Pump2[main] ends in the six characters [main] and leaves
    // Pump2. If the user removed the bracket, the whole text becomes the name.
    if (!description.empty() && name.size() >= shown.size() && name.ends_with(shown))
        name.erase(name.size() - shown.size());
    data->Name = name;
    data->Record["Name"] = name;
}
