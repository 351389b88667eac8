/*
 * Tests the tree view from three sides: its node objects, the keys and clicks of an operator, and
 * the item messages of the Windows control. Most tests start from TreeForm, which builds the same
 * five nodes and can log the tree's events. Nodes begin collapsed, so tests that address rows by
 * number first expand the tree or click only the rows in view. Row numbers count shown rows from
 * 0.
 */
#include <gtest/gtest.h>

#include "platform/rtl/typinfo.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/ttreeview.h"
#include "platform/win/commctrl.h"
#include "smallform.h"
#include "support/tdriver.h"
#include "testclasses.h"

using zq::test::TDriver;

namespace {

// Menu
//   Guarantee
//     Issue
//     Change
//   Credit
struct TreeForm {
    // The members are initialised in the order declared, and later nodes need earlier ones. Credit
    // is made before Issue yet comes last depth first, because order follows the tree and not the
    // time of adding.
    FormPtr form = MakeForm("FormTree");
    TTreeView* tree = Add<TTreeView>(form.get(), "TreeMenu", 10, 10, 200, 200);
    TEdit* edit = Add<TEdit>(form.get(), "EditOther", 10, 250);
    TTreeNode* root = tree->Items()->Add(nullptr, "Menu");
    TTreeNode* guarantee = tree->Items()->AddChild(root, "Guarantee");
    TTreeNode* credit = tree->Items()->AddChild(root, "Credit");
    TTreeNode* issue = tree->Items()->AddChild(guarantee, "Issue");
    // Add makes a sibling of the node given, so Change lands under Guarantee beside Issue.
    TTreeNode* change = tree->Items()->Add(issue, "Change");
    Lines log;

    // Called only by a test that wants the log. Handlers capture this object, so it must stay
    // where it is.
    void LogEvents()
    {
        tree->OnChanging = [this](TObject*, TTreeNode* node, bool&) { log.push_back("OnChanging(" + Name(node) + ")"); };
        tree->OnChange = [this](TObject*, TTreeNode* node) { log.push_back("OnChange(" + Name(node) + ")"); };
        tree->OnExpanded = [this](TObject*, TTreeNode* node) { log.push_back("OnExpanded(" + Name(node) + ")"); };
        tree->OnCollapsed = [this](TObject*, TTreeNode* node) { log.push_back("OnCollapsed(" + Name(node) + ")"); };
        tree->OnClick = [this](TObject*) { log.push_back("OnClick"); };
    }
    static std::string Name(const TTreeNode* node) { return node ? node->Text().Std() : "none"; }
    // The state image number is kept in bits 12 to 15 of the item state, so 0x2000 shifted right
    // by 12 gives 2. With check boxes, 1 is unchecked and 2 is checked; 0 means no state image.
    // The mask asks for these bits alone.
    UINT State(TTreeNode* node)
    {
        TVITEM item;
        item.mask = TVIF_HANDLE | TVIF_STATE;
        item.hItem = node->ItemId();
        item.stateMask = TVIS_STATEIMAGEMASK;
        EXPECT_EQ(SendMessageA(tree->Handle(), TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)), 1);
        return item.state >> 12;
    }
};

}  // namespace

