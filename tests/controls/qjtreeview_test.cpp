#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "controls/lists/tqjtreeview.h"
#include "core/texception.h"
#include "platform/rtl/create.h"
#include "platform/rtl/tstream.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/ticon.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tform.h"
#include "support/tdriver.h"

using zq::test::TDriver;
using Lines = std::vector<std::string>;

namespace {

struct FreeForm {
    void operator()(TComponent* c) const { delete c; }
};

QJProperty Rec(const std::string& name, const std::string& description = "", const std::string& colour = "")
{
    QJProperty r;
    r["Name"] = name;
    if (!description.empty())
        r["Descript"] = description;
    if (!colour.empty())
        r["FontColor"] = colour;
    return r;
}

QJProperty Content(const std::string& menu)
{
    QJProperty c;
    c["MENUNAME"] = menu;
    return c;
}

// The tree of a form; the control's owner, a windowed form, becomes its parent.
struct TreeForm {
    std::unique_ptr<TForm, FreeForm> form{Create<TForm>(nullptr)};
    TQJTreeView* tree = nullptr;

    explicit TreeForm(bool checkBox = false)
    {
        form->SetName("FormTree");
        form->SetBounds(100, 100, 400, 400);
        tree = Create<TQJTreeView>(form.get());
        tree->SetName("tvMenu");
        tree->SetBounds(10, 10, 300, 360);
        tree->SetCheckBox(checkBox);
    }

