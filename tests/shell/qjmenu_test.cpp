#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls/shell/tqjmenu.h"
#include "platform/rtl/create.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tmainmenu.h"
#include "platform/vcl/tpopupmenu.h"
#include "shellfixture.h"

using namespace zq::test;

namespace {

struct FreeComponent {
    void operator()(TComponent* c) const { delete c; }
};

// An owner-drawn menu of top-level rows, the last with two sub-items.
struct Menu {
    std::unique_ptr<TQJMenu, FreeComponent> menu{Create<TQJMenu>(nullptr)};
    std::vector<TMenuItem*> rows;

    explicit Menu(std::initializer_list<const char*> captions)
    {
        for (const char* caption : captions)
            rows.push_back(Add(menu->Items(), caption));
        Add(rows.back(), "Deep one");
        Add(rows.back(), "Deep two")->SetImageIndex(1);
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i]->SetImageIndex(static_cast<int>(i));
    }
    TMenuItem* Add(TMenuItem* parent, const char* caption)
    {
        TMenuItem* item = Create<TMenuItem>(menu.get());
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    }
    std::vector<TCanvasOp> Paint(TMenu* shown, int selected = -1)
    {
        shown->PaintItems(shown->Items(), selected);
        return shown->Canvas()->Recording();
    }
};

std::vector<TCanvasOp> Only(const std::vector<TCanvasOp>& ops, TCanvasOp::Kind kind)
{
    std::vector<TCanvasOp> kept;
    for (const TCanvasOp& op : ops)
        if (op.kind == kind)
            kept.push_back(op);
    return kept;
}

}  // namespace

TEST(QJMenu, TheItemsMoveIntoTheInnerMenuAskedForWithTheSmallImages)
{
    Menu m({"A", "B"});
    TImageList* small = Images(m.menu.get(), 16, 2);
    m.menu->SetSmallImages(small);
    TMenuItem* own = m.menu->Items();
    m.menu->CopyMenuItems(own, own);
    EXPECT_EQ(own->SubMenuImages(), nullptr) << "the same item moves nothing";
    EXPECT_EQ(own->Count(), 2);
    TPopupMenu* popup = m.menu->GetPopupMenu();
    EXPECT_EQ(own->Count(), 0);
    EXPECT_EQ(m.menu->Items(), popup->Items());
    ASSERT_EQ(popup->Items()->Count(), 2);
    EXPECT_EQ(popup->Items()->Items(0), m.rows[0]);
    EXPECT_EQ(popup->Items()->SubMenuImages(), small);
    EXPECT_TRUE(popup->OwnerDraw());
    // Still a menu-bar type: the pop-up's rows are no module rows until the type changes.
    EXPECT_FALSE(m.menu->IsModuleMenu(m.rows[0]));
    m.menu->SetMenuType(mtPopupMenu);
    EXPECT_TRUE(m.menu->IsModuleMenu(m.rows[0]));
    EXPECT_FALSE(m.menu->IsModuleMenu(m.rows[1]->Items(0)));
    EXPECT_FALSE(m.menu->IsModuleMenu(nullptr));
    TMainMenu* bar = m.menu->GetMainMenu();
    EXPECT_EQ(popup->Items()->Count(), 0);
    EXPECT_EQ(bar->Items()->Count(), 2);
    EXPECT_EQ(m.menu->LargeImages(), nullptr);
    m.menu->SetLargeImages(Images(m.menu.get(), 16, 0));
    EXPECT_EQ(m.menu->LargeImages()->Width(), 32);
}

TEST(QJMenu, APopupMenuPopsUpOnlyInItsPopupType)
{
    Menu m({"A"});
    TPopupMenu::CloseOpen();
    m.menu->Popup(10, 20);
    EXPECT_EQ(TPopupMenu::Open(), nullptr);
    m.menu->SetMenuType(mtPopupMenu);
    m.menu->Popup(10, 20);
    ASSERT_NE(TPopupMenu::Open(), nullptr);
    EXPECT_EQ(TPopupMenu::Open()->PopupPoint(), (TPoint{10, 20}));
    TPopupMenu::CloseOpen();
}

