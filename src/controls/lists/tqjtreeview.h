#pragma once

#include <memory>
#include <vector>

#include "controls/lists/tqjtreenode.h"
#include "core/qjtypes.h"
#include "platform/vcl/tcustomtreeview.h"

// The child positions from the root down to a node; the empty chain names the root.
using TIndexChain = std::vector<int>;

// A tree of data nodes, each made of a display record and a content record, kept in the shape of
// the visible tree: every change is made to both, so one index chain names a data node and its
// visible node alike. The tree has one root; nodes are added as children or siblings below it.
//
// Check boxes (CheckBox before CreateRoot) cascade a click downwards; each node is drawn in its
// record's "FontColor"; searches by a record key colour what they find.
class TQJTreeView : public TCustomTreeView {
public:
    explicit TQJTreeView(TComponent* owner);
    ~TQJTreeView() override;
    static const TClassInfo& Info();

    TQJTreeNode* Root() const { return root_; }
    bool CheckBox() const { return checkBox_; }
    // Only stores the flag: the boxes come with CreateRoot.
    void SetCheckBox(bool checkBox) { checkBox_ = checkBox; }

    // Building. The display record is taken by reference: its "Name", "Key", "Descript" and
    // "ImageIndex" are added when missing, and an empty "FontColor" is filled from a neighbour.
    void CreateRoot(QJProperty& record, const QJProperty& content);
    // A new node directly after the given one; null for the root, which keeps no siblings.
    TQJTreeNode* AddNode(TQJTreeNode* node, QJProperty& record, const QJProperty& content);
    TQJTreeNode* AddNode(TIndexChain chain, QJProperty& record, const QJProperty& content);
    // A new last child.
    TQJTreeNode* AddChildNode(TQJTreeNode* node, QJProperty& record, const QJProperty& content);
    TQJTreeNode* AddChildNode(TIndexChain chain, QJProperty& record, const QJProperty& content);
    // A new node directly before the given one; null for the root.
    TQJTreeNode* InsertNode(TQJTreeNode* node, QJProperty& record, const QJProperty& content);
    TQJTreeNode* InsertNode(TIndexChain chain, QJProperty& record, const QJProperty& content);
    // The visible node and the data node at position "child", "sibling-add" or "sibling-insert"
    // of the chain's node; the data node is left for the caller to link. Null for another position.
    TQJTreeNode* CreateDataNode(TIndexChain chain, QJProperty& record, const QJProperty& content,
                                const QJString& position);
    // Copies of the source's subtree: as a last child of parent, or before target. The result is
    // the copy with returnNew, else parent or target; null when a step fails (what was copied
    // stays) and, with nothing changed, when the copy would land inside the source's subtree.
    TQJTreeNode* AddChildSubtree(TQJTreeNode* parent, TQJTreeNode* source, bool returnNew);
    TQJTreeNode* InsertSubtree(TQJTreeNode* target, TQJTreeNode* source, bool returnNew);
    // Replaces the node by a copy of the source's subtree, placed last among the node's siblings.
    TQJTreeNode* CopySubtree(TQJTreeNode* node, TQJTreeNode* source);

    // Deletes the node with its subtree, or only what is below it; true also when there is none.
    bool DeleteSubtree(TQJTreeNode* node, bool childrenOnly);
    bool DeleteSubtree(TIndexChain chain, bool childrenOnly);
    // Depth -1 deletes what is below the node, any other depth the node as well; returns the
    // node's parent.
    TQJTreeNode* DeleteChildNode(TQJTreeNode* node, int depth);
    void Clear();

    TIndexChain CreateChildIndexChain(const TQJTreeNode* node) const;
    TIndexChain CreateChildIndexChain(const TTreeNode* node) const;
    TTreeNode* AllocateTreeNode(const TIndexChain& chain) const;
    TQJTreeNode* AllocateDataNode(const TIndexChain& chain) const;
    // Found through the visible node's chain, not its Data.
    TQJTreeNode* AllocateDataNode(const TTreeNode* node) const;
    // The place in the node list; -1 for a node the tree does not hold.
    int IndexOf(const TQJTreeNode* node) const;
    bool IsLeafNode(const TQJTreeNode* node) const;
    bool IsLeafNode(const TTreeNode* node) const;
    int NodeCount() const { return static_cast<int>(nodes_.size()); }