    TQJTreeNode* Root(const std::string& name = "Menu")
    {
        QJProperty r = Rec(name);
        tree->CreateRoot(r, Content(name));
        return tree->Root();
    }
    TQJTreeNode* Child(TQJTreeNode* parent, const std::string& name, const std::string& colour = "")
    {
        QJProperty r = Rec(name, "", colour);
        return tree->AddChildNode(parent, r, Content(name));
    }
    std::string Caption(const TQJTreeNode* node) const { return node->TreeNode->Text().Std(); }
    // The names of the data tree, depth first, children indented by two.
    Lines Names() const
    {
        Lines out;
        std::function<void(const TQJTreeNode*)> walk = [&](const TQJTreeNode* n) {
            out.push_back(std::string(static_cast<size_t>(n->Level) * 2, ' ') + n->Name);
            for (const TQJTreeNode* c : n->Children)
                walk(c);
        };
        if (tree->Root())
            walk(tree->Root());
        return out;
    }
};

// Both trees alike: the same shape, each node's numbers right, Data pointing back, every data
// node in the node list once.
testing::AssertionResult Consistent(const TQJTreeView& tree)
{
    int nodes = 0;
    std::string fault;
    std::function<void(const TQJTreeNode*, const TTreeNode*, int)> walk = [&](const TQJTreeNode* d, const TTreeNode* v,
                                                                                int level) {
        ++nodes;
        std::string at = "node " + d->Name + ": ";
        if (d->TreeNode != v || v->Data() != d)
            fault += at + "not linked to its visible node\n";
        if (d->Level != level || d->ChildCount != static_cast<int>(d->Children.size()) || v->Count() != d->ChildCount)
            fault += at + "level or child count wrong\n";
        if (tree.IndexOf(d) < 0)
            fault += at + "not in the node list\n";
        for (size_t i = 0; i < d->Children.size() && static_cast<int>(i) < v->Count(); ++i) {
            const TQJTreeNode* c = d->Children[i];
            if (c->Index != static_cast<int>(i) || c->Parent != d)
                fault += "node " + c->Name + ": index or parent wrong\n";
            walk(c, v->Item(static_cast<int>(i)), level + 1);
        }
    };
    const TTreeNode* first = tree.Items()->GetFirstNode();
    if (tree.Root()) {
        if (!first || first->getNextSibling())
            fault += "the root is not the one top-level node\n";
        else
            walk(tree.Root(), first, 0);
    } else if (first) {
        fault += "visible nodes without a root\n";
    }
    if (nodes != tree.NodeCount() || nodes != tree.Items()->Count())
        fault += std::to_string(nodes) + " data nodes, " + std::to_string(tree.NodeCount()) + " in the list, " +
                 std::to_string(tree.Items()->Count()) + " visible\n";
    if (fault.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fault;
}

// Menu: Guarantee (Issue, Change, Query), Credit (Arrival), Help
struct MenuTree : TreeForm {
    TQJTreeNode* root;
    TQJTreeNode* guarantee;
    TQJTreeNode* issue;
    TQJTreeNode* change;
    TQJTreeNode* query;
    TQJTreeNode* credit;
    TQJTreeNode* arrival;
    TQJTreeNode* help;

    explicit MenuTree(bool checkBox = false) : TreeForm(checkBox)
    {
        root = Root();
        guarantee = Child(root, "Guarantee");
        issue = Child(guarantee, "Issue");
        change = Child(guarantee, "Change");
        query = Child(guarantee, "Query");
        credit = Child(root, "Credit");
        arrival = Child(credit, "Arrival");
        help = Child(root, "Help");
    }
};

}  // namespace

TEST(QJTreeView, StartsEmptyWithItsSettingsAndAnsweringNullEverywhere)
{
    TreeForm f;
    EXPECT_EQ(f.tree->Parent(), f.form.get());
    EXPECT_TRUE(f.tree->ReadOnly());
    EXPECT_FALSE(f.tree->AutoExpand());
    EXPECT_TRUE(f.tree->ShowButtons());
    EXPECT_FALSE(f.tree->HideSelection());
    EXPECT_FALSE(f.tree->CheckBox());
    EXPECT_EQ(f.tree->AllocateTreeNode({}), nullptr);
    EXPECT_EQ(f.tree->AllocateDataNode(TIndexChain{}), nullptr);
    QJProperty r = Rec("A");
    EXPECT_EQ(f.tree->AddNode(TIndexChain{}, r, {}), nullptr);
    EXPECT_EQ(f.tree->AddChildNode(TIndexChain{}, r, {}), nullptr);
    EXPECT_EQ(f.tree->InsertNode(TIndexChain{}, r, {}), nullptr);
    EXPECT_EQ(f.tree->AddChildNode(static_cast<TQJTreeNode*>(nullptr), r, {}), nullptr);
    EXPECT_TRUE(f.tree->DeleteSubtree(static_cast<TQJTreeNode*>(nullptr), false));
    EXPECT_FALSE(f.tree->ExpandAll(true));
    EXPECT_EQ(f.tree->IndexOf(nullptr), -1);
    EXPECT_TRUE(Consistent(*f.tree));
}

TEST(QJTreeView, BuildsNodesAtTheirPlacesInBothTreesAndNamesThemByChains)
{
    TreeForm f;
    TQJTreeNode* root = f.Root();
    QJProperty again;
    f.tree->CreateRoot(again, {});
    EXPECT_TRUE(again.empty()) << "a second root reads nothing";
    EXPECT_EQ(f.tree->Root(), root);

    TQJTreeNode* a = f.Child(root, "A");
    TQJTreeNode* c = f.Child(root, "C");
    EXPECT_TRUE(Consistent(*f.tree));
    QJProperty rb = Rec("B", "second");
    TQJTreeNode* b = f.tree->AddNode(a, rb, Content("b"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Index, 1);
    EXPECT_EQ(c->Index, 2);
    // The caller's record gains the keys the node read, and the defaulted colour.
    EXPECT_EQ(rb, (QJProperty{{"Name", "B"}, {"Descript", "second"}, {"Key", ""}, {"ImageIndex", ""}, {"FontColor", ""}}));
    EXPECT_EQ(f.Caption(b), "B[second]");
    EXPECT_EQ(f.Caption(a), "A");
    QJProperty rd = Rec("D");
    TQJTreeNode* d = f.tree->AddNode(c, rd, {});
    EXPECT_EQ(d->Index, 3);
    QJProperty r0 = Rec("Zero");
    TQJTreeNode* zero = f.tree->InsertNode(a, r0, {});
    EXPECT_EQ(zero->Index, 0);
    EXPECT_EQ(a->Index, 1);
    EXPECT_TRUE(Consistent(*f.tree));
    QJProperty sibling = Rec("Sibling");
    EXPECT_EQ(f.tree->AddNode(root, sibling, {}), nullptr);
    EXPECT_EQ(f.tree->InsertNode(root, sibling, {}), nullptr);
    EXPECT_EQ(f.tree->AddNode(TIndexChain{}, sibling, {}), nullptr);

    // The second child of the root's third child is {2, 1}.
    TQJTreeNode* c1 = f.Child(c, "C1");
    TQJTreeNode* c2 = f.Child(c, "C2");
    EXPECT_EQ(f.tree->CreateChildIndexChain(c2), (TIndexChain{3, 1}));
    EXPECT_EQ(f.tree->CreateChildIndexChain(c2->TreeNode), (TIndexChain{3, 1}));
    EXPECT_EQ(f.tree->AllocateDataNode(TIndexChain{3, 1}), c2);
    EXPECT_EQ(f.tree->AllocateTreeNode({3, 1}), c2->TreeNode);
    EXPECT_EQ(f.tree->AllocateDataNode(c1->TreeNode), c1);
    EXPECT_EQ(f.tree->AllocateDataNode(TIndexChain{3, 5}), nullptr);
    EXPECT_EQ(f.tree->AllocateTreeNode({3, 5}), nullptr);
    EXPECT_EQ(f.tree->CreateChildIndexChain(root), TIndexChain{});
    EXPECT_EQ(c2->Level, 2);
    EXPECT_TRUE(f.tree->IsLeafNode(c2));
    EXPECT_FALSE(f.tree->IsLeafNode(c));
    EXPECT_FALSE(f.tree->IsLeafNode(c->TreeNode));
    EXPECT_FALSE(f.tree->IsLeafNode(static_cast<TQJTreeNode*>(nullptr)));
    EXPECT_EQ(f.tree->CreateDataNode({}, sibling, {}, "elsewhere"), nullptr);
    EXPECT_TRUE(Consistent(*f.tree));

    EXPECT_TRUE(f.tree->ExpandAll(false));
    TDriver drv(f.form.get());
    EXPECT_EQ(drv.Rows("tvMenu"), (Lines{"- Menu", "    Zero", "    A", "    B[second]", "  + C", "    D"}));
}

TEST(QJTreeView, ReadsImageNumbersAsDecimalOrHexadecimalText)
{
    const std::pair<std::string, int> cases[] = {{"", -1}, {"0x1A", 26}, {"0X1a", 26}, {"12", 12}};
    for (const auto& [text, image] : cases) {
        SCOPED_TRACE(text);
        TreeForm f;
        QJProperty r = Rec("A");
        r["ImageIndex"] = text;
        f.tree->CreateRoot(r, {});
        EXPECT_EQ(f.tree->Root()->ImageIndex, image);
        EXPECT_EQ(f.tree->Root()->TreeNode->ImageIndex(), image);
        EXPECT_EQ(f.tree->Root()->TreeNode->SelectedIndex(), image);
    }
}

TEST(QJTreeView, AnEmptyFontColourComesFromTheParentOrFromTheSiblingItGoesBefore)
{
    TreeForm f;
    QJProperty r = Rec("Menu", "", "255");
    f.tree->CreateRoot(r, {});
    TQJTreeNode* a = f.Child(f.tree->Root(), "A");
    EXPECT_EQ(a->Record["FontColor"], "255");
    TQJTreeNode* b = f.Child(f.tree->Root(), "B", "65280");
    QJProperty before = Rec("BeforeB");
    TQJTreeNode* inserted = f.tree->InsertNode(b, before, {});
    EXPECT_EQ(inserted->Record["FontColor"], "65280");
    EXPECT_EQ(before["FontColor"], "65280");
    QJProperty after = Rec("AfterA");
    EXPECT_EQ(f.tree->AddNode(a, after, {})->Record["FontColor"], "255");
}

TEST(QJTreeView, DeletesASubtreeOrWhatIsBelowANodeAndRenumbersTheRest)
{
    MenuTree t;
    EXPECT_TRUE(t.tree->DeleteSubtree(t.guarantee, true));
    EXPECT_EQ(t.guarantee->ChildCount, 0);
    EXPECT_FALSE(t.guarantee->TreeNode->HasChildren());
    EXPECT_EQ(t.tree->IndexOf(t.guarantee), 1);
    EXPECT_TRUE(Consistent(*t.tree));

    EXPECT_TRUE(t.tree->DeleteSubtree(TIndexChain{1}, false));
    EXPECT_EQ(t.Names(), (Lines{"Menu", "  Guarantee", "  Help"}));
    EXPECT_EQ(t.help->Index, 1);
    EXPECT_TRUE(Consistent(*t.tree));

    // DeleteChildNode keeps both trees alike on its own too.
    EXPECT_EQ(t.tree->DeleteChildNode(t.help, 0), t.root);
    EXPECT_EQ(t.Names(), (Lines{"Menu", "  Guarantee"}));
    EXPECT_TRUE(Consistent(*t.tree));

    EXPECT_TRUE(t.tree->DeleteSubtree(t.root, false));
    EXPECT_EQ(t.tree->Root(), nullptr);
    EXPECT_EQ(t.tree->NodeCount(), 0);
    EXPECT_EQ(t.tree->Items()->Count(), 0);
    TQJTreeNode* again = t.Root("Again");
    EXPECT_EQ(t.tree->Root(), again);
    t.Child(again, "X");
    t.tree->Clear();
    EXPECT_EQ(t.tree->Root(), nullptr);
    EXPECT_TRUE(Consistent(*t.tree));
}

TEST(QJTreeView, CopiesSubtreesInOrderAndRefusesACopyIntoTheSourceItself)
{
    MenuTree t;
    // The node is replaced by a copy of the source, last among its former siblings.
    TQJTreeNode* copy = t.tree->CopySubtree(t.change, t.credit);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(t.Names(), (Lines{"Menu", "  Guarantee", "    Issue", "    Query", "    Credit", "      Arrival", "  Credit",
                                "    Arrival", "  Help"}));
    EXPECT_TRUE(Consistent(*t.tree));
    EXPECT_EQ(t.tree->CopySubtree(t.root, t.credit), nullptr);

    // A node as its own source moves to the end of its siblings.
    EXPECT_NE(t.tree->CopySubtree(t.guarantee, t.guarantee), nullptr);
    EXPECT_EQ(t.Names(), (Lines{"Menu", "  Credit", "    Arrival", "  Help", "  Guarantee", "    Issue", "    Query",
                                "    Credit", "      Arrival"}));
    EXPECT_TRUE(Consistent(*t.tree));

    TQJTreeNode* guarantee = t.root->Children[2];
    TQJTreeNode* issue = guarantee->Children[0];
    const Lines before = t.Names();
    EXPECT_EQ(t.tree->AddChildSubtree(guarantee, guarantee, true), nullptr);
    EXPECT_EQ(t.tree->AddChildSubtree(issue, guarantee, true), nullptr);
    EXPECT_EQ(t.tree->InsertSubtree(issue, guarantee, true), nullptr);
    EXPECT_EQ(t.tree->CopySubtree(issue, t.root), nullptr);
    EXPECT_EQ(t.Names(), before);

    EXPECT_EQ(t.tree->InsertSubtree(t.help, t.credit, false), t.help);
    EXPECT_EQ(t.tree->AddChildSubtree(t.help, t.credit, false), t.help);
    EXPECT_EQ(t.Names(), (Lines{"Menu", "  Credit", "    Arrival", "  Credit", "    Arrival", "  Help", "    Credit",
                                "      Arrival", "  Guarantee", "    Issue", "    Query", "    Credit", "      Arrival"}));
    EXPECT_TRUE(Consistent(*t.tree));
}

TEST(QJTreeView, ShowsImagesOnlyFromItsListAndOpensAndNamesNodes)
{
    MenuTree t;
    t.tree->SetImage(t.issue, 3);
    EXPECT_EQ(t.issue->ImageIndex, -1) << "no image list";
    auto* images = new TImageList(t.form.get());
    const std::vector<uint8_t> icon = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 4, 0, 0, 0, 22, 0, 0, 0, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) {
        TMemoryStream s;
        s.WriteBuffer(icon.data(), static_cast<int64_t>(icon.size()));
        s.SetPosition(0);
        TIcon picture;
        picture.LoadFromStream(s);
        images->AddIcon(&picture);
    }
    t.tree->SetImages(images);
    t.tree->SetImage(t.issue, 4);
    EXPECT_EQ(t.issue->Record["ImageIndex"], "4");
    EXPECT_EQ(t.issue->TreeNode->SelectedIndex(), 4);
    t.tree->SetImage(t.issue, 7);
    EXPECT_EQ(t.issue->ImageIndex, -1);
    EXPECT_EQ(t.issue->Record["ImageIndex"], "-1");
    EXPECT_EQ(t.issue->TreeNode->ImageIndex(), -1);

    EXPECT_TRUE(t.tree->ExpandAll(false));
    EXPECT_TRUE(t.root->TreeNode->Expanded());
    EXPECT_FALSE(t.guarantee->TreeNode->Expanded());
    EXPECT_TRUE(t.tree->ExpandAll(true));
    EXPECT_TRUE(t.credit->TreeNode->Expanded());
    EXPECT_TRUE(t.tree->CollapseNode(t.credit, false));
    EXPECT_FALSE(t.credit->TreeNode->Expanded());
    t.tree->SetSelected(t.arrival);
    EXPECT_EQ(t.tree->Selected(), t.arrival->TreeNode);

    t.issue->Record["Descript"] = "new";
    EXPECT_TRUE(t.tree->ResetNodeName(t.issue));
    EXPECT_EQ(t.Caption(t.issue), "Issue[new]");
    EXPECT_EQ(t.issue->Description, "");
    EXPECT_FALSE(t.tree->ResetNodeName(nullptr));
}

TEST(QJTreeView, SearchesCountColourAndOpenWhereTheyFind)
{
    MenuTree t;
    const QJString red = "255";
    // Byte for byte: containment and equality are case-sensitive.
    EXPECT_EQ(t.tree->FindInChildren("Name", "an", t.guarantee, false, red, false), 1);  // Change
    EXPECT_EQ(t.change->Record["FontColor"], red);
    EXPECT_EQ(t.issue->Record["FontColor"], "");
    EXPECT_TRUE(t.guarantee->TreeNode->Expanded());
    EXPECT_EQ(t.tree->FindInChildren("Name", "change", t.guarantee, true, red, true), 0);
    EXPECT_EQ(t.tree->FindInChildren("Name", "Help", t.credit, false, red, true), 0);
    EXPECT_FALSE(t.credit->TreeNode->Expanded());
    EXPECT_EQ(t.tree->FindInChildren("Name", "x", nullptr, true, red, true), -1);

    // An empty text is in every value: every node counts and is coloured.
    EXPECT_EQ(t.tree->FindInSubTree("Name", "", t.root, true, "7", false), 8);
    EXPECT_EQ(t.arrival->Record["FontColor"], "7");
    // A key some records lack is added, empty, to every record tested.
    EXPECT_EQ(t.tree->FindInSubTree("MENUNAME", "", t.root, false, "9", true), 7);
    EXPECT_TRUE(t.help->Record.IsKeyExist("MENUNAME"));
    EXPECT_EQ(t.tree->FindInSubTree("Name", "x", nullptr, true, red, true), -1);
}

TEST(QJTreeView, ASubtreeSearchOpensANodeOnlyWhenAMatchIsCountedBeforeItsNextChild)
{
    struct Case {
        const char* match;
        bool rootOpened, guaranteeOpened, creditOpened;
    };
    // Credit is the root's last child but one: Help follows it.
    const Case cases[] = {{"Arrival", true, false, true}, {"Issue", true, true, false}, {"Help", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.match);
        MenuTree t;
        EXPECT_EQ(t.tree->FindInSubTree("Name", c.match, t.root, true, "255", true), 1);
        EXPECT_EQ(t.root->TreeNode->Expanded(), c.rootOpened);
        EXPECT_EQ(t.guarantee->TreeNode->Expanded(), c.guaranteeOpened);
        EXPECT_EQ(t.credit->TreeNode->Expanded(), c.creditOpened);
    }
    // A match below the last child alone leaves the node above as it was.
    MenuTree t;
    TQJTreeNode* manual = t.Child(t.help, "Manual");
    EXPECT_EQ(t.tree->FindInSubTree("Name", "Manual", t.root, false, "255", true), 1);
    EXPECT_TRUE(t.help->TreeNode->Expanded());
    EXPECT_FALSE(t.root->TreeNode->Expanded());
    EXPECT_EQ(t.tree->FindInSubTree("Name", "Manual", manual, true, "255", true), 1);
}

TEST(QJTreeView, FirstMatchesComeDepthFirstAndFindNextStepsThroughTheRest)
{
    MenuTree t;
    EXPECT_EQ(t.tree->FindFirstInSubTree("Name", "e", t.root, false, "255", false), t.guarantee);
    // The first child's child comes before the second child.
    EXPECT_EQ(t.tree->FindFirstInSubTree("Name", "C", t.root, false, "255", false), t.change);
    EXPECT_EQ(t.credit->Record["FontColor"], "") << "only the node returned is coloured";
    EXPECT_EQ(t.tree->FindFirstInSubTree("Name", "i", t.root, false, "255", false), t.credit);
    EXPECT_EQ(t.tree->FindFirstInChildren("Name", "e", t.credit, false, "255", false), nullptr);
    EXPECT_EQ(t.tree->FindFirstInChildren("Name", "Menu", t.root, true, "255", true), t.root);
    EXPECT_FALSE(t.root->TreeNode->Expanded()) << "first-match searches open nothing";

    Lines found;
    for (TQJTreeNode* n = t.root; (n = t.tree->FindNext("Name", "e", n, "255", false));)
        found.push_back(n->Name);
    EXPECT_EQ(found, (Lines{"Guarantee", "Issue", "Change", "Query", "Credit", "Help"}));
    EXPECT_EQ(t.tree->FindNext("Name", "Menu", t.help, "255", true), nullptr) << "the walk does not start again";
    EXPECT_EQ(t.tree->FindNext("Name", "Arrival", t.credit, "255", true), t.arrival);
    EXPECT_EQ(t.tree->FindNext("Name", "Credit", t.credit->TreeNode, "255", true), t.credit);
    EXPECT_EQ(t.tree->FindNext("Name", "Credit", static_cast<TTreeNode*>(nullptr), "255", true), nullptr);
}

TEST(QJTreeView, AClickOnABoxGivesItsStateToEveryNodeBelowAndToNoneAbove)
{
    MenuTree t(true);
    t.tree->ExpandAll(true);
    TDriver d(t.form.get());
    EXPECT_EQ(d.Rows("tvMenu")[1], "  - [ ] Guarantee");
    auto clickBox = [&](int row) {
        TPoint at = *t.tree->CheckBoxPoint(row);
        d.MoveMouse("tvMenu", at).ClickAt("tvMenu", at);
    };
    clickBox(1);
    QJStringVector checked;
    t.tree->getCheckedValue("Name", checked);
    EXPECT_EQ(checked, (QJStringVector{"Guarantee", "Issue", "Change", "Query"}));
    EXPECT_FALSE(t.tree->isChecked(t.root));
    clickBox(3);  // Change
    t.tree->getCheckedValue("Name", checked);
    EXPECT_EQ(checked, (QJStringVector{"Guarantee", "Issue", "Query"}));
    // A click on a caption turns no box.
    TPoint caption = *t.tree->ItemPoint(5);
    d.MoveMouse("tvMenu", caption).ClickAt("tvMenu", caption);
    t.tree->getCheckedValue("Name", checked);
    EXPECT_EQ(checked.size(), 3u);

    // A handler the form sets in place of the control's own stops the cascade.
    t.tree->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {};
    clickBox(5);  // Credit
    t.tree->getCheckedValue("Name", checked);
    EXPECT_EQ(checked, (QJStringVector{"Guarantee", "Issue", "Query", "Credit"}));
}

TEST(QJTreeView, ChecksNodesByContentValueAndCollectsTheirRecords)
{
    MenuTree t(true);
    t.tree->SetNodesChecked("MENUNAME", {"Issue", "Help"}, true);
    QJStringVector names;
    t.tree->getCheckedValue("Name", names);
    EXPECT_EQ(names, (QJStringVector{"Issue", "Help"}));
    QJPropertyVector contents;
    t.tree->GetCheckedNodesContent(contents, false);
    EXPECT_EQ(contents.size(), 6u);
    t.tree->SetNodesChecked("MENUNAME", {"Issue", "Help"}, false);
    t.tree->GetCheckedNodesContent(contents, true);
    ASSERT_EQ(contents.size(), 6u);
    EXPECT_EQ(contents[0], Content("Menu"));
    t.tree->SetNodesChecked("MENUNAME", {}, true);
    t.tree->GetCheckedNodesContent(contents, true);
    EXPECT_EQ(contents.size(), 6u);
    EXPECT_TRUE(t.tree->isChecked(t.root));
    EXPECT_FALSE(t.tree->isChecked(t.issue));

    // Values of a key the records lack: one empty text per checked node, and the key added.
    t.tree->getCheckedValue("USED", names);
    EXPECT_EQ(names, QJStringVector(6, ""));
    EXPECT_TRUE(t.root->Record.IsKeyExist("USED"));

    t.tree->GetNodesContent(contents);
    ASSERT_EQ(contents.size(), 8u);
    EXPECT_EQ(contents[1], Content("Guarantee"));
    EXPECT_EQ(contents[5], Content("Credit"));
}

TEST(QJTreeView, WithoutCheckBoxesEveryNodeCountsAsCheckedAndNothingIsSet)
{
    // The flag set after the root was made brings no boxes either.
    for (bool late : {false, true}) {
        SCOPED_TRACE(late);
        MenuTree t;
        t.tree->SetCheckBox(late);
        t.tree->ExpandAll(false);
        TDriver d(t.form.get());
        EXPECT_EQ(d.Rows("tvMenu")[1], "  + Guarantee");
        EXPECT_TRUE(t.tree->GetNodeChecked(t.issue->TreeNode));
        QJStringVector names;
        t.tree->getCheckedValue("Name", names);
        EXPECT_EQ(names.size(), 8u);
        EXPECT_EQ(t.tree->isChecked(t.issue), late);
        QJPropertyVector contents;
        t.tree->GetCheckedNodesContent(contents, true);
        EXPECT_EQ(contents.size(), late ? 8u : 0u);
        t.tree->SetNodesChecked("MENUNAME", {"Issue"}, false);
        EXPECT_EQ(t.tree->GetNodeChecked(t.issue->TreeNode), !late);
    }
}

TEST(QJTreeView, ANullVisibleNodeIsAnErrorOfItsOwnText)
{
    MenuTree t(true);
    auto text = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const TException& e) {
            return e.Text();
        }
        return std::string("nothing raised");
    };
    EXPECT_EQ(text([&] { t.tree->GetNodeChecked(nullptr); }), "Illegal Arguments: NULL pointer!");
    EXPECT_EQ(text([&] { t.tree->SetNodeChecked(nullptr, true); }), "Illegal Argument: NULL pointer!");
    EXPECT_EQ(text([&] { t.tree->SetChildChecked(nullptr, true); }), "Illegal Argument: NULL pointer!");
}