TEST(TreeView, KeepsItsNodesInOrderDepthFirstAndShowsTheExpandedOnes)
{
    TreeForm f;
    // Insert places the new node before Issue, which makes it the first child of Guarantee.
    TTreeNode* first = f.tree->Items()->Insert(f.issue, "Query");
    EXPECT_EQ(f.tree->Items()->Count(), 6);
    Lines order;
    for (int i = 0; i < f.tree->Items()->Count(); ++i)
        order.push_back(f.tree->Items()->GetNodeFromIndex(i)->Text().Std());
    EXPECT_EQ(order, (Lines{"Menu", "Guarantee", "Query", "Issue", "Change", "Credit"}));
    // Six nodes have the indexes 0 to 5, so 6 is the first one past the end and gives null.
    EXPECT_EQ(f.tree->Items()->GetNodeFromIndex(6), nullptr);
    EXPECT_EQ(first->Index(), 0);
    EXPECT_EQ(f.change->Level(), 2);
    EXPECT_EQ(f.guarantee->getFirstChild(), first);
    EXPECT_EQ(f.issue->getNextSibling(), f.change);
    EXPECT_EQ(f.change->getNextSibling(), nullptr);
    EXPECT_EQ(f.credit->Parent(), f.root);

    TDriver d(f.form.get());
    EXPECT_EQ(d.Rows("TreeMenu"), (Lines{"+ Menu"}));
    f.root->Expand(false);
    f.guarantee->Expand(false);
    EXPECT_EQ(d.Rows("TreeMenu"), (Lines{"- Menu", "  - Guarantee", "      Query", "      Issue", "      Change", "    Credit"}));
    // Passing true collapses the nodes below as well, so FullExpand has both Menu and Guarantee to
    // open again.
    f.root->Collapse(true);
    f.tree->FullExpand();
    EXPECT_EQ(d.Rows("TreeMenu").size(), 6u);
    first->Delete();
    EXPECT_EQ(f.tree->Items()->Count(), 5);
}

TEST(TreeView, GetNextWalksEveryNodeDepthFirstWhetherShownOrNot)
{
    TreeForm f;
    // Added beside the root, Help is a second top-level node, so the walk must leave Menu's
    // subtree to reach it. Nothing has been expanded at this point.
    TTreeNode* help = f.tree->Items()->Add(f.root, "Help");
    Lines walk;
    for (TTreeNode* node = f.root; node; node = node->GetNext())
        walk.push_back(node->Text().Std());
    EXPECT_EQ(walk, (Lines{"Menu", "Guarantee", "Issue", "Change", "Credit", "Help"}));
    // From a last child the walk climbs to the nearest ancestor with a next sibling.
    EXPECT_EQ(f.change->GetNext(), f.credit);
    EXPECT_EQ(help->GetNext(), nullptr);
}

TEST(TreeView, TheOperatorSelectsExpandsAndMovesThroughTheNodes)
{
    TreeForm f;
    f.LogEvents();
    TDriver d(f.form.get());
    // The first click of the pair selects Menu and the double click then expands it. Three rows
    // show because Guarantee itself is still closed.
    d.DoubleClickRow("TreeMenu", 0);
    EXPECT_EQ(f.log, (Lines{"OnChanging(Menu)", "OnChange(Menu)", "OnClick", "OnExpanded(Menu)"}));
    EXPECT_EQ(d.Rows("TreeMenu").size(), 3u);
    f.log.clear();
    // Down goes to Guarantee, the first Right opens it, and the second Right, finding it open,
    // moves to its first child.
    d.Press(VK_DOWN).Press(VK_RIGHT).Press(VK_RIGHT);
    EXPECT_EQ(f.log, (Lines{"OnChanging(Guarantee)", "OnChange(Guarantee)", "OnExpanded(Guarantee)", "OnChanging(Issue)",
                            "OnChange(Issue)"}));
    f.log.clear();
    // Collapsing a parent of the selected node selects the parent.
    d.Press(VK_LEFT).Press(VK_LEFT);
    EXPECT_EQ(f.log, (Lines{"OnChanging(Guarantee)", "OnChange(Guarantee)", "OnCollapsed(Guarantee)"}));
    EXPECT_EQ(f.tree->Selected(), f.guarantee);
    EXPECT_TRUE(d.Shows("TreeMenu", ""));
    // The text sought is the mark of the selected row, then the row itself: two spaces of indent
    // for level 1 and a plus for a closed node.
    EXPECT_NE(d.Rendering().find("> " "  + Guarantee"), std::string::npos) << d.Rendering();
}