    bool ExpandNode(TQJTreeNode* node, bool recurse);
    bool CollapseNode(TQJTreeNode* node, bool recurse);
    bool ExpandAll(bool recurse);
    bool CollapseAll(bool recurse);
    using TCustomTreeView::SetSelected;
    void SetSelected(TQJTreeNode* node);
    // An image number outside the control's images becomes -1.
    void SetImage(TQJTreeNode* node, int image);
    // Shows the record's "Name" and "Descript" as the caption again.
    bool ResetNodeName(TQJTreeNode* node);

    // Searches by the value of one display-record key, byte for byte: equal (exact) or
    // containing the text. Each match gets colour as its "FontColor". The counting searches open
    // the nodes under which they found matches and give -1 for a null node.
    int FindInChildren(const QJString& key, const QJString& text, TQJTreeNode* node, bool includeNode,
                       const QJString& colour, bool exact);
    TQJTreeNode* FindFirstInChildren(const QJString& key, const QJString& text, TQJTreeNode* node,
                                     bool includeNode, const QJString& colour, bool exact);
    int FindInSubTree(const QJString& key, const QJString& text, TQJTreeNode* node, bool includeNode,
                      const QJString& colour, bool exact);
    TQJTreeNode* FindFirstInSubTree(const QJString& key, const QJString& text, TQJTreeNode* node,
                                    bool includeNode, const QJString& colour, bool exact);
    // The next match after the node in the visible tree's depth-first order, collapsed or not.
    TQJTreeNode* FindNext(const QJString& key, const QJString& text, TQJTreeNode* node, const QJString& colour,
                          bool exact);
    // The same walk, from the visible node itself.
    TQJTreeNode* FindNext(const QJString& key, const QJString& text, TTreeNode* node, const QJString& colour,
                          bool exact);

    // Check states, as the visible nodes' state images: a node without a box counts as checked.
    // A null visible node raises TException.
    bool GetNodeChecked(TTreeNode* node);
    void SetNodeChecked(TTreeNode* node, bool checked);
    // The node and everything below it.
    void SetChildChecked(TTreeNode* node, bool checked);
    bool isChecked(TQJTreeNode* node);
    // The key's display-record values of the checked nodes, depth first; the form without a node
    // empties values first and starts at the root.
    void getCheckedValue(const QJString& key, QJStringVector& values);
    void getCheckedValue(TQJTreeNode* node, const QJString& key, QJStringVector& values);
    // Checks (or unchecks) the nodes whose content holds one of the values under key, and gives
    // every other node the opposite state.
    void SetNodesChecked(const QJString& key, const QJStringVector& values, bool checked);
    void SetNodesChecked(TQJTreeNode* node, const QJString& key, const QJStringVector& values, bool checked);
    // The content records of the nodes whose state equals checked.
    void GetCheckedNodesContent(QJPropertyVector& contents, bool checked);
    void GetCheckedNodesContent(TQJTreeNode* node, QJPropertyVector& contents, bool checked);
    void GetNodesContent(QJPropertyVector& contents);
    void GetNodesContent(TQJTreeNode* node, QJPropertyVector& contents);

    // "FontColor" for the node and everything below it.
    void SetSubtreeColor(TQJTreeNode* node, const QJString& colour);

    // The control's own handlers of OnMouseMove, OnMouseDown, OnCustomDrawItem and OnEdited.
    void TMouseMoveEvent(TObject* sender, TShiftState shift, int x, int y);
    void TMouseDownEvent(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void TVCustomDrawItem(TCustomTreeView* sender, TTreeNode* node, TCustomDrawState state, bool& defaultDraw);
    void TVEdited(TObject* sender, TTreeNode* node, AnsiString& text);

private:
    bool Matches(TQJTreeNode* node, const QJString& key, const QJString& text, const QJString& colour,
                 bool exact) const;
    // Whether node lies in the subtree of top (top included).
    static bool InSubtree(const TQJTreeNode* node, const TQJTreeNode* top);
    // The data nodes of a subtree, deepest last, for one pass over the node list.
    void Collect(TQJTreeNode* node, std::vector<TQJTreeNode*>& out) const;
    void Forget(const std::vector<TQJTreeNode*>& gone);

    std::vector<std::unique_ptr<TQJTreeNode>> nodes_;
    TQJTreeNode* root_ = nullptr;
    bool checkBox_ = false;
    // Held by handle: a node deleted since the pointer moved is simply no longer found.
    HTREEITEM hover_ = 0;
    bool hoverState_ = false;
};
