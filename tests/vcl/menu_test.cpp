/*
 * Tests menus below the level of key presses: how items are placed from a layout, how command
 * numbers lead back to items, and how rows are measured and painted. No real menu is drawn;
 * painting goes to a canvas that records its operations, which the tests read back. A command
 * reaches its item through WM_COMMAND, sent to the form for a main menu and to the shared list
 * window for a popup. The last test covers minimising and closing a form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <source_location>

#include "layoutform.h"
#include "platform/rtl/create.h"
#include "platform/rtl/tstream.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/ticon.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tmainmenu.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/vcl/tscreen.h"
#include "support/languagedata.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

std::unique_ptr<TIcon> Icon(int size)
{
    const std::string bytes = zq::test::IconFile(size);
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    // Writing leaves the position at the end, so without this the icon would be read from nothing.
    stream.SetPosition(0);
    auto icon = std::make_unique<TIcon>();
    icon->LoadFromStream(stream);
    return icon;
}

// An image list of `count` icons of one size.
TImageList* Images(TComponent* owner, int size, int count)
{
    // The owner frees the list; callers get a plain pointer.
    TImageList* list = Create<TImageList>(owner);
    list->SetWidth(size);
    list->SetHeight(size);
    auto icon = Icon(size);
    for (int i = 0; i < count; ++i)
        list->AddIcon(icon.get());
    return list;
}

// Without a log the item gets no click handler. The caption is copied into the handler, so the
// text passed in need not outlive the call.
TMenuItem* Item(TComponent* owner, TMenuItem* parent, const char* caption, Lines* log = nullptr)
{
    TMenuItem* item = Create<TMenuItem>(owner);
    item->SetCaption(caption);
    if (log) {
        std::string name = caption;
        item->OnClick = [log, name](TObject*) { log->push_back(name); };
    }
    parent->Add(item);
    return item;
}

}  // namespace

// The parent named after "in" decides the level, and the order of the text decides the place among
// siblings. ItemSave comes after ItemHelp in the text but is still the second child of ItemFile.
TEST(MenuResource, ItemsArePlacedInTheirMenuOrItemInTheResourcesOrder)
{
    FormPtr form = LoadLayout("  Menu = MainMenu\n"
                              "MainMenu: TMainMenu\n"
                              "ItemFile: TMenuItem in MainMenu\n"
                              "  Caption = \"&File\"\n"
                              "ItemOpen: TMenuItem in ItemFile\n"
                              "  Caption = \"Open\"\n"
                              "ItemHelp: TMenuItem in MainMenu\n"
                              "  Caption = \"Help\"\n"
                              "ItemSave: TMenuItem in ItemFile\n"
                              "  Caption = \"Save\"\n"
                              "PopupList: TPopupMenu\n"
                              "ItemCopy: TMenuItem in PopupList\n"
                              "  Caption = \"Copy\"\n");
    auto* menu = Child<TMainMenu>(form.get(), "MainMenu");
    ASSERT_EQ(menu->Items()->Count(), 2);
    TMenuItem* file = menu->Items()->Items(0);
    EXPECT_EQ(file->Name(), "ItemFile");
    ASSERT_EQ(file->Count(), 2);
    EXPECT_EQ(file->Items(0)->Caption(), "Open");
    EXPECT_EQ(file->Items(1)->Caption(), "Save");
    EXPECT_EQ(Child<TPopupMenu>(form.get(), "PopupList")->Items()->Items(0)->Name(), "ItemCopy");
    // The form shows its menu bar's top level.
    EXPECT_NE(zq::RenderControl(*form).find("| menu: File | Help\n"), std::string::npos) << zq::RenderControl(*form);
}

TEST(MenuCommand, EachLiveItemHasACommandOfItsOwnThatItsWindowRuns)
{
    FormPtr form = LoadLayout("  Menu = MainMenu\nMainMenu: TMainMenu\n");
    auto* menu = Child<TMainMenu>(form.get(), "MainMenu");
    Lines log;
    TMenuItem* file = Item(form.get(), menu->Items(), "File", &log);
    TMenuItem* open = Item(form.get(), file, "Open", &log);
    TMenuItem* gone = Item(form.get(), file, "Gone", &log);
    // A set drops duplicates, so a size of 3 proves the numbers distinct. Zero is kept free and
    // finds no item below.
    const std::set<WORD> ids{file->Command(), open->Command(), gone->Command()};
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids.count(0), 0u);
    // Read before the delete, since the item cannot be asked afterwards. The next item created
    // takes the freed number, so a stored command number is valid only as long as its item lives.
    const WORD freed = gone->Command();
    delete gone;
    EXPECT_EQ(Item(form.get(), file, "Next")->Command(), freed);

    SendMessageA(form->Handle(), WM_COMMAND, open->Command(), 0);
    EXPECT_EQ(menu->FindItem(open->Command()), open);
    EXPECT_EQ(menu->FindItem(0), nullptr);
    // No item has this number; the message must pass without a click.
    SendMessageA(form->Handle(), WM_COMMAND, 0xFFF0, 0);
    EXPECT_EQ(log, Lines{"Open"});
}

// Choose closes the popup and returns before any handler has run; the click is logged once
// ProcessMessages delivers the command. A hidden item is refused. Sending the command straight to
// the list window runs the item at once, even with the popup closed.
TEST(MenuCommand, APopupChoiceRunsItsItemFromTheLoopThroughThePopupListWindow)
{
    FormPtr form = MakeForm("FormPopup");
    TPopupMenu* popup = Create<TPopupMenu>(form.get());
    Lines log;
    TMenuItem* copy = Item(form.get(), popup->Items(), "Copy", &log);
    TMenuItem* hidden = Item(form.get(), popup->Items(), "Hidden", &log);
    hidden->SetVisible(false);
    popup->Popup(10, 20);
    EXPECT_EQ(TPopupMenu::Open(), popup);
    EXPECT_FALSE(popup->Choose(hidden));
    EXPECT_TRUE(popup->Choose(copy));
    EXPECT_EQ(TPopupMenu::Open(), nullptr);
    EXPECT_EQ(log, Lines{});
    Application->ProcessMessages();
    EXPECT_EQ(log, Lines{"Copy"});
    SendMessageA(TPopupMenu::ListWindow(), WM_COMMAND, copy->Command(), 0);
    EXPECT_EQ(log, (Lines{"Copy", "Copy"}));
}

struct IndexCase {
    int asked, place;
    std::source_location where;
};

// The default argument is evaluated at the call, so each case records the line of its own table
// entry and a failure points there instead of at the shared loop.
IndexCase Index(int asked, int place, std::source_location where = std::source_location::current())
{
    return {asked, place, where};
}

TEST(MenuItem, AMenuIndexPutsTheItemAmongItsSiblingsWithinTheirNumber)
{
    // A starts at 0 of three items. Indexes beyond the ends are pulled in: 99 becomes 2, the last
    // place, and -5 becomes 0.
    for (const IndexCase& c : {Index(0, 0), Index(1, 1), Index(2, 2), Index(99, 2), Index(-5, 0)}) {
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), std::to_string(c.asked));
        TPopupMenu menu(nullptr);
        TMenuItem* a = Item(&menu, menu.Items(), "A");
        Item(&menu, menu.Items(), "B");
        Item(&menu, menu.Items(), "C");
        a->SetMenuIndex(c.asked);
        EXPECT_EQ(a->MenuIndex(), c.place);
        EXPECT_EQ(menu.Items()->Count(), 3);
    }
    // An item that was never added has no siblings, which is reported as -1, and no menu.
    TMenuItem loose(nullptr);
    EXPECT_EQ(loose.MenuIndex(), -1);
    EXPECT_EQ(loose.GetParentMenu(), nullptr);
}

// Images come from the level being painted: the menu's own 16-wide list for the top rows, and the
// parent item's SubMenuImages, 24 wide, for the rows under it. The recorded image number is the
// item's ImageIndex.
TEST(MenuPaint, RowsAreMeasuredAndDrawnByDefaultWithTheImagesOfTheirLevel)
{
    TPopupMenu menu(nullptr);
    TImageList* top = Images(&menu, 16, 3);
    TImageList* sub = Images(&menu, 24, 3);
    menu.SetImages(top);
    TMenuItem* file = Item(&menu, menu.Items(), "&File");
    file->SetImageIndex(2);
    Item(&menu, menu.Items(), "-");
    TMenuItem* open = Item(&menu, file, "Open");
    open->SetImageIndex(1);
    file->SetSubMenuImages(sub);

    // The second argument is the index of the selected row, so row 0 is drawn in the highlight
    // colours. The later call without it paints no row as selected.
    std::vector<TRect> rows = menu.PaintItems(menu.Items(), 0);
    ASSERT_EQ(rows.size(), 2u);
    // Rows one below the other, as wide as the widest.
    EXPECT_EQ(rows[0], (TRect{0, 0, rows[0].Right, TMenuItem::kItemHeight}));
    EXPECT_EQ(rows[1], (TRect{0, TMenuItem::kItemHeight, rows[0].Right, TMenuItem::kItemHeight + TMenuItem::kLineHeight}));
    // Checked before the next PaintItems call, which starts the recording afresh.
    const auto& ops = menu.Canvas()->Recording();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, TCanvasOp::FillRect);
    EXPECT_EQ(ops[0].color, clHighlight);  // the selected row
    EXPECT_EQ(ops[1].kind, TCanvasOp::Picture);
    EXPECT_EQ(ops[1].image, 2);
    EXPECT_EQ(ops[1].rect.Width(), 16);
    // The ampersand of "&File" marks the access key and is not drawn.
    EXPECT_EQ(ops[2].text, "File");
    EXPECT_EQ(ops[2].color, clHighlightText);
    EXPECT_EQ(ops.back().kind, TCanvasOp::Line);  // the separator

    menu.PaintItems(file);
    const auto& deeper = menu.Canvas()->Recording();
    ASSERT_GE(deeper.size(), 3u);
    EXPECT_EQ(deeper[0].color, clMenu);
    EXPECT_EQ(deeper[1].image, 1);
    EXPECT_EQ(deeper[1].rect.Width(), 24);  // the parent's SubMenuImages
    EXPECT_EQ(deeper[2].color, clMenuText);
}

TEST(MenuPaint, AnOwnerDrawnMenuHandsMeasuringAndDrawingToItsItemsHandlers)
{
    TMainMenu menu(nullptr);
    TMenuItem* a = Item(&menu, menu.Items(), "A");
    TMenuItem* b = Item(&menu, menu.Items(), "Bee");
    Lines log;
    for (TMenuItem* item : {a, b}) {
        item->OnMeasureItem = [&log](TObject* sender, TCanvas*, int& width, int& height) {
            // Logs the height offered before changing it. The handler starts from the default 19
            // and makes it 20, while the width is set to 40 outright.
            log.push_back("measure " + static_cast<TMenuItem*>(sender)->Caption().Std() + " " + std::to_string(height));
            width = 40;
            height += 1;
        };
        item->OnDrawItem = [&log](TObject* sender, TCanvas*, const TRect& rect, bool selected) {
            log.push_back("draw " + static_cast<TMenuItem*>(sender)->Caption().Std() + " " + std::to_string(rect.Left) +
                          (selected ? " selected" : ""));
        };
    }
    menu.PaintItems(menu.Items(), 1);
    EXPECT_EQ(log, Lines{}) << "only an owner-drawn menu asks its handlers";
    // The handlers were attached for the first call too but stayed silent; this switch alone
    // brings them in.
    menu.SetOwnerDraw(true);
    std::vector<TRect> bar = menu.PaintItems(menu.Items(), 1);
    EXPECT_EQ(log, (Lines{"measure A 19", "measure Bee 19", "draw A 0", "draw Bee 40 selected"}));
    // The menu bar's top level lies side by side.
    ASSERT_EQ(bar.size(), 2u);
    // Two items of 40 by 20 side by side put the second at 40 to 80. The handlers draw nothing,
    // and the empty recording shows that default drawing is left out as well.
    EXPECT_EQ(bar[1], (TRect{40, 0, 80, 20}));
    EXPECT_TRUE(menu.Canvas()->Recording().empty());
}

TEST(FormState, AMinimisedFormIsIconicUntilRestoredAndTheScreenHasAWidth)
{
    FormPtr form = MakeForm("FormState");
    TDriver d(form.get());
    EXPECT_FALSE(IsIconic(form->Handle()));
    SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(form->Handle()));
    EXPECT_NE(d.Rendering().find("[minimized]"), std::string::npos) << d.Rendering();
    SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(form->Handle()));
    // A null handle is answered with false.
    EXPECT_FALSE(IsIconic(0));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), Screen->Width());
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), Screen->Height());
    // Closing this way hides the form without destroying it, so the FormPtr still owns a live
    // object that can be asked.
    SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(form->Visible());
}
