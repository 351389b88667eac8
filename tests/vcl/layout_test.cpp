/*
 * Checks how a form lays out its controls: stacking of aligned children, anchors and constraints,
 * frame sizes, placement on Show, and labels that size themselves. Tests start from NewForm, some
 * add children through Panel, and after a change they compare the text that Rect makes of the new
 * bounds. The resource test has its form built from text instead, and TAnchoredBox is registered
 * for it. The expected numbers rest on the client size, so NewForm's defaults are part of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <source_location>
#include <string>

#include "platform/vcl/formresource.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/dialogs.h"
#include "testclasses.h"

namespace {

// Publishes Anchors in addition to what TWinControl has, so that resource text can set it by name.
class TAnchoredBox : public TWinControl {
public:
    explicit TAnchoredBox(TComponent* owner) : TWinControl(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TAnchoredBox>("TAnchoredBox", TWinControl::Info(), [](TPublisher& p) {
            TControl::Publish(p, {"Anchors"});
        });
        return *info;
    }
};
const zq::RegisterClass<TAnchoredBox> anchoredBox;

struct FormDeleter {
    void operator()(TComponent* c) const { delete c; }
};
using OwnedForm = std::unique_ptr<TTestModeForm, FormDeleter>;

OwnedForm NewForm(int clientWidth = 400, int clientHeight = 300)
{
    OwnedForm form(Create<TTestModeForm>(nullptr, "VIEW", 1));
    form->Edit()->SetParent(nullptr);  // the form's own labeled edit stays out of the way
    form->Edit()->BoundLabel()->SetParent(nullptr);
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(clientHeight);
    return form;
}

// The bounds are edges, not sizes: {300, 250, 380, 270} makes a panel of 80 by 20. A form without
// an owner becomes the panel's owner itself, so callers need not free the panel. The alignment
// comes last and keeps just the extent it needs, such as the height for alTop.
TTestPanel* Panel(TWinControl* parent, TAlign align, TRect bounds)
{
    auto* p = Create<TTestPanel>(parent->Owner() ? parent->Owner() : parent);
    p->SetParent(parent);
    p->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    p->SetAlign(align);
    return p;
}

std::string Rect(const TControl* c)
{
    return std::to_string(c->Left()) + "," + std::to_string(c->Top()) + " " + std::to_string(c->Width()) + "x" +
           std::to_string(c->Height());
}

}  // namespace

TEST(Layout, AlignedChildrenRestackInTheirOrderOnShowHideAndResize)
{
    OwnedForm form = NewForm();
    TTestPanel* top1 = Panel(form.get(), alTop, {0, 0, 10, 30});
    TTestPanel* left = Panel(form.get(), alLeft, {0, 0, 50, 10});
    TTestPanel* top2 = Panel(form.get(), alTop, {0, 0, 10, 20});
    TTestPanel* client = Panel(form.get(), alClient, {0, 0, 10, 10});
    TTestPanel* bottom = Panel(form.get(), alBottom, {0, 0, 10, 25});
    // Lists the controls in the order they get their space, not the order they were made in: left
    // is older than top2 but starts below it.
    auto layout = [&] { return Rect(top1) + " | " + Rect(top2) + " | " + Rect(bottom) + " | " + Rect(left) + " | " + Rect(client); };

    // The tops and the bottom take the full width, left comes next and client gets the rest: 300 -
    // 30 - 20 - 25 leaves a height of 225.
    EXPECT_EQ(layout(), "0,0 400x30 | 0,30 400x20 | 0,275 400x25 | 0,50 50x225 | 50,50 350x225");
    top1->Hide();
    // A hidden control keeps its bounds but takes no space, so top2 moves up to 0.
    EXPECT_EQ(layout(), "0,0 400x30 | 0,0 400x20 | 0,275 400x25 | 0,20 50x255 | 50,20 350x255");
    top1->Show();
    top2->SetHeight(40);
    EXPECT_EQ(layout(), "0,0 400x30 | 0,30 400x40 | 0,275 400x25 | 0,70 50x205 | 50,70 350x205");
    form->SetClientWidth(500);
    form->SetClientHeight(200);
    EXPECT_EQ(layout(), "0,0 500x30 | 0,30 500x40 | 0,175 500x25 | 0,70 50x105 | 50,70 450x105");
    // The border comes off both sides, 500 - 2 * 5 = 490 and 200 - 2 * 5 = 190, while the
    // children's coordinates still start at 0,0.
    form->SetBorderWidth(5);
    EXPECT_EQ(layout(), "0,0 490x30 | 0,30 490x40 | 0,165 490x25 | 0,70 50x95 | 50,70 440x95");
    form->SetBorderWidth(0);
    // Taken out, a control leaves its place to the others; put back, it takes it again last.
    top2->SetParent(nullptr);
    EXPECT_EQ(Rect(left), "0,30 50x145");
    top2->SetParent(form.get());
    EXPECT_EQ(layout(), "0,0 500x30 | 0,30 500x40 | 0,175 500x25 | 0,70 50x105 | 50,70 450x105");
    delete top2;
}

TEST(Layout, AnchorsKeepTheirDistancesAndConstraintsHoldThroughAlignment)
{
    OwnedForm form = NewForm();
    // The gaps to hold are 400 - 380 = 20 on the right and 300 - 270 = 30 below; at 500 by 350
    // they give 500 - 20 - 80 = 400 and 350 - 30 - 20 = 300.
    TTestPanel* corner = Panel(form.get(), alNone, {300, 250, 380, 270});
    corner->SetAnchors(TAnchors{akRight, akBottom});
    TTestPanel* wide = Panel(form.get(), alNone, {10, 10, 390, 30});
    // Held on both sides, the panel stretches: 10 pixels stay free at each end, so its width
    // becomes 480.
    wide->SetAnchors(TAnchors{akLeft, akTop, akRight});
    TTestPanel* fixed = Panel(form.get(), alNone, {10, 100, 60, 120});
    TTestPanel* side = Panel(form.get(), alRight, {0, 0, 300, 10});
    side->Constraints()->SetMaxWidth(100);
    side->Constraints()->SetMinHeight(350);

    form->SetClientWidth(500);
    form->SetClientHeight(350);
    EXPECT_EQ(Rect(corner), "400,300 80x20");
    EXPECT_EQ(Rect(wide), "10,10 480x20");
    EXPECT_EQ(Rect(fixed), "10,100 50x20");
    EXPECT_EQ(Rect(side), "400,0 100x350");
    form->SetClientHeight(200);
    EXPECT_EQ(Rect(side), "400,0 100x350");  // the minimum holds against the form
    EXPECT_EQ(Rect(corner), "400,150 80x20");
}

struct FrameCase {
    TFormBorderStyle style;
    int width, height;
    // Evaluated where the array entry is initialized, so a failure names the line of its own case.
    std::source_location where = std::source_location::current();
};

TEST(Layout, AFormIsItsClientSizeAndTheFrameOfItsBorderStyle)
{
    // A sizeable frame adds 2 pixels more each way than a fixed one of its kind, and a tool window
    // is 4 pixels lower than its normal counterpart.
    const FrameCase cases[] = {
        {bsSizeable, 408, 327}, {bsSingle, 406, 325},     {bsDialog, 406, 325},
        {bsNone, 400, 300},     {bsToolWindow, 406, 321}, {bsSizeToolWin, 408, 323},
    };
    for (const FrameCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), "");
        OwnedForm form = NewForm();
        form->SetBorderStyle(c.style);
        EXPECT_EQ(form->Width(), c.width);
        EXPECT_EQ(form->Height(), c.height);
        EXPECT_EQ(form->ClientWidth(), 400);
        EXPECT_EQ(form->ClientHeight(), 300);
        TTestPanel* client = Panel(form.get(), alClient, {0, 0, 1, 1});
        EXPECT_EQ(Rect(client), "0,0 400x300");
    }
}

TEST(Layout, ShowPlacesTheFormAsItsPositionSays)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink scoped(sink);
    OwnedForm main = NewForm(600, 400);
    main->SetBounds(100, 50, 600, 400);
    TCustomForm* before = Application->MainForm();
    Application->SetMainForm(main.get());

    OwnedForm screen = NewForm(200, 100);
    screen->SetBounds(0, 0, 200, 100);
    screen->SetPosition(poScreenCenter);
    screen->Show();
    EXPECT_EQ(Rect(screen.get()), std::to_string((Screen->Width() - 200) / 2) + "," +
                                      std::to_string((Screen->Height() - 100) / 2) + " 200x100");

    OwnedForm centred = NewForm();
    centred->SetBounds(0, 0, 200, 100);
    centred->SetPosition(poMainFormCenter);
    centred->Show();
    // The main form's centre is 400,250; taking off half of 200 by 100 gives 300,200.
    EXPECT_EQ(Rect(centred.get()), "300,200 200x100");

    std::unique_ptr<TTestModeForm> owned(Create<TTestModeForm>(screen.get(), "VIEW", 1));
    owned->SetBounds(0, 0, 100, 50);
    owned->SetPosition(poOwnerFormCenter);
    owned->Show();
    EXPECT_EQ(owned->Left(), screen->Left() + 50);
    EXPECT_EQ(owned->Top(), screen->Top() + 25);
    owned.release();  // its owner frees it

    OwnedForm designed = NewForm();
    designed->SetBounds(7, 9, 200, 100);
    designed->Show();
    EXPECT_EQ(Rect(designed.get()), "7,9 200x100");
    // Put back before main is freed, so that Application does not keep a pointer to a dead form.
    Application->SetMainForm(before);
}

TEST(Layout, PixelsPerInchKeepsSmallNumbersAndReadsZeroAsTheScreens)
{
    OwnedForm form = NewForm();
    EXPECT_EQ(form->PixelsPerInch(), 96);
    form->SetPixelsPerInch(120);
    EXPECT_EQ(form->PixelsPerInch(), 120);
    // Too small a value is ignored, not clamped: the 120 set before stays.
    form->SetPixelsPerInch(35);
    EXPECT_EQ(form->PixelsPerInch(), 120);
    form->SetPixelsPerInch(0);
    EXPECT_EQ(form->PixelsPerInch(), 96);
}

TEST(Layout, AResourceGivesThePositionsAnchorsHoldFromThen)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink scoped(sink);
    // The second section of P widens it from 200 to 300 after E was placed. E does not move for
    // that, and its right gap counts anew as 300 - 180 = 120, no longer 20. At a width of 350 its
    // left is then 350 - 120 - 80 = 150.
    zq::TFormResource resource("anchors.form", "form TTestScratchForm\n"
                                               "P: TTestPanel\n  Width = 200\n  Height = 100\n"
                                               "E: TAnchoredBox in P\n  Left = 100\n  Width = 80\n  Height = 21\n  Anchors = [akTop, akRight]\n"
                                               "P\n  Width = 300\n");
    std::unique_ptr<TTestScratchForm, FormDeleter> form(Create<TTestScratchForm>(nullptr));
    auto* panel = static_cast<TControl*>(form->FindComponent("P"));
    auto* edit = static_cast<TControl*>(form->FindComponent("E"));
    ASSERT_TRUE(panel && edit);
    EXPECT_EQ(Rect(edit), "100,0 80x21");
    panel->SetWidth(350);
    EXPECT_EQ(Rect(edit), "150,0 80x21");
}

TEST(Layout, ALabelSizesItselfToItsCaptionUntilAutoSizeIsOff)
{
    OwnedForm form = NewForm();
    auto* label = Create<TLabel>(form.get());
    label->SetParent(form.get());
    EXPECT_EQ(Rect(label), "0,0 6x12");  // an empty caption is a line high
    label->SetBounds(20, 10, 100, 40);
    // Each Chinese character takes two cells and the colon one, 5 * 6 = 30.
    label->SetCaption("金额:");
    EXPECT_EQ(Rect(label), "20,10 30x12");
    label->SetCaption("&OK");
    EXPECT_EQ(Rect(label), "20,10 12x12");  // as shown, without the accelerator's mark
    label->SetShowAccelChar(false);
    EXPECT_EQ(Rect(label), "20,10 18x12");
    label->Font()->SetSize(12);
    EXPECT_EQ(Rect(label), "20,10 24x16");
    label->SetAutoSize(false);
    label->SetCaption("a longer caption");
    EXPECT_EQ(Rect(label), "20,10 24x16");
}
