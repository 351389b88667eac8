/*
 * Checks the icon view of TListView, the images in report column headers, and the editing of
 * captions in place. IconForm builds a list with a fixed work area, so that the expected
 * rectangles can be worked out from the cell sizes. The tests then look at the list from three
 * sides: rectangles asked for by list-view messages, drawing read back from the canvas recording
 * after PaintControl, and clicks and keys sent through TDriver.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/rtl/tstream.h"
#include "platform/vcl/paintcycle.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/ticon.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tlistview.h"
#include "platform/win/commctrl.h"
#include "smallform.h"
#include "support/languagedata.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

// Cells are 75 wide; with 32-pixel icons and a 12-pixel font an icon's box is 40 high and a
// cell 68 (the box, two caption lines and the gaps).
constexpr int kCell = 75, kBox = 40, kCellHeight = 68;

// An icon view of `count` items "R0".. with 32-pixel icons, laid out in a work area three cells
// wide that starts 30 pixels down.
struct IconForm {
    // Declared before list and images, whose initialisers use form.get(). Members are initialised
    // in the order of declaration.
    FormPtr form = MakeForm("FormIcons");
    TListView* list = Add<TListView>(form.get(), "ListIcons", 10, 10, 300, 250);
    TImageList* images = Create<TImageList>(form.get());
    Lines log;

    explicit IconForm(int count = 5)
    {
        images->SetWidth(32);
        images->SetHeight(32);
        const std::string bytes = zq::test::IconFile(32);
        TMemoryStream stream;
        stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
        // Writing leaves the position at the end of the stream, where the icon would find nothing
        // to read.
        stream.SetPosition(0);
        TIcon icon;
        icon.LoadFromStream(stream);
        // The same picture goes in three times, so the tests tell images apart by index and not by
        // how they look.
        for (int i = 0; i < 3; ++i)
            images->AddIcon(&icon);
        list->SetLargeImages(images);
        list->SetViewStyle(vsIcon);
        // The list is 300 wide and could hold four cells of 75. Three a row therefore shows that
        // the work area decides, not the width of the control.
        const TRect area{0, 30, 3 * kCell, 240};
        // The message takes the number of areas in wParam and a pointer to the first rectangle in
        // lParam.
        list->Perform(LVM_SETWORKAREAS, 1, reinterpret_cast<LPARAM>(&area));
        for (int i = 0; i < count; ++i) {
            TListItem* item = list->Items()->Add();
            item->SetCaption(AnsiString("R" + std::to_string(i)));
            // Five items get the images 0, 1, 2, 0, 1.
            item->SetImageIndex(i % 3);
        }
    }
    // LVM_GETITEMRECT reads the wanted part from the left field and then overwrites the whole
    // rectangle with its answer, which is why part goes in as Left. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    TRect Part(int index, LONG part) const
    {
        TRect rect{part, 0, 0, 0};
        EXPECT_EQ(list->Perform(LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)), 1);
        return rect;
    }
};

}  // namespace

TEST(IconView, LaysItsCellsAlongTheTopOrDownTheLeftOfItsWorkArea)
{
    IconForm f;
    EXPECT_EQ(f.list->WorkArea(), (TRect{0, 30, 3 * kCell, 240}));
    UINT areas = 0;
    f.list->Perform(LVM_GETNUMBEROFWORKAREAS, 0, reinterpret_cast<LPARAM>(&areas));
    EXPECT_EQ(areas, 1u);
    // Along the top: three a row, the fourth item starts the second row.
    EXPECT_EQ(f.Part(3, LVIR_ICON), (TRect{0, 30 + kCellHeight, kCell, 30 + kCellHeight + kBox}));
    // Item 4 is the second cell of the second row: its box runs from 30 + 68 = 98 to 138, and the
    // label adds one 12-pixel line and 2 more, down to 152.
    EXPECT_EQ(f.Part(4, LVIR_LABEL), (TRect{kCell, 30 + kCellHeight + kBox, 2 * kCell, 30 + kCellHeight + kBox + 14}));
    EXPECT_EQ(f.list->Items()->Item(4)->DisplayRect(drBounds), (TRect{kCell, 30 + kCellHeight, 2 * kCell, 30 + kCellHeight + kBox + 14}));
    // Down the left: as many a column as the area's height holds (210 / 68 = 3).
    f.list->IconOptions()->SetArrangement(iaLeft);
    EXPECT_EQ(f.Part(3, LVIR_ICON), (TRect{kCell, 30, 2 * kCell, 30 + kBox}));
    // Item 2 is now the third cell of the first column, so its top is 30 + 2 * 68 = 166.
    EXPECT_EQ(f.Part(2, LVIR_ICON), (TRect{0, 30 + 2 * kCellHeight, kCell, 30 + 2 * kCellHeight + kBox}));
    // Index 9 is past the five items. The part asked for is a valid one, so the 0 can only come
    // from the index.
    TRect none{LVIR_ICON, 0, 0, 0};
    EXPECT_EQ(f.list->Perform(LVM_GETITEMRECT, 9, reinterpret_cast<LPARAM>(&none)), 0);
}

TEST(IconView, ALongCaptionWrapsToTwoLinesAtMostUnlessWrappingIsOff)
{
    IconForm f(1);
    f.list->Items()->Item(0)->SetCaption("a caption far too long for one cell of the view");
    // The caption would need more than two lines of a 75-pixel cell, yet the label stays at two
    // lines, 26 pixels.
    EXPECT_EQ(f.Part(0, LVIR_LABEL).Height(), 2 * 12 + 2);
    f.list->IconOptions()->SetWrapText(false);
    EXPECT_EQ(f.Part(0, LVIR_LABEL).Height(), 12 + 2);
}

TEST(IconView, DrawsEachIconCentredInItsBoxAndTheCaptionOnTheTextBackground)
{
    IconForm f(2);
    TDriver d(f.form.get());
    // Selects R1 and leaves R0 unselected, so one painting shows both backgrounds.
    d.ClickRow("ListIcons", 1);
    // Reads the recording as it is at the time of the call and returns the first match. After a
    // colour is changed, paint has to run before this is asked again, or it reports the old
    // colour.
    auto textOf = [&](const char* caption) {
        for (const TCanvasOp& op : f.list->Canvas()->Recording())
            if (op.kind == TCanvasOp::Text && op.text == caption)
                return op;
        ADD_FAILURE() << "no text " << caption;
        return TCanvasOp{};
    };
    // Returns a copy of the recording, so ops is not disturbed by later paintings.
    auto paint = [&] {
        zq::PaintControl(*f.list);
        return f.list->Canvas()->Recording();
    };
    std::vector<TCanvasOp> ops = paint();
    std::vector<TCanvasOp> pictures;
    for (const TCanvasOp& op : ops)
        if (op.kind == TCanvasOp::Picture)
            pictures.push_back(op);
    ASSERT_EQ(pictures.size(), 2u);
    // The 32-pixel icon is centred in a box of 75 by 40: (75 - 32) / 2 = 21 from the left, rounded
    // down, and (40 - 32) / 2 = 4 from the top.
    EXPECT_EQ(pictures[1].rect, (TRect{kCell + (kCell - 32) / 2, 30 + 4, kCell + (kCell - 32) / 2 + 32, 30 + 36}));
    EXPECT_EQ(pictures[1].image, 1);
    EXPECT_EQ(textOf("R1").background, clHighlight);
    EXPECT_EQ(textOf("R0").background, clWindow);  // by default the list's own colour
    EXPECT_EQ(static_cast<DWORD>(f.list->Perform(LVM_GETTEXTBKCOLOR)), CLR_DEFAULT);
    f.list->Perform(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(CLR_NONE));
    paint();
    EXPECT_EQ(textOf("R0").background, clNone);
    f.list->Perform(LVM_SETTEXTBKCOLOR, 0, clYellow);
    paint();
    EXPECT_EQ(textOf("R0").background, clYellow);
}

TEST(IconView, TheOperatorPicksAndMovesAmongTheCells)
{
    IconForm f;
    TDriver d(f.form.get());
    f.list->OnDblClick = [&](TObject*) { f.log.push_back("OnDblClick " + f.list->Selected()->Caption().Std()); };
    d.DoubleClickRow("ListIcons", 4);
    EXPECT_EQ(f.log, Lines{"OnDblClick R4"});
    // Up keeps the column: from item 4, second in the second row, to item 1, second in the first.
    d.Press(VK_UP);
    EXPECT_EQ(f.list->ItemIndex(), 1);
    // Right runs on over the end of a row: from 1 to 2, the last of the first row, then to 3, the
    // first of the second.
    d.Press(VK_RIGHT).Press(VK_RIGHT);
    EXPECT_EQ(f.list->ItemIndex(), 3);
    d.Press(VK_LEFT);
    EXPECT_EQ(f.list->ItemIndex(), 2);
    EXPECT_EQ(d.Rows("ListIcons"), (std::vector<std::string>{"R0", "R1", "R2", "R3", "R4"}));
}

TEST(ReportView, AColumnShowsItsImageBeforeItsCaption)
{
    FormPtr form = MakeForm("FormReport");
    TListView* list = Add<TListView>(form.get(), "ListReport", 10, 10, 300, 200);
    // Has no items and serves only to lend its image list.
    IconForm icons(0);
    list->SetViewStyle(vsReport);
    list->SetSmallImages(icons.images);
    list->Columns()->Add()->SetCaption("Plain");
    TListColumn* marked = list->Columns()->Add();
    marked->SetCaption("Marked");
    marked->SetImageIndex(2);
    zq::PaintControl(*list);
    std::vector<TCanvasOp> pictures;
    for (const TCanvasOp& op : list->Canvas()->Recording())
        if (op.kind == TCanvasOp::Picture)
            pictures.push_back(op);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].image, 2);
    // The second column starts where the first one ends, at 50, as no width was set, and the image
    // stands 4 pixels in.
    EXPECT_EQ(pictures[0].rect.Left, 50 + 4);
}

TEST(ListEditing, F2EditsTheFocusedCaptionInPlaceAndEnterKeepsWhatTheHandlerMadeOfIt)
{
    IconForm f(2);
    TDriver d(f.form.get());
    // Runs before the new caption is stored: the item still has the old one, and text is passed by
    // reference, so what the handler leaves in it becomes the caption.
    f.list->OnEdited = [&](TObject*, TListItem* item, AnsiString& text) {
        f.log.push_back("OnEdited " + item->Caption().Std() + " " + text.Std());
        text = text + "!";
    };
    f.list->OnKeyUp = [&](TObject*, WORD& key, TShiftState) { f.log.push_back("OnKeyUp " + std::to_string(key)); };
    d.ClickRow("ListIcons", 1);
    d.Press(VK_F2);
    // Drops whatever the click and F2 logged, so that the log compared below starts with the
    // typing.
    f.log.clear();
    ASSERT_TRUE(f.list->IsEditing());
    // Over the caption, as high as a line of the edit needs.
    const TRect label = f.list->Items()->Item(1)->DisplayRect(drLabel);
    // The edit is 18 pixels high, 4 more than the one-line label it covers.
    EXPECT_EQ(f.list->Editor()->BoundsRect(), (TRect{label.Left, label.Top, label.Right, label.Top + 12 + 6}));
    EXPECT_NE(d.Rendering().find("TEdit \"R1\" [focused]"), std::string::npos) << d.Rendering();
    // The typed text replaces R1 instead of following it, so the edit must open with the whole
    // caption selected.
    d.Type("Renamed").Press(VK_RETURN);
    EXPECT_FALSE(f.list->IsEditing());
    EXPECT_EQ(f.list->Items()->Item(1)->Caption(), "Renamed!");
    // The Enter that ended the edit is the edit's: the list hears nothing of it.
    EXPECT_EQ(f.log, Lines{"OnEdited R1 Renamed"});
    EXPECT_EQ(d.FocusedName(), "ListIcons");
    EXPECT_EQ(d.Rendering().find("TEdit"), std::string::npos) << d.Rendering();
}

TEST(ListEditing, EscLeavesTheCaptionAndAReadOnlyOrRefusingListEditsNothing)
{
    IconForm f(2);
    TDriver d(f.form.get());
    d.ClickRow("ListIcons", 0).Press(VK_F2).Type("x").Press(VK_ESCAPE);
    EXPECT_FALSE(f.list->IsEditing());
    EXPECT_EQ(f.list->Items()->Item(0)->Caption(), "R0");
    // Leaving the edit keeps what was typed.
    ASSERT_TRUE(f.list->Items()->Item(1)->EditCaption());
    d.Type("y");
    f.list->SetFocus();
    EXPECT_EQ(f.list->Items()->Item(1)->Caption(), "y");

    // Refuses item 0 alone. Item 1 could still be edited under this handler, so its refusal
    // further down is due to SetReadOnly.
    f.list->OnEditing = [](TObject*, TListItem* item, bool& allow) { allow = item->Index() != 0; };
    EXPECT_FALSE(f.list->Items()->Item(0)->EditCaption());
    f.list->SetReadOnly(true);
    d.Press(VK_F2);
    EXPECT_FALSE(f.list->Items()->Item(1)->EditCaption());
    EXPECT_FALSE(f.list->IsEditing());
}