TEST(QJMenu, PopupRowsAreTallWithTheIconCellAndTextRightOfIt)
{
    Menu m({"&New", "-", "Open"});
    m.menu->SetMenuType(mtPopupMenu);
    m.menu->SetLargeImages(Images(m.menu.get(), 32, 3));
    m.menu->SetSmallImages(Images(m.menu.get(), 16, 3));
    m.menu->SetVerticalBarWidth(20);
    TPopupMenu* popup = m.menu->GetPopupMenu();
    std::vector<TRect> rects = popup->PaintItems(popup->Items(), 0);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].Height(), 36);
    EXPECT_EQ(rects[1].Height(), 8);
    // The default width grown by the bar's width and 52; the bar is off, so its width is 0 after.
    EXPECT_EQ(rects[0].Width(), 2 + 16 + 8 + 4 * 6 + 16 + 20 + 52);
    EXPECT_EQ(m.menu->VerticalBarWidth(), 0);
    const std::vector<TCanvasOp> ops = popup->Canvas()->Recording();
    std::vector<TCanvasOp> texts = Only(ops, TCanvasOp::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "New");
    EXPECT_EQ(texts[0].rect.Left, 52);
    EXPECT_EQ(texts[1].text, "-") << "a separator is drawn as any row";
    // Selected: the icon cell outlined in the highlight colour, its bottom a pixel up.
    std::vector<TCanvasOp> outlines = Only(ops, TCanvasOp::Rectangle);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].rect, (TRect{0, 0, 38, 35}));
    EXPECT_EQ(outlines[0].outline, clHighlight);
    // The text's ground from 16 left of the text to the right edge, then the icon cell.
    std::vector<TCanvasOp> fills = Only(ops, TCanvasOp::FillRect);
    ASSERT_GE(fills.size(), 3u);
    EXPECT_EQ(fills[0].rect, (TRect{36, 0, rects[0].Right, 36}));
    EXPECT_EQ(fills[2].rect, (TRect{0, 36, 38, 44}));
    // Top-level rows take their icons from the large images.
    std::vector<TCanvasOp> icons = Only(ops, TCanvasOp::Picture);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0].rect, (TRect{2, 2, 34, 34}));
    EXPECT_EQ(icons[2].image, 2);
    // Deeper rows keep the class library's drawing, with their parent's images.
    m.rows[2]->SetSubMenuImages(m.menu->SmallImages());
    popup->PaintItems(m.rows[2]);
    std::vector<TCanvasOp> deep = Only(popup->Canvas()->Recording(), TCanvasOp::Picture);
    ASSERT_EQ(deep.size(), 1u);
    EXPECT_EQ(deep[0].rect.Width(), 16);
    EXPECT_EQ(Only(popup->Canvas()->Recording(), TCanvasOp::Text).front().rect.Left, 2 + 16 + 8);
}

TEST(QJMenu, TheSideBarIsPaintedOnceInTheProcessWithItsTextGrownByAQuarter)
{
    // The only test that paints a side bar: the process paints one.
    Menu m({"A", "B", "C", "D", "E"});
    m.menu->SetMenuType(mtPopupMenu);
    m.menu->SetVerticalBarDrawn(true);
    m.menu->SetVerticalBarWidth(20);
    m.menu->SetVerticalText("ABCD");
    TPopupMenu* popup = m.menu->GetPopupMenu();
    popup->PaintItems(popup->Items());
    // 5 rows of 36: 180 high, a quarter is 45.
    EXPECT_EQ(m.menu->VerticalText().Length(), 4u + 45u);
    // The rows after the first are drawn without a bar.
    EXPECT_EQ(m.menu->VerticalBarWidth(), 0);
    const TCanvasOp bar = Only(popup->Canvas()->Recording(), TCanvasOp::Text).front();
    EXPECT_EQ(bar.text, m.menu->VerticalText().Std().substr(0, 45));
    EXPECT_EQ(bar.rect.Left, -1);
    EXPECT_EQ(bar.rect.Top, 180);
    EXPECT_EQ(bar.orientation, 900);
    EXPECT_EQ(bar.color, clWhite);
    EXPECT_EQ(bar.background, clRed);
    ASSERT_TRUE(bar.clip.has_value());
    EXPECT_EQ(*bar.clip, (TRect{0, 0, 20, 180}));
    const LOGFONT font = TCustomQJMenu::CreateVerticalFont();
    EXPECT_EQ(font.lfHeight, -18);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(std::string(font.lfFaceName), "Arial");
    // The rows after the first draw no bar, and from the next menu on none is painted.
    EXPECT_EQ(Only(popup->Canvas()->Recording(), TCanvasOp::Text).size(), 6u);
    Menu second({"X"});
    second.menu->SetMenuType(mtPopupMenu);
    second.menu->SetVerticalBarDrawn(true);
    second.menu->SetVerticalBarWidth(20);
    second.menu->SetVerticalText("ABCD");
    second.menu->GetPopupMenu()->PaintItems(second.menu->Items());
    EXPECT_EQ(second.menu->VerticalBarWidth(), 0);
    EXPECT_EQ(second.menu->VerticalText(), "ABCD");
}

TEST(QJMenu, MenuBarEntriesAreAsWideAsTheirCaptionAndFlat)
{
    Menu m({"&File", "-", "Help"});
    TMainMenu* bar = m.menu->GetMainMenu();
    std::vector<TRect> rects = bar->PaintItems(bar->Items(), 0);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], (TRect{0, 0, 24, 19}));
    EXPECT_EQ(rects[2].Left, rects[1].Right);
    const std::vector<TCanvasOp> ops = bar->Canvas()->Recording();
    // Selected: two shadow lines along the left and top, the caption black on no ground.
    std::vector<TCanvasOp> lines = Only(ops, TCanvasOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rect, (TRect{0, 1, 0, 18}));
    EXPECT_EQ(lines[1].rect, (TRect{23, 1, 0, 1}));
    EXPECT_EQ(lines[0].color, clBtnShadow);
    std::vector<TCanvasOp> texts = Only(ops, TCanvasOp::Text);
    ASSERT_EQ(texts.size(), 2u) << "a separator draws nothing";
    EXPECT_EQ(texts[0].color, clBlack);
    EXPECT_EQ(texts[0].background, clNone);
    // Not selected: the button face, the caption in the canvas's colour.
    std::vector<TCanvasOp> fills = Only(ops, TCanvasOp::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].color, clBtnFace);
    EXPECT_EQ(texts[1].color, clMenuText);
}
