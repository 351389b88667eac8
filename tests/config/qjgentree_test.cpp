/*
 * Builds trees from flat records and checks the resulting shape. Each record names its own key in
 * SUB and its parent's key in FAT, and the record that names itself as parent becomes the root.
 * Build reports unusable records by returning false, while asking for a node or child that does
 * not exist throws, so the tests assert a successful Build before they walk a tree. Later
 * additions go through AddRoot on the tree and AddChild on a node, and both refuse a key the tree
 * already holds.
 */
#include "config/qjgentree.h"

#include <gtest/gtest.h>

#include "core/texception.h"

namespace {

// SUB and FAT are set even when empty, which the failing builds below depend on; DATA is left out
// altogether when no text is given.
QJProperty Rec(const std::string& key, const std::string& parent, const std::string& data = "")
{
    QJProperty record;
    record.SetValue("SUB", key);
    record.SetValue("FAT", parent);
    if (!data.empty())
        record.SetValue("DATA", data);
    return record;
}

// Trees point back at themselves from their nodes, so they are configured in place.
struct ParamTree : QJGenTree {
    // Build returns false while either column name is unset, so both are set before a test can
    // call it.
    ParamTree()
    {
        SetKeyField("SUB");
        SetParentField("FAT");
    }
};

// The keys of a node's children, in child order, read through the walkers' own path.
std::string ChildKeys(QJGenTree::tree_node& node)
{
    std::string keys;
    for (unsigned i = 0; i < node.children.size(); ++i)
        keys += (keys.empty() ? "" : ",") + node.GetChild(i).key;
    return keys;
}

// Returns the error text, or a marker that matches no expected message, so a missing throw shows
// up as a failed comparison. Exceptions of other types pass through and fail the test.
std::string ThrownText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TException& e) {
        return e.Text();
    }
    return "(nothing thrown)";
}

TEST(QJGenTree, ChildrenFollowRecordOrderWithOrderOneAndReverseOtherwise)
{
    const QJPropertyVector records = {Rec("R", "R"), Rec("C1", "R"), Rec("C2", "R")};
    ParamTree appended;
    ASSERT_TRUE(appended.Build(records, 1));
    EXPECT_EQ(ChildKeys(appended.GetRoot()), "C1,C2");

    // With order 0 a new child goes in front of those already there: C1 is placed first, then C2
    // ahead of it.
    ParamTree prepended;
    ASSERT_TRUE(prepended.Build(records, 0));
    EXPECT_EQ(ChildKeys(prepended.GetRoot()), "C2,C1");
}

TEST(QJGenTree, RecordBeforeItsParentIsAttachedInALaterPass)
{
    ParamTree tree;
    // A stands ahead of its parent B, so a single pass in record order would attach B below R and
    // lose A.
    ASSERT_TRUE(tree.Build({Rec("R", "R"), Rec("A", "B"), Rec("B", "R")}, 1));
    EXPECT_EQ(ChildKeys(tree.GetRoot()), "B");
    EXPECT_EQ(ChildKeys(tree.GetNode("B")), "A");
    EXPECT_EQ(tree.GetNode("A").parent, "B");
    // The root record names itself as parent, yet its node reports an empty one, so walking up by
    // parent ends there.
    EXPECT_EQ(tree.GetRoot().parent, "");
}

TEST(QJGenTree, OrphansAndCyclesAreLeftOutSilently)
{
    ParamTree tree;
    // X and Y name each other and never reach R, and no record has the key MISSING. Build still
    // returns true, so a caller learns of dropped records only by looking for them.
    ASSERT_TRUE(tree.Build({Rec("R", "R"), Rec("X", "Y"), Rec("Y", "X"), Rec("Z", "MISSING")}, 1));
    EXPECT_EQ(tree.GetRoot().children.size(), 0u);
    EXPECT_EQ(ThrownText([&] { tree.GetNode("X"); }), "Tree does not have this node.");
    EXPECT_EQ(ThrownText([&] { tree.GetNode("Z"); }), "Tree does not have this node.");
}

TEST(QJGenTree, FirstRecordOfADuplicatedKeyWins)
{
    ParamTree tree;
    // Both records have the key A below R. The second is dropped and not merged, so the data stays
    // "first".
    ASSERT_TRUE(tree.Build({Rec("R", "R"), Rec("A", "R", "first"), Rec("A", "R", "second")}, 1));
    EXPECT_EQ(ChildKeys(tree.GetRoot()), "A");
    EXPECT_EQ(tree.GetNode("A").data.GetValue("DATA"), "first");
}

