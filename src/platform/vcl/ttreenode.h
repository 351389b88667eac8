#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/tpersistent.h"
#include "platform/win/commctrl.h"

class TCustomTreeView;
class TTreeNodes;

// One node of a tree view: its caption, a free pointer, its images, its children in order and
// whether they are shown. Its handle (ItemId) answers the tree-view item messages.
class TTreeNode : public TPersistent {
public:
    TTreeNode(TTreeNodes* owner, TTreeNode* parent);
    ~TTreeNode() override;
    static const TClassInfo& Info();

    TTreeNodes* Owner() const { return owner_; }
    TCustomTreeView* TreeView() const;
    TTreeNode* Parent() const { return parent_; }
    // The place among its siblings.
    int Index() const;
    // Depth: 0 for a top-level node.
    int Level() const;
    HTREEITEM ItemId() const { return id_; }

    AnsiString Text() const { return text_; }
    void SetText(const AnsiString& text);
    void* Data() const { return data_; }
    void SetData(void* data) { data_ = data; }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    // The state image: 0 none, 1 an unchecked box, 2 a checked one.
    int StateIndex() const;
    void SetStateIndex(int index);

    int Count() const { return static_cast<int>(children_.size()); }
    TTreeNode* Item(int index) const;
    bool HasChildren() const { return !children_.empty(); }
    TTreeNode* getFirstChild() const { return children_.empty() ? nullptr : children_.front(); }
    TTreeNode* GetLastChild() const { return children_.empty() ? nullptr : children_.back(); }
    TTreeNode* getNextSibling() const;
    TTreeNode* getPrevSibling() const;
    // The next node depth first, shown or not: the first child, else the next sibling, else the
    // next sibling of the nearest ancestor that has one; null after the last node.
    TTreeNode* GetNext() const;

    bool Selected() const;
    void SetSelected(bool selected);
    bool Focused() const { return Selected(); }
    bool Expanded() const { return expanded_; }
    void SetExpanded(bool expanded);
    void Expand(bool recurse);
    void Collapse(bool recurse);
    // Shown: every parent is expanded.
    bool IsVisible() const;
    void MakeVisible();

    // The node with its subtree.
    void Delete();
    void DeleteChildren();

private:
    friend class TTreeNodes;
    friend class TCustomTreeView;

    TTreeNodes* owner_;
    TTreeNode* parent_;
    std::vector<TTreeNode*> children_;
    HTREEITEM id_;
    AnsiString text_;
    void* data_ = nullptr;
    int imageIndex_ = -1;
    int selectedIndex_ = -1;
    int stateIndex_ = 0;
    bool expanded_ = false;
};

// The nodes of a tree view, owned by it. Indexes count every node, depth first.
class TTreeNodes : public TPersistent {
public:
    explicit TTreeNodes(TCustomTreeView* owner);
    ~TTreeNodes() override;
    static const TClassInfo& Info();

    TCustomTreeView* Owner() const { return owner_; }
    int Count() const;
    TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front(); }
    // The index-th node depth first; null outside.
    TTreeNode* GetNodeFromIndex(int index) const;
    TTreeNode* Item(int index) const { return GetNodeFromIndex(index); }
    TTreeNode* operator[](int index) const { return GetNodeFromIndex(index); }
    // A node by its handle; null for one that is no node of this tree.
    TTreeNode* FindNode(HTREEITEM id) const;

    // A new last sibling of the node (with none, a new last top-level node).
    TTreeNode* Add(TTreeNode* sibling, const AnsiString& text);
    TTreeNode* AddObject(TTreeNode* sibling, const AnsiString& text, void* data);
    TTreeNode* AddFirst(TTreeNode* sibling, const AnsiString& text);
    // A new last child (with no parent, a new last top-level node).
    TTreeNode* AddChild(TTreeNode* parent, const AnsiString& text);
    TTreeNode* AddChildObject(TTreeNode* parent, const AnsiString& text, void* data);
    TTreeNode* AddChildFirst(TTreeNode* parent, const AnsiString& text);
    // A new node just before the sibling (with none, a new last top-level node).
    TTreeNode* Insert(TTreeNode* sibling, const AnsiString& text);
    void Delete(TTreeNode* node);
    void Clear();
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

private:
    friend class TTreeNode;
    friend class TCustomTreeView;

    TTreeNode* InsertAt(TTreeNode* parent, int index, const AnsiString& text);
    std::vector<TTreeNode*>& SiblingsOf(TTreeNode* parent) { return parent ? parent->children_ : roots_; }

    TCustomTreeView* owner_;
    std::vector<TTreeNode*> roots_;
    HTREEITEM nextId_ = 1;
    int updateCount_ = 0;
    bool clearing_ = false;
};