TEST(QJTreeView, DrawsEachNodeInItsFontColourAndTheSelectedOneInTheSelectionColours)
{
    MenuTree t;
    t.tree->ExpandAll(false);
    t.guarantee->Record["FontColor"] = "255";
    t.credit->Record["FontColor"] = "abc";
    t.help->Record["FontColor"] = "255";
    t.tree->SetSubtreeColor(t.arrival, "65280");
    TDriver d(t.form.get());
    d.ClickRow("tvMenu", 3);
    t.tree->Invalidate();
    d.Wait(0);
    Lines drawn;
    for (const TCanvasOp& op : t.tree->Canvas()->Recording())
        if (op.kind == TCanvasOp::Text)
            drawn.push_back(op.text.Std() + " " + std::to_string(op.color));
    EXPECT_EQ(drawn, (Lines{"Menu " + std::to_string(clWindowText), "Guarantee 255", "Credit 0",
                            "Help " + std::to_string(clHighlightText)}));
    t.tree->SetSubtreeColor(t.credit, "16711680");
    EXPECT_EQ(t.arrival->Record["FontColor"], "16711680");
}

TEST(QJTreeView, AnEditedCaptionBecomesTheNameWithoutTheDescriptionShownBehindIt)
{
    TreeForm f;
    f.tree->SetReadOnly(false);
    QJProperty r = Rec("Menu", "main");
    f.tree->CreateRoot(r, {});
    TQJTreeNode* root = f.tree->Root();
    TDriver d(f.form.get());
    // Accepted unchanged, the caption's bracketed description stays out of the name.
    d.ClickRow("tvMenu", 0).Press(VK_F2).Press(VK_RETURN);
    EXPECT_EQ(root->Name, "Menu");
    EXPECT_EQ(root->Record["Name"], "Menu");
    EXPECT_TRUE(f.tree->ResetNodeName(root));
    EXPECT_EQ(f.Caption(root), "Menu[main]");
    d.Press(VK_F2).Type("Start").Press(VK_RETURN);
    EXPECT_EQ(root->Record["Name"], "Start");
    EXPECT_EQ(root->Record["Descript"], "main");
    EXPECT_EQ(f.Caption(root), "Start");
}