TEST(TreeView, AChangeTheHandlerRefusesKeepsTheSelection)
{
    TreeForm f;
    f.tree->FullExpand();
    f.tree->SetSelected(f.issue);
    // Installed after the selection above, which would otherwise be refused too.
    f.tree->OnChanging = [](TObject*, TTreeNode*, bool& allow) { allow = false; };
    int changes = 0;
    f.tree->OnChange = [&](TObject*, TTreeNode*) { ++changes; };
    TDriver d(f.form.get());
    // With all nodes shown, row 4 is Credit.
    d.ClickRow("TreeMenu", 4);
    EXPECT_EQ(f.tree->Selected(), f.issue);
    EXPECT_EQ(changes, 0);
}

TEST(TreeView, DeletingTheSelectedNodeSelectsANeighbour)
{
    TreeForm f;
    f.tree->FullExpand();
    f.tree->SetSelected(f.issue);
    TTreeNode* reported = nullptr;
    f.tree->OnChange = [&](TObject*, TTreeNode* node) { reported = node; };
    // The selection falls to the next sibling first. When Change goes too, no sibling is left and
    // the parent takes over; deleting Guarantee passes it on to the root, and clearing the tree
    // leaves none.
    f.issue->Delete();
    EXPECT_EQ(f.tree->Selected(), f.change);
    EXPECT_EQ(reported, f.change);
    f.change->Delete();
    EXPECT_EQ(f.tree->Selected(), f.guarantee);
    f.root->DeleteChildren();
    EXPECT_EQ(f.tree->Selected(), f.root);
    f.tree->Items()->Clear();
    EXPECT_EQ(f.tree->Selected(), nullptr);
    EXPECT_EQ(f.tree->Items()->Count(), 0);
}

TEST(TreeView, CheckBoxesAreStateImagesReadAndWrittenByItemMessages)
{
    TreeForm f;
    f.tree->FullExpand();
    EXPECT_EQ(f.State(f.issue), 0u);
    // Turning the style on moves existing nodes from no image to image 1, unchecked.
    f.tree->SetWindowStyle(f.tree->WindowStyle() | TVS_CHECKBOXES);
    EXPECT_EQ(f.State(f.issue), 1u);

    TVITEM item;
    item.mask = TVIF_HANDLE | TVIF_STATE;
    item.hItem = f.guarantee->ItemId();
    item.stateMask = TVIS_STATEIMAGEMASK;
    // Writes image 2, checked, in the same bits that State reads.
    item.state = 2u << 12;
    EXPECT_EQ(SendMessageA(f.tree->Handle(), TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)), 1);
    EXPECT_EQ(f.State(f.guarantee), 2u);
    EXPECT_EQ(f.State(f.issue), 1u);
    // A handle that names no node of the tree is refused.
    item.hItem = 9999;
    EXPECT_EQ(SendMessageA(f.tree->Handle(), TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)), 0);

    TDriver d(f.form.get());
    EXPECT_EQ(d.Rows("TreeMenu")[1], "  - [x] Guarantee");
    // Row 2 is Issue. A click on the box toggles it without selecting the node, which is why
    // Selected() is still null.
    d.ClickAt("TreeMenu", *f.tree->CheckBoxPoint(2));
    EXPECT_EQ(f.State(f.issue), 2u);
    EXPECT_EQ(f.tree->Selected(), nullptr);
    // Space acts on the selected node, so the row is clicked first; the two presses take Change
    // from 1 to 2 and back.
    d.ClickRow("TreeMenu", 3).Press(VK_SPACE);
    EXPECT_EQ(f.State(f.change), 2u);
    d.Press(VK_SPACE);
    EXPECT_EQ(f.State(f.change), 1u);
}

