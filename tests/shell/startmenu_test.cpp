/*
 * Tests how the start menu turns a table of entries into menu items, reveals them by rights and
 * takes in items of other menus. The calls follow one path: SetMenuIni hands over the table,
 * LoadMenuA builds the items hidden, and ShowMenu reveals those the current user was granted. Most
 * expectations compare a textual shape of the item tree. Items built from the table carry tag 1
 * and copies from other menus tag 0, which keeps the copies out of rebuilds and rights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <source_location>

#include "controls/shell/tqjstartmenu.h"
#include "core/texception.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/tmainmenu.h"
#include "shellfixture.h"
#include "support/languagedata.h"

using namespace zq::test;

namespace {

struct FreeComponent {
    void operator()(TComponent* c) const { delete c; }
};
using MenuPtr = std::unique_ptr<TQJStartMenu, FreeComponent>;

// Stops after LoadMenuA, so entries other than separators are still hidden until the caller runs
// ShowMenu.
MenuPtr Built(const QJIniPlus& table)
{
    MenuPtr menu(Create<TQJStartMenu>(nullptr));
    menu->SetMenuIni(table);
    menu->LoadMenuA();
    return menu;
}

struct TreeCase {
    const char* what;
    QJIniPlus table;
    Lines shape;
    std::source_location where;
};

// The default argument is evaluated where Tree is called, so a failing case reports its own row in
// the list and not the loop that runs it.
TreeCase Tree(const char* what, QJIniPlus table, Lines shape, std::source_location where = std::source_location::current())
{
    return {what, std::move(table), std::move(shape), where};
}

// The root is the entry that names itself as parent. It gets no item; its children form the top
// level.
const QJProperty kRoot = MenuEntry("MENU", "MENU");

}  // namespace

TEST(StartMenuTree, ItemsFollowTheTreeOfTheTableBelowTheMenuNode)
{
    // A shape line is the item's name, or a separator's dash, indented by two blanks per level;
    // A01 becomes item A011. In the second case B0102 comes before its parent B01 and has to wait,
    // so B0101 is attached first and B01021 ends up behind B01011.
    const TreeCase cases[] = {
        Tree("children below their parents, in table order",
             MenuTable({kRoot, MenuEntry("A01", "MENU"), MenuEntry("A0101", "A01"), MenuEntry("A02", "MENU")}),
             {"A011 (hidden)", "  A01011 (hidden)", "A021 (hidden)"}),
        Tree("a record before its parent comes behind the siblings attached earlier",
             MenuTable({kRoot, MenuEntry("B0102", "B01"), MenuEntry("B01", "MENU"), MenuEntry("B0101", "B01"),
                        MenuEntry("B02", "MENU")}),
             {"B011 (hidden)", "  B01011 (hidden)", "  B01021 (hidden)", "B021 (hidden)"}),
        Tree("a missing parent leaves its record out",
             MenuTable({kRoot, MenuEntry("A01", "MENU"), MenuEntry("X01", "NOWHERE")}), {"A011 (hidden)"}),
        Tree("an empty parent code leaves the whole menu empty",
             MenuTable({kRoot, MenuEntry("A01", "MENU"), MenuEntry("A02", "")}), {}),
        Tree("no root", MenuTable({MenuEntry("A01", "MENU")}), {}),
        Tree("two roots", MenuTable({kRoot, MenuEntry("TOP", "TOP"), MenuEntry("A01", "MENU")}), {}),
        Tree("no menu section", QJIniPlus(), {}),
        Tree("a separator stays visible",
             MenuTable({kRoot, MenuEntry("A01", "MENU"), MenuEntry("S01", "MENU", "-"), MenuEntry("A02", "MENU")}),
             {"A011 (hidden)", "-", "A021 (hidden)"}),
    };
    for (const TreeCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), c.what);
        MenuPtr menu = Built(c.table);
        EXPECT_EQ(Shape(menu->Items()), c.shape);
    }
}

TEST(StartMenuTree, ATreeWithoutTheMenuNodeFailsWithTheTreesError)
{
    // The first table loads properly, so that there are items to lose when the second one fails.
    MenuPtr menu(Create<TQJStartMenu>(nullptr));
    menu->SetMenuIni(MenuTable({kRoot, MenuEntry("A01", "MENU")}));
    menu->LoadMenuA();
    // This table has exactly one root, but it is called TOP, so the search for MENU raises instead
    // of giving an empty menu.
    menu->SetMenuIni(MenuTable({MenuEntry("TOP", "TOP"), MenuEntry("A01", "TOP")}));
    try {
        menu->LoadMenuA();
        ADD_FAILURE() << "no error";
    } catch (const TException& e) {
        EXPECT_EQ(e.Text(), "Tree does not have this node.");
    }
    EXPECT_EQ(Shape(menu->Items()), Lines{}) << "the earlier items are gone";
}

TEST(StartMenuTree, EachEntryIsAnItemNamedByItsCodeWithTagImageAndClick)
{
    ShellHost shell;
    MenuPtr menu(Create<TQJStartMenu>(nullptr));
    // Two pictures in each list already: the first entry's image is the third.
    menu->SetSmallImages(Images(menu.get(), 16, 2));
    menu->SetLargeImages(Images(menu.get(), 32, 2));
    menu->SetMenuIni(MenuTable({kRoot, MenuEntry("A01", "MENU", "Guarantees[&G]"), MenuEntry("A0101", "A01", "New"),
                                MenuEntry("S01", "MENU", "-"), MenuEntry("A02", "MENU", "Credit")}));
    menu->LoadMenuA();
    TMenuItem* group = menu->GetMenuItemByName("A01", true);
    ASSERT_NE(group, nullptr);
    // With true the lookup appends the 1 that item names carry, so A01 finds A011; with false the
    // name must be complete.
    EXPECT_EQ(group, menu->GetMenuItemByName("A011", false));
    EXPECT_EQ(menu->GetMenuItemByName("A01", false), nullptr);
    TMenuItem* leaf = menu->GetMenuItemByName("A0101", true);
    TMenuItem* separator = menu->GetMenuItemByName("S01", true);
    TMenuItem* last = menu->GetMenuItemByName("A02", true);
    EXPECT_EQ(group->Caption(), "Guarantees[&G]");
    EXPECT_EQ(group->Tag(), 1);
    EXPECT_EQ(separator->Tag(), 1);
    // The counter runs in creation order, a parent before its children; a separator takes none.
    EXPECT_EQ(group->ImageIndex(), 2);
    // Two pictures were there before, so the group takes index 2, this leaf 3 and the last entry
    // 4; the separator between them does not move the count.
    EXPECT_EQ(leaf->ImageIndex(), 3);
    EXPECT_EQ(separator->ImageIndex(), -1);
    EXPECT_EQ(last->ImageIndex(), 4);
    // Building leaves separators visible while real entries wait for ShowMenu to reveal them.
    EXPECT_TRUE(separator->Visible());
    EXPECT_FALSE(group->Visible());
    // Only entries without children run something.
    EXPECT_TRUE(static_cast<bool>(leaf->OnClick));
    EXPECT_FALSE(static_cast<bool>(group->OnClick));
    EXPECT_FALSE(static_cast<bool>(separator->OnClick));
    // Every entry's icon (the "DEFAULT" picture where it has none) in both lists.
    EXPECT_EQ(menu->SmallImages()->Count(), 5);
    // Two earlier pictures plus one for each of the three real entries make 5; the separator adds
    // none.
    EXPECT_EQ(menu->LargeImages()->Count(), 5);
}

TEST(StartMenuTree, AnEntrysOwnPictureComesBeforeTheDefault)
{
    LanguageData language;
    // The number picks the list: 1 names the file for the small images, 2 the one for the large.
    language.AddImage("A01", 1, "a01_small.ico").AddImage("A01", 2, "a01_large.ico");
    ShellHost shell;
    // The entry's own picture: an icon file of another size than the default's.
    const std::string images = shell.host.InstallPath() + "Bin/ldb/images/";
    // The files have to be on disk before LoadMenuA reads them. Each stream is a temporary that
    // closes at the end of its statement, so the icon is completely written by then.
    for (const auto& [file, size] : {std::pair{"a01_small.ico", 24}, std::pair{"a01_large.ico", 48}}) {
        std::ofstream(images + file, std::ios::binary) << IconFile(size);
    }
    shell.host.SetLanguageData(language);
    MenuPtr menu(Create<TQJStartMenu>(nullptr));
    menu->SetSmallImages(Create<TImageList>(menu.get()));
    menu->SetLargeImages(Create<TImageList>(menu.get()));
    // No size was given when the lists were created, so the 32 here and the 16 below are checked
    // before any picture is added.
    EXPECT_EQ(menu->LargeImages()->Width(), 32);
    EXPECT_EQ(menu->SmallImages()->Height(), 16);
    menu->SetMenuIni(MenuTable({kRoot, MenuEntry("A01", "MENU"), MenuEntry("A02", "MENU")}));
    menu->LoadMenuA();
    ASSERT_EQ(menu->SmallImages()->Count(), 2);
    // Image 0 belongs to A01 and keeps its own size of 24, even in the list of small images; image
    // 1 is the default for A02.
    EXPECT_EQ(menu->SmallImages()->Image(0)->Width(), 24);
    EXPECT_EQ(menu->SmallImages()->Image(1)->Width(), 16);
    EXPECT_EQ(menu->LargeImages()->Image(0)->Width(), 48);
    EXPECT_EQ(menu->LargeImages()->Image(1)->Width(), 32);
}

namespace {

// The rights table: one leaf granted for each kind of grant, below one top-level entry.
QJIniPlus RightsTable()
{
    // A grant holds a user type, a flag, an entry and a position in the bit map. Positions 10 to
    // 15 lie beyond the four-character maps used below, so those leaves can show only through type
    // and flag. The last grant names an entry that is not in the menu and must be passed over.
    return MenuTable({kRoot, MenuEntry("T1", "MENU"), MenuEntry("T2", "MENU"), MenuEntry("LA", "T1"),
                      MenuEntry("LL", "T1"), MenuEntry("LP", "T1"), MenuEntry("LP1", "T1"), MenuEntry("LP2", "T1"),
                      MenuEntry("LN", "T1"), MenuEntry("LB0", "T2"), MenuEntry("LB1", "T2"), MenuEntry("LB3", "T2")},
                     {Grant("A", "", "LA", "10"), Grant("L", "", "LL", "11"), Grant("P", "", "LP", "12"),
                      Grant("P", "1", "LP1", "13"), Grant("P", "2", "LP2", "14"), Grant("N", "", "LN", "15"),
                      Grant("X", "", "LB0", "0"), Grant("X", "", "LB1", "1"), Grant("Y", "7", "LB3", "3"),
                      Grant("A", "", "GONE", "1")});
}

struct RightsCase {
    const char* type;
    const char* flag;
    // One character per position, counted from 0; the case with the map 2 shows that a character
    // other than 1 can grant as well.
    const char* bitmap;
    Lines visible;
    std::source_location where;
};

RightsCase Rights(const char* type, const char* flag, const char* bitmap, Lines visible,
                  std::source_location where = std::source_location::current())
{
    return {type, flag, bitmap, std::move(visible), where};
}

}  // namespace

TEST(StartMenuRights, TheUsersTypeFlagAndBitMapRevealTheirEntries)
{
    ShellHost shell;
    // In 0101 positions 1 and 3 are set, which reveals LB1 and LB3. Types A and L ignore the map:
    // with 1111 they still get no LB entry. For type P, flag C leaves out LP1 and LN, flag G
    // leaves out LP2, and other flags give all four. Types are case-sensitive, so a gets nothing.
    const RightsCase cases[] = {
        Rights("A", "C", "1111", {"LA1", "LN1"}),
        Rights("L", "", "1111", {"LL1", "LN1"}),
        Rights("P", "C", "0101", {"LP1", "LP21", "LB11", "LB31"}),
        Rights("P", "G", "0101", {"LP1", "LP11", "LN1", "LB11", "LB31"}),
        Rights("P", "Z", "", {"LP1", "LP11", "LP21", "LN1"}),
        Rights("P", "", "", {"LP1", "LP11", "LP21", "LN1"}),
        Rights("Q", "", "0101", {"LB11", "LB31"}),
        Rights("", "", "2", {"LB01"}),
        Rights("a", "", "", {}),
    };
    for (const RightsCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), std::string(c.type) + "/" + c.flag);
        // The user has to be set before ShowMenu, which reads type and flag to choose the grants.
        shell.User(c.type, c.flag);
        MenuPtr menu = Built(RightsTable());
        menu->ShowMenu(c.bitmap);
        EXPECT_EQ(VisibleLeaves(menu->Items()), c.visible);
        // A revealed leaf shows its parents too, and only those with a revealed leaf show.
        const bool underT1 = std::any_of(c.visible.begin(), c.visible.end(), [](const std::string& n) { return n.rfind("LB", 0) != 0; });
        // Leaves beginning with LB hang below T2 and the others below T1, so T1 must show exactly
        // when a name without that prefix is expected.
        EXPECT_EQ(menu->GetMenuItemByName("T1", true)->Visible(), underT1);
    }
}

TEST(StartMenuRights, ShowingAgainHidesFirstAndAPlaceMovesTheRevealedEntry)
{
    ShellHost shell;
    shell.User("A");
    // The last argument of an entry is its place. E3 asks for 0 and moves to the top; E4 asks for
    // 99, more than there are items, and ends up last.
    MenuPtr menu = Built(MenuTable({kRoot, MenuEntry("E1", "MENU"), MenuEntry("E2", "MENU"), MenuEntry("E3", "MENU", "", "", "0"),
                                    MenuEntry("E4", "MENU", "", "", "99")},
                                   {Grant("A", "", "E3", "0"), Grant("A", "", "E4", "1"), Grant("L", "", "E1", "2")}));
    menu->ShowMenu("");
    EXPECT_EQ(Shape(menu->Items()), (Lines{"E31", "E11 (hidden)", "E21 (hidden)", "E41"}));
    shell.User("L");
    // E3 and E4 were visible from the run for type A; without hiding first they would still show
    // beside E11.
    menu->ShowMenu("");
    EXPECT_EQ(VisibleLeaves(menu->Items()), Lines{"E11"});
}

TEST(StartMenuRights, APlaceThatIsNoNumberFailsAndWhatWasRevealedStays)
{
    ShellHost shell;
    shell.User("A");
    MenuPtr menu = Built(MenuTable({kRoot, MenuEntry("E1", "MENU"), MenuEntry("E2", "MENU", "", "", "first")},
                                   {Grant("A", "", "E1", "0"), Grant("A", "", "E2", "1")}));
    EXPECT_THROW(menu->ShowMenu(""), EConvertError);
    // E1 is granted before E2, so it is already visible when the place "first" fails to convert.
    // E2 stays hidden, which shows that its place is read before it is revealed.
    EXPECT_EQ(VisibleLeaves(menu->Items()), Lines{"E11"});
}

TEST(StartMenuCopies, AnotherMenusItemsAreCopiedWithTagZeroAndLeftAloneByRightsAndRebuilds)
{
    ShellHost shell;
    MenuPtr menu = Built(MenuTable({kRoot, MenuEntry("E1", "MENU")}));
    menu->SetSmallImages(Images(menu.get(), 16, 1));
    TMainMenu other(nullptr);
    Lines clicks;
    auto add = [&](TMenuItem* parent, const char* name) {
        TMenuItem* item = Create<TMenuItem>(&other);
        item->SetName(name);
        item->SetCaption(name);
        // The original's name is captured and the sender's is read at the click, so one log line
        // shows whose handler ran and for which item.
        item->OnClick = [&clicks, name](TObject* sender) {
            clicks.push_back(std::string(name) + " from " + static_cast<TMenuItem*>(sender)->Name().Std());
        };
        parent->Add(item);
        return item;
    };
    TMenuItem* tools = add(other.Items(), "Tools");
    add(tools, "Calc")->SetVisible(false);
    menu->AddMenu(&other);
    // Copies come behind the table's items with 1 added to their names, and a hidden original
    // gives a hidden copy.
    EXPECT_EQ(Shape(menu->Items()), (Lines{"E11 (hidden)", "Tools1", "  Calc1 (hidden)"}));
    TMenuItem* copy = menu->GetMenuItemByName("Calc", true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Tag(), 0);
    // The copy runs the original's handler but passes itself as the sender.
    copy->Click();
    EXPECT_EQ(clicks, Lines{"Calc from Calc1"});
    // No grant names Tools, so it would vanish here if rights applied to copies.
    menu->ShowMenu("");
    EXPECT_TRUE(menu->GetMenuItemByName("Tools", true)->Visible());
    // The second form copies an item's children below another and gives the top level the small
    // images.
    TMenuItem* help = add(other.Items(), "Help");
    add(help, "About");
    // Only the children of the given item are copied: About1 appears below Tools, while Help
    // itself gets no entry.
    menu->AddMenu(menu->GetMenuItemByName("Tools", true), help);
    EXPECT_EQ(menu->Items()->SubMenuImages(), menu->SmallImages());
    EXPECT_EQ(Shape(menu->Items()), (Lines{"E11 (hidden)", "Tools1", "  Calc1 (hidden)", "  About1"}));
    // The table's items are removed and built anew, so E11 now comes after the copies that stayed
    // in place.
    menu->LoadMenuA();
    EXPECT_EQ(Shape(menu->Items()).front(), "Tools1") << "a rebuild leaves the copies";
    // Tools1 exists already, and component names must be unique within an owner, so a second copy
    // of the same menu raises.
    EXPECT_THROW(menu->AddMenu(&other), EComponentError) << "a copy's name is taken";
}

TEST(StartMenuCopies, FreeMenuEmptiesTheMenuAndLoadMenuBuildsItAgain)
{
    ShellHost shell;
    shell.User("A");
    MenuPtr menu = Built(MenuTable({kRoot, MenuEntry("E1", "MENU")}, {Grant("A", "", "E1", "0")}));
    menu->FreeMenu();
    EXPECT_EQ(Shape(menu->Items()), Lines{});
    EXPECT_EQ(menu->GetMenuItemByName("E1", true), nullptr);
    // The table was not set again, so FreeMenu drops the items but keeps the table to build from.
    menu->LoadMenuA();
    // Freshly built items are hidden, so the rights have to be applied again after each load.
    menu->ShowMenu("");
    EXPECT_EQ(VisibleLeaves(menu->Items()), Lines{"E11"});
}