struct FailingBuild {
    const char* what;
    QJPropertyVector records;
};

TEST(QJGenTree, BuildFailsAndLeavesNoTreeForUnusableRecords)
{
    // A root is a record whose key equals its parent: A and B naming each other give none, while R
    // and S give two. An empty key or parent fails the build, whether the record stands behind the
    // root or ahead of it.
    const FailingBuild cases[] = {
        {"no records", {}},
        {"no root record", {Rec("A", "B"), Rec("B", "A")}},
        {"two root records", {Rec("R", "R"), Rec("A", "R"), Rec("S", "S")}},
        {"empty key after the root", {Rec("R", "R"), Rec("A", "R"), Rec("", "R")}},
        {"empty parent before the root", {Rec("A", ""), Rec("R", "R")}},
    };
    for (const FailingBuild& c : cases) {
        SCOPED_TRACE(c.what);
        ParamTree tree;
        EXPECT_FALSE(tree.Build(c.records, 1));
        EXPECT_EQ(ThrownText([&] { tree.GetRoot(); }), "Tree does not have Root");
        EXPECT_EQ(ThrownText([&] { tree.GetNode("R"); }), "Tree does not have this node.");
    }
}

TEST(QJGenTree, BuildNeedsBothColumnNames)
{
    // The single record would build if both names were set, so the missing name alone causes each
    // failure.
    QJGenTree noParent;
    noParent.SetKeyField("SUB");
    EXPECT_FALSE(noParent.Build({Rec("R", "R")}, 1));
    QJGenTree noKey;
    noKey.SetParentField("FAT");
    EXPECT_FALSE(noKey.Build({Rec("R", "R")}, 1));
}

TEST(QJGenTree, ChildIndexMustBeBelowTheChildCount)
{
    ParamTree tree;
    ASSERT_TRUE(tree.Build({Rec("R", "R"), Rec("A", "R")}, 1));
    EXPECT_EQ(ThrownText([&] { tree.GetRoot().GetChild(1); }), "Child index out of range.");
    // The cast gives the largest unsigned value. A bounds check written as index + 1 > count would
    // wrap to 0 and let it through.
    EXPECT_EQ(ThrownText([&] { tree.GetRoot().GetChild(static_cast<unsigned>(-1)); }),
              "Child index out of range.");
    // A is a leaf with a child count of 0, so even index 0 is out of range.
    EXPECT_EQ(ThrownText([&] { tree.GetNode("A").GetChild(0); }), "Child index out of range.");
}

TEST(QJGenTree, NewRootTakesTheOldRootAsItsFirstChild)
{
    ParamTree tree;
    ASSERT_TRUE(tree.Build({Rec("R", "R"), Rec("A", "R")}, 1));
    // The chain R, A becomes N, R, A: the old root moves down with its children and gets N as its
    // parent.
    ASSERT_TRUE(tree.AddRoot("N", Rec("N", "N")));
    EXPECT_EQ(tree.GetRoot().key, "N");
    EXPECT_EQ(ChildKeys(tree.GetRoot()), "R");
    EXPECT_EQ(tree.GetNode("R").parent, "N");
    EXPECT_EQ(ChildKeys(tree.GetNode("R")), "A");
    EXPECT_FALSE(tree.AddRoot("A", Rec("A", "A")));
}

TEST(QJGenTree, AddChildPlacesTheKeyAtThePosition)
{
    ParamTree tree;
    ASSERT_TRUE(tree.Build({Rec("R", "R"), Rec("A", "R"), Rec("B", "R")}, 1));
    ASSERT_TRUE(tree.GetRoot().AddChild("C", Rec("C", "R"), 1));
    // A position past the end appends: with A,C,B in place, 99 puts D last.
    ASSERT_TRUE(tree.GetRoot().AddChild("D", Rec("D", "R"), 99));
    EXPECT_EQ(ChildKeys(tree.GetRoot()), "A,C,B,D");
    // The key A is already in the tree, so the call is refused and the child order stays as it
    // was.
    EXPECT_FALSE(tree.GetRoot().AddChild("A", Rec("A", "R"), 0));
    EXPECT_EQ(ChildKeys(tree.GetRoot()), "A,C,B,D");
}

}  // namespace