TEST(TreeView, EachNodeIsDrawnInTheFontColourItsDrawEventSets)
{
    TreeForm f;
    f.tree->FullExpand();
    // Only unselected nodes of level 2 turn red. Credit is drawn after Change and is expected
    // without the mark, so one node's colour must not carry over to the next.
    f.tree->OnCustomDrawItem = [](TCustomTreeView* sender, TTreeNode* node, TCustomDrawState state, bool&) {
        if (!state.Contains(cdsSelected) && node->Level() == 2)
            sender->Canvas()->Font()->SetColor(clRed);
    };
    TDriver d(f.form.get());
    d.ClickRow("TreeMenu", 2);
    // Asks for a repaint and lets the driver process it before the recording is read.
    f.tree->Invalidate();
    d.Wait(0);
    Lines drawn;
    for (const TCanvasOp& op : f.tree->Canvas()->Recording())
        if (op.kind == TCanvasOp::Text)
            drawn.push_back(op.text.Std() + (op.color == clRed ? " red" : op.color == clHighlightText ? " selected" : ""));
    EXPECT_EQ(drawn, (Lines{"Menu", "Guarantee", "Issue selected", "Change red", "Credit"}));
}

TEST(TreeView, ACaptionEditedInPlaceGoesThroughTheEditedEvent)
{
    TreeForm f;
    f.tree->SetReadOnly(false);
    std::string edited;
    f.tree->OnEdited = [&](TObject*, TTreeNode*, AnsiString& text) { edited = text.Std(); };
    TDriver d(f.form.get());
    // Typing replaces the whole caption "Menu", and Backspace then takes the last letter off
    // "Start". Return commits the text; Escape, below, drops it.
    d.ClickRow("TreeMenu", 0).Press(VK_F2).Type("Start").Press(VK_BACK).Press(VK_RETURN);
    EXPECT_EQ(edited, "Star");
    EXPECT_EQ(f.root->Text(), "Star");
    d.Press(VK_F2).Type("X").Press(VK_ESCAPE);
    EXPECT_EQ(f.root->Text(), "Star");
    EXPECT_FALSE(f.tree->IsEditing());
    // In a read-only tree F2 opens no editor, so the typed letter must not reach the caption.
    f.tree->SetReadOnly(true);
    d.Press(VK_F2).Type("Y");
    EXPECT_FALSE(f.tree->IsEditing());
    EXPECT_EQ(f.root->Text(), "Star");
}

TEST(TreeView, AFormResourceGivesItsSettings)
{
    // The resource has to be in scope before the form is created, since the form takes its
    // components from it.
    zq::TFormResource resource("tree.form",
                               "form TTestScratchForm\n"
                               "T: TTreeView in PanelTop\n"
                               "  ReadOnly = True\n"
                               "  AutoExpand = False\n"
                               "  ShowButtons = True\n"
                               "  RightClickSelect = True\n"
                               "  HideSelection = False\n"
                               "  Indent = 15\n");
    EXPECT_EQ(zq::VerifyResource(resource), std::vector<std::string>{});
    // Made without an owner, so the unique_ptr alone frees the form.
    std::unique_ptr<TTestScratchForm> form(Create<TTestScratchForm>(nullptr));
    auto* tree = static_cast<TTreeView*>(form->FindComponent("T"));
    EXPECT_TRUE(tree->ReadOnly());
    EXPECT_TRUE(tree->RightClickSelect());
    EXPECT_FALSE(tree->HideSelection());
    EXPECT_EQ(tree->Indent(), 15);
    EXPECT_TRUE(IsPublishedProp(tree, "Images"));
}

TEST(TreeView, CaptionsMoveRightOfTheImagesAndTheTreeForgetsThemWhenFreed)
{
    TreeForm f;
    int before = f.tree->ItemPoint(0)->X;
    // The form owns the list, but deleting it by hand is allowed: a component leaves its owner
    // when destroyed, so it is not freed twice.
    auto* images = new TImageList(f.form.get());
    f.tree->SetImages(images);
    // The caption shifts right by one image width, and back again once the list is gone.
    EXPECT_EQ(f.tree->ItemPoint(0)->X, before + images->Width());
    delete images;
    EXPECT_EQ(f.tree->Images(), nullptr);
    EXPECT_EQ(f.tree->ItemPoint(0)->X, before);
}
