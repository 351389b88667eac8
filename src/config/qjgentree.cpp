#include "config/qjgentree.h"

#include <algorithm>

#include "core/texception.h"

template <class K, class D>
typename tree<K, D>::tree_node& tree<K, D>::tree_node::GetChild(unsigned index)
{
    if (index >= children.size())
        throw TException("Child index out of range.");
    return owner->GetNode(children[index]);
}

template <class K, class D>
bool tree<K, D>::tree_node::AddChild(const K& childKey, const D& record, unsigned position)
{
    tree_node node;
    node.key = childKey;
    node.data = record;
    node.parent = key;
    node.owner = owner;
    if (!owner->nodes.emplace(childKey, std::move(node)).second)
        return false;
    children.erase(std::remove(children.begin(), children.end(), childKey), children.end());
    if (position < children.size())
        children.insert(children.begin() + position, childKey);
    else
        children.push_back(childKey);
    return true;
}

template <class K, class D>
typename tree<K, D>::tree_node& tree<K, D>::GetRoot()
{
    if (!hasRoot)
        throw TException("Tree does not have Root");
    return GetNode(rootKey);
}

template <class K, class D>
typename tree<K, D>::tree_node& tree<K, D>::GetNode(const K& key)
{
    auto found = nodes.find(key);
    if (found == nodes.end())
        throw TException("Tree does not have this node.");
    return found->second;
}

template <class K, class D>
bool tree<K, D>::AddRoot(const K& key, const D& record)
{
    tree_node node;
    node.key = key;
    node.data = record;
    node.owner = this;
    if (!nodes.emplace(key, std::move(node)).second)
        return false;
    if (hasRoot) {
        // The former tree hangs below the new root, as its first child.
        tree_node& oldRoot = nodes.at(rootKey);
        oldRoot.parent = key;
        nodes.at(key).children.insert(nodes.at(key).children.begin(), rootKey);
    }
    rootKey = key;
    hasRoot = true;
    return true;
}

template class tree<QJString, QJProperty>;

void QJGenTree::Reset()
{
    nodes.clear();
    rootKey.clear();
    hasRoot = false;
}

bool QJGenTree::Build(const QJPropertyVector& records, int order)
{
    if (keyField.empty() || parentField.empty())
        return false;

    bool rootAdded = false;
    auto fail = [&] {
        if (rootAdded)
            Reset();
        return false;
    };

    bool rootSeen = false;
    for (const QJProperty& record : records) {
        const QJString key = record.GetValue(keyField);
        const QJString parent = record.GetValue(parentField);
        if (key.empty() || parent.empty())
            return fail();
        if (key != parent)
            continue;
        if (rootSeen)
            return fail();
        rootSeen = true;
        rootAdded = AddRoot(key, record);
    }
    if (!rootSeen)
        return false;

    // Each pass attaches what now has its parent in the tree, so a pass adds at least one level.
    for (bool attached = true; attached;) {
        attached = false;
        for (const QJProperty& record : records) {
            const QJString key = record.GetValue(keyField);
            auto parent = nodes.find(record.GetValue(parentField));
            if (parent == nodes.end() || nodes.count(key) != 0)
                continue;
            tree_node& node = parent->second;
            const unsigned position = order == 1 ? static_cast<unsigned>(node.children.size()) : 0;
            if (!node.AddChild(key, record, position))
                return fail();
            attached = true;
        }
    }
    return true;
}