namespace {

class TTreeTestForm : public TForm {
public:
    explicit TTreeTestForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TTreeTestForm>("TTreeTestForm", TForm::Info());
        return *info;
    }
};
const zq::RegisterClass<TTreeTestForm> registered;

}  // namespace

TEST(QJTreeView, AFormResourceSetsWhatItPublishes)
{
    zq::TFormResource resource("qjtree.form",
                               "form TTreeTestForm\n"
                               "tvMenu: TQJTreeView\n"
                               "  CheckBox = True\n"
                               "  ReadOnly = False\n"
                               "  Indent = 15\n");
    EXPECT_EQ(zq::VerifyResource(resource), std::vector<std::string>{});
    std::unique_ptr<TTreeTestForm, FreeForm> form(Create<TTreeTestForm>(nullptr));
    auto* tree = static_cast<TQJTreeView*>(form->FindComponent("tvMenu"));
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->CheckBox());
    EXPECT_FALSE(tree->ReadOnly());
    EXPECT_EQ(tree->Indent(), 15);
    EXPECT_TRUE(IsPublishedProp(tree, "OnMouseDown"));
    EXPECT_FALSE(IsPublishedProp(tree, "OnMouseMove"));
    EXPECT_FALSE(IsPublishedProp(tree, "ShowLines"));
}
