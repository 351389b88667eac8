#pragma once

#include <vector>

#include "core/qjtypes.h"

class TTreeNode;

// One data node of a TQJTreeView, beside the visible node it is linked to. The tree view makes,
// links and deletes them; callers read and write Record and Content directly.
class TQJTreeNode {
public:
    TQJTreeNode() = default;
    TQJTreeNode(const TQJTreeNode&) = delete;
    TQJTreeNode& operator=(const TQJTreeNode&) = delete;
    // The children belong to the tree view's node list, not to their parent.
    virtual ~TQJTreeNode() = default;

    // "Name", "Key" and "Descript" of the display record as it was made; editing changes Name.
    QJString Name;
    QJString Key;
    QJString Description;
    // 0 for the root.
    int Level = 0;
    // The place among the parent's children.
    int Index = 0;
    int ChildCount = 0;
    int ImageIndex = -1;
    // The display record: "Name", "Descript", "Key", "ImageIndex", "FontColor" and the caller's own.
    QJProperty Record;
    // The caller's record, kept unchanged.
    QJProperty Content;
    TQJTreeNode* Parent = nullptr;
    std::vector<TQJTreeNode*> Children;
    TTreeNode* TreeNode = nullptr;
};
