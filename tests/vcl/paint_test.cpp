/*
 * Checks when controls paint and what a canvas records. The fixture shows a form with a paint box
 * in a panel, and their paint handlers write to one log; Turn runs the message loop once and hands
 * over what was logged. Invalidating only asks for a paint that the next turn carries out, while
 * Repaint and Refresh paint before they return. Most tests begin with a Turn to get the first
 * paint after Show out of the way. The last two read back the canvas's list of drawing operations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tpaintbox.h"
#include "platform/vcl/ttimer.h"
#include "platform/win/clock.h"
#include "platform/win/dialogs.h"
#include "testclasses.h"

namespace {

using Lines = std::vector<std::string>;

struct FormDeleter {
    void operator()(TComponent* c) const { delete c; }
};

// A shown form with a panel holding a paint box, each logging its paint.
class Painting : public testing::Test {
protected:
    void SetUp() override
    {
        // Sets the test clock, so time moves for timers only when a test advances it.
        zq::clock::Set({});
        form.reset(Create<TTestModeForm>(nullptr, "VIEW", 1));
        form->Edit()->SetParent(nullptr);
        form->Edit()->BoundLabel()->SetParent(nullptr);
        form->OnPaint = [this](TObject*) { log.push_back("form"); };
        panel = Create<TTestPanel>(form.get());
        panel->SetParent(form.get());
        box = Create<TPaintBox>(form.get());
        box->SetParent(panel);
        box->OnPaint = [this](TObject*) { log.push_back("box"); };
        // Comes last, so the handlers and the children are in place before the first paint is
        // asked for.
        form->Show();
    }
    void TearDown() override
    {
        // The form goes first, while the test clock and the message sink are still in place; it
        // also frees the panel and the box, which it owns.
        form.reset();
        zq::clock::UseRealTime();
    }
    Lines Turn()
    {
        Application->ProcessMessages();
        // Returns the entries and leaves the log empty, so each Turn reports only what is new
        // since the last one.
        return std::exchange(log, {});
    }

    // Declared ahead of the scope object that refers to it, so it is destroyed after it.
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink scoped{sink};
    std::unique_ptr<TTestModeForm, FormDeleter> form;
    TTestPanel* panel = nullptr;
    TPaintBox* box = nullptr;
    Lines log;
};

}  // namespace

TEST_F(Painting, AShownFormPaintsWithItsChildrenAtTheLoopsPaintOnce)
{
    EXPECT_EQ(log, Lines{});  // nothing paints outside the loop
    EXPECT_EQ(Turn(), (Lines{"form", "box"}));
    EXPECT_EQ(Turn(), Lines{});

    box->Invalidate();
    box->Invalidate();
    form->Invalidate();
    EXPECT_EQ(Turn(), (Lines{"form", "box"}));  // once each: the form's paint includes the box's

    // Hiding the panel repaints the form without the box, and invalidating a box inside a hidden
    // panel brings no paint.
    panel->Hide();
    EXPECT_EQ(Turn(), Lines{"form"});
    box->Invalidate();
    EXPECT_EQ(Turn(), Lines{});
}

TEST_F(Painting, RepaintAndRefreshPaintAtOnceAndChangesAskForAPaint)
{
    Turn();
    box->Repaint();
    // No turn has run, so the entry can only come from Repaint itself.
    EXPECT_EQ(std::exchange(log, {}), Lines{"box"});
    form->Refresh();
    EXPECT_EQ(std::exchange(log, {}), (Lines{"form", "box"}));
    // Painting at once leaves no request behind for the loop.
    EXPECT_EQ(Turn(), Lines{});

    // A change to the form repaints the box with it, whereas a change to the box repaints the box
    // alone.
    form->SetCaption("新标题");
    EXPECT_EQ(Turn(), (Lines{"form", "box"}));
    box->SetColor(clRed);
    EXPECT_EQ(Turn(), Lines{"box"});
    box->SetEnabled(false);
    EXPECT_EQ(Turn(), Lines{"box"});
    box->Font()->SetSize(12);
    EXPECT_EQ(Turn(), Lines{"box"});
    form->SetCaption("新标题");  // the same text changes nothing
    EXPECT_EQ(Turn(), Lines{});
}

TEST_F(Painting, TheLoopPaintsBeforeItRunsTimers)
{
    Turn();
    TTimer* timer = Create<TTimer>(form.get());
    timer->SetInterval(100);
    // The size is read before the new entry is added, so "1 paint" means that the box painted
    // ahead of the timer in the same turn.
    timer->OnTimer = [&](TObject*) { log.push_back("timer sees " + std::to_string(log.size()) + " paint"); };
    box->Invalidate();
    zq::clock::Advance(100);
    EXPECT_EQ(Turn(), (Lines{"box", "timer sees 1 paint"}));
}

TEST_F(Painting, APaintThatAsksForAnotherGetsItAtTheNextTurn)
{
    Turn();
    int paints = 0;
    box->OnPaint = [&](TObject*) {
        log.push_back("box");
        // Red and blue alternate, so each paint really changes the colour and asks for another.
        // The same colour twice would end the chain.
        box->SetColor(++paints % 2 ? clRed : clBlue);
    };
    box->Invalidate();
    // The turn ends (at most one paint at each of its paint steps), and the next paints again.
    for (int turn = 0; turn < 2; ++turn) {
        Lines painted = Turn();
        EXPECT_FALSE(painted.empty());
        EXPECT_LE(painted.size(), 2u);
    }
}

TEST_F(Painting, AnErrorInAPaintIsShownAndTheOtherPaintsRun)
{
    Turn();
    auto* after = Create<TPaintBox>(form.get());
    after->SetParent(panel);
    after->OnPaint = [this](TObject*) { log.push_back("after"); };
    box->OnPaint = [](TObject*) { throw Exception("paint failed"); };
    form->Invalidate();
    // The box raises before it could log anything; the paint box made after it still gets its
    // turn.
    EXPECT_EQ(Turn(), (Lines{"form", "after"}));
    ASSERT_EQ(sink.Boxes().size(), 1u);
    EXPECT_EQ(sink.Boxes()[0].text, "paint failed");

    // From code the error reaches the caller.
    EXPECT_THROW(box->Repaint(), Exception);
    // The direct Repaint has handed its exception to the caller and opened no second box.
    EXPECT_EQ(sink.Boxes().size(), 1u);
}

TEST_F(Painting, TheCanvasMeasuresTextAlikeEverywhereAndRecordsWhatIsDrawn)
{
    Turn();
    box->OnPaint = [this](TObject*) {
        TCanvas* c = box->Canvas();
        EXPECT_EQ(c->TextHeight("A"), 16);  // the box's font, 12 points at 96 pixels an inch
        // At this size a Latin letter is 8 pixels wide and a Chinese character 16: 2 * 8 + 2 * 16
        // = 48.
        EXPECT_EQ(c->TextWidth("ab合计"), 48);
        c->Brush()->Color = clYellow;
        c->FillRect({0, 0, 50, 20});
        // Set after the fill, so the first recorded operation has no clip and the later ones do.
        c->SetClipRect(TRect{0, 0, 40, 40});
        c->TextRect({2, 2, 30, 18}, 4, 3, "合计");
        c->SetFontOrientation(900);
        c->TextOut(10, 60, "竖排");
        c->DrawFocusRect({1, 1, 49, 19});
    };
    box->Font()->SetSize(12);
    Turn();
    const std::vector<TCanvasOp>& ops = box->Canvas()->Recording();
    // Only the four drawing calls are recorded; setting the brush, the clip or the orientation
    // adds no entry of its own.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, TCanvasOp::FillRect);
    EXPECT_EQ(ops[0].color, clYellow);
    EXPECT_FALSE(ops[0].clip.has_value());
    EXPECT_EQ(ops[1].kind, TCanvasOp::Text);
    EXPECT_EQ(ops[1].text, "合计");
    // The text starts at 4, 3 and measures 32 by 16, which gives 36 and 19. The rectangle is not
    // cut to the clip, which is kept separately.
    EXPECT_EQ(ops[1].rect, (TRect{4, 3, 36, 19}));
    EXPECT_EQ(ops[1].clip, (TRect{2, 2, 30, 18}));  // the text's box within the canvas's clip
    EXPECT_EQ(ops[2].orientation, 900);
    // After TextRect the canvas's own clip applies again.
    EXPECT_EQ(ops[2].clip, (TRect{0, 0, 40, 40}));
    EXPECT_EQ(ops[3].kind, TCanvasOp::FocusRect);

    box->Repaint();  // a new paint starts from an empty recording
    EXPECT_EQ(box->Canvas()->Recording().size(), 4u);
    // The orientation set during the paint is still in force after it.
    EXPECT_EQ(box->Canvas()->FontOrientation(), 900);
}

TEST_F(Painting, TheCanvasRecordsWherePicturesAreDrawn)
{
    // A bitmap of 5 by 7 pixels with the short header.
    std::vector<uint8_t> bytes(26, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    bytes[14] = 12;
    bytes[18] = 5;
    bytes[20] = 7;
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    stream.SetPosition(0);
    TBitmap bitmap;
    bitmap.LoadFromStream(stream);
    TBitmap empty;

    TCanvas* c = box->Canvas();
    // Starts a recording by hand, so pictures can be drawn without a paint handler or a loop turn.
    c->BeginPaint();
    c->Draw(2, 3, &bitmap);
    c->StretchDraw({0, 0, 100, 50}, &bitmap);
    // An empty bitmap and a null picture draw nothing and leave no entry, so two operations
    // remain.
    c->Draw(0, 0, &empty);
    c->StretchDraw({0, 0, 10, 10}, nullptr);
    const std::vector<TCanvasOp>& ops = c->Recording();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, TCanvasOp::Picture);
    // Draw uses the bitmap's own size: 2 + 5 = 7 and 3 + 7 = 10. StretchDraw records the rectangle
    // it was given.
    EXPECT_EQ(ops[0].rect, (TRect{2, 3, 7, 10}));
    EXPECT_EQ(ops[0].text, "TBitmap");
    EXPECT_EQ(ops[1].rect, (TRect{0, 0, 100, 50}));
}

