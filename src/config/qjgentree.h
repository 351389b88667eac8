#pragma once

#include <map>

#include "core/qjtypes.h"

// A tree of records addressed by key. Nodes refer to one another by key, never by pointer, so
// a node's reference stays valid however the tree grows.
template <class K, class D>
class tree {
public:
    class tree_node {
    public:
        K key;
        D data;
        K parent;
        QJStringVector children;
        tree* owner = nullptr;

        tree_node& GetChild(unsigned index);
        bool AddChild(const K& childKey, const D& record, unsigned position);
    };

    tree() = default;
    tree(const tree&) = delete;             // nodes point back at their tree
    tree& operator=(const tree&) = delete;
    virtual ~tree() = default;

    tree_node& GetRoot();
    tree_node& GetNode(const K& key);
    bool AddRoot(const K& key, const D& record);

protected:
    bool hasRoot = false;
    K rootKey;
    std::map<K, tree_node> nodes;
};

// Builds a tree from a flat record list in which each record names its own key and its
// parent's key in two columns.
class QJGenTree : public tree<QJString, QJProperty> {
public:
    QJGenTree() = default;
    ~QJGenTree() override = default;

    void SetKeyField(const QJString& name) { keyField = name; }
    void SetParentField(const QJString& name) { parentField = name; }

    // order 1 appends each child after its siblings; any other value puts it in front.
    bool Build(const QJPropertyVector& records, int order);

private:
    void Reset();

    QJString keyField;
    QJString parentField;
};
