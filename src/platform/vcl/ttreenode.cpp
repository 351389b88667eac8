#include "platform/vcl/ttreenode.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/tcustomtreeview.h"

const TClassInfo& TTreeNode::Info()
{
    static const TClassInfo info("TTreeNode", &TPersistent::Info());
    return info;
}

const TClassInfo& TTreeNodes::Info()
{
    static const TClassInfo info("TTreeNodes", &TPersistent::Info());
    return info;
}

TTreeNode::TTreeNode(TTreeNodes* owner, TTreeNode* parent) : owner_(owner), parent_(parent), id_(owner->nextId_++)
{
    Claim(Info());
}

TTreeNode::~TTreeNode()
{
    if (owner_->clearing_) {
        for (TTreeNode* child : children_)
            delete child;
        return;
    }
    TCustomTreeView* view = owner_->owner_;
    while (!children_.empty())
        delete children_.back();
    if (view)
        view->NodeRemoving(this);
    auto& siblings = owner_->SiblingsOf(parent_);
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    if (view)
        view->NodesChanged();
}

TCustomTreeView* TTreeNode::TreeView() const { return owner_->Owner(); }

int TTreeNode::Index() const
{
    const auto& siblings = owner_->SiblingsOf(parent_);
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

int TTreeNode::Level() const
{
    int level = 0;
    for (TTreeNode* p = parent_; p; p = p->parent_)
        ++level;
    return level;
}

void TTreeNode::SetText(const AnsiString& text)
{
    text_ = text;
    if (TCustomTreeView* view = TreeView())
        view->NodesChanged();
}

void TTreeNode::SetImageIndex(int index)
{
    imageIndex_ = index;
    if (TCustomTreeView* view = TreeView())
        view->NodesChanged();
}

void TTreeNode::SetSelectedIndex(int index)
{
    selectedIndex_ = index;
    if (TCustomTreeView* view = TreeView())
        view->NodesChanged();
}

int TTreeNode::StateIndex() const
{
    // With the check-box style every node has a box; unchecked until set.
    TCustomTreeView* view = TreeView();
    if (stateIndex_ == 0 && view && (view->WindowStyle() & TVS_CHECKBOXES))
        return 1;
    return stateIndex_;
}

void TTreeNode::SetStateIndex(int index)
{
    stateIndex_ = index;
    if (TCustomTreeView* view = TreeView())
        view->NodesChanged();
}

TTreeNode* TTreeNode::Item(int index) const
{
    if (index < 0 || index >= Count())
        zq::RaiseListIndex(index);
    return children_[static_cast<size_t>(index)];
}

TTreeNode* TTreeNode::getNextSibling() const
{
    const auto& siblings = owner_->SiblingsOf(parent_);
    size_t i = static_cast<size_t>(Index()) + 1;
    return i < siblings.size() ? siblings[i] : nullptr;
}

TTreeNode* TTreeNode::getPrevSibling() const
{
    int i = Index();
    return i > 0 ? owner_->SiblingsOf(parent_)[static_cast<size_t>(i - 1)] : nullptr;
}

TTreeNode* TTreeNode::GetNext() const
{
    if (TTreeNode* child = getFirstChild())
        return child;
    for (const TTreeNode* node = this; node; node = node->parent_)
        if (TTreeNode* next = node->getNextSibling())
            return next;
    return nullptr;
}

bool TTreeNode::Selected() const
{
    TCustomTreeView* view = TreeView();
    return view && view->Selected() == this;
}

void TTreeNode::SetSelected(bool selected)
{
    TCustomTreeView* view = TreeView();
    if (!view)
        return;
    if (selected)
        view->SetSelected(this);
    else if (Selected())
        view->SetSelected(nullptr);
}

void TTreeNode::SetExpanded(bool expanded)
{
    if (expanded)
        Expand(false);
    else
        Collapse(false);
}

void TTreeNode::Expand(bool recurse)
{
    TCustomTreeView* view = TreeView();
    if (!expanded_ && HasChildren() && (!view || view->CanExpand(this))) {
        expanded_ = true;
        if (view)
            view->Expanded(this);
    }
    if (recurse)
        for (size_t i = 0; i < children_.size(); ++i)
            children_[i]->Expand(true);
}

void TTreeNode::Collapse(bool recurse)
{
    TCustomTreeView* view = TreeView();
    if (expanded_ && (!view || view->CanCollapse(this))) {
        expanded_ = false;
        if (view)
            view->Collapsed(this);
    }
    if (recurse)
        for (size_t i = 0; i < children_.size(); ++i)
            children_[i]->Collapse(true);
}

bool TTreeNode::IsVisible() const
{
    for (TTreeNode* p = parent_; p; p = p->parent_)
        if (!p->expanded_)
            return false;
    return true;
}

void TTreeNode::MakeVisible()
{
    for (TTreeNode* p = parent_; p; p = p->parent_)
        p->Expand(false);
    if (TCustomTreeView* view = TreeView())
        view->EnsureVisible(this);
}

void TTreeNode::Delete() { delete this; }

void TTreeNode::DeleteChildren()
{
    while (!children_.empty())
        delete children_.back();
    expanded_ = false;
}

TTreeNodes::TTreeNodes(TCustomTreeView* owner) : owner_(owner) { Claim(Info()); }

TTreeNodes::~TTreeNodes()
{
    clearing_ = true;
    for (TTreeNode* node : roots_)
        delete node;
}

namespace {

int CountBelow(const std::vector<TTreeNode*>& nodes)
{
    int count = 0;
    for (TTreeNode* node : nodes) {
        ++count;
        for (int i = 0; i < node->Count(); ++i)
            count += CountBelow({node->Item(i)});
    }
    return count;
}

// The index-th node depth first among the nodes and their subtrees; index counts down.
TTreeNode* Nth(TTreeNode* node, int& index)
{
    for (; node; node = node->getNextSibling()) {
        if (index-- == 0)
            return node;
        if (TTreeNode* found = Nth(node->getFirstChild(), index))
            return found;
    }
    return nullptr;
}

TTreeNode* FindIn(TTreeNode* node, HTREEITEM id)
{
    for (; node; node = node->getNextSibling()) {
        if (node->ItemId() == id)
            return node;
        if (TTreeNode* found = FindIn(node->getFirstChild(), id))
            return found;
    }
    return nullptr;
}

}  // namespace

int TTreeNodes::Count() const { return CountBelow(roots_); }

TTreeNode* TTreeNodes::GetNodeFromIndex(int index) const
{
    if (index < 0)
        return nullptr;
    return Nth(GetFirstNode(), index);
}

TTreeNode* TTreeNodes::FindNode(HTREEITEM id) const { return id ? FindIn(GetFirstNode(), id) : nullptr; }

TTreeNode* TTreeNodes::InsertAt(TTreeNode* parent, int index, const AnsiString& text)
{
    auto node = std::make_unique<TTreeNode>(this, parent);
    node->text_ = text;
    auto& siblings = SiblingsOf(parent);
    siblings.insert(siblings.begin() + index, node.get());
    if (owner_)
        owner_->NodesChanged();
    return node.release();
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const AnsiString& text)
{
    TTreeNode* parent = sibling ? sibling->Parent() : nullptr;
    return InsertAt(parent, static_cast<int>(SiblingsOf(parent).size()), text);
}

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const AnsiString& text, void* data)
{
    TTreeNode* node = Add(sibling, text);
    node->data_ = data;
    return node;
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* sibling, const AnsiString& text)
{
    return InsertAt(sibling ? sibling->Parent() : nullptr, 0, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const AnsiString& text)
{
    return InsertAt(parent, static_cast<int>(SiblingsOf(parent).size()), text);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const AnsiString& text, void* data)
{
    TTreeNode* node = AddChild(parent, text);
    node->data_ = data;
    return node;
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const AnsiString& text) { return InsertAt(parent, 0, text); }

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const AnsiString& text)
{
    if (!sibling)
        return Add(nullptr, text);
    return InsertAt(sibling->Parent(), sibling->Index(), text);
}

void TTreeNodes::Delete(TTreeNode* node) { delete node; }

void TTreeNodes::Clear()
{
    BeginUpdate();
    try {
        while (!roots_.empty())
            delete roots_.back();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TTreeNodes::BeginUpdate() { ++updateCount_; }

void TTreeNodes::EndUpdate()
{
    if (updateCount_ > 0 && --updateCount_ == 0 && owner_)
        owner_->NodesChanged();
}
