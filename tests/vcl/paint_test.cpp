#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/exceptions.h"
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
        form->Show();
    }
    void TearDown() override
    {
        form.reset();
        zq::clock::UseRealTime();
    }
    Lines Turn()
    {
        Application->ProcessMessages();
        return std::exchange(log, {});
    }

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

    panel->Hide();
    EXPECT_EQ(Turn(), Lines{"form"});
    box->Invalidate();
    EXPECT_EQ(Turn(), Lines{});
}

TEST_F(Painting, RepaintAndRefreshPaintAtOnceAndChangesAskForAPaint)
{
    Turn();
    box->Repaint();
    EXPECT_EQ(std::exchange(log, {}), Lines{"box"});
    form->Refresh();
    EXPECT_EQ(std::exchange(log, {}), (Lines{"form", "box"}));
    EXPECT_EQ(Turn(), Lines{});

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
    timer->OnTimer = [&](TObject*) { log.push_back("timer sees " + std::to_string(log.size()) + " paint"); };
    box->Invalidate();
    zq::clock::Advance(100);
    EXPECT_EQ(Turn(), (Lines{"box", "timer sees 1 paint"}));
}

TEST_F(Painting, AnErrorInAPaintIsShownAndTheOtherPaintsRun)
{
    Turn();
    auto* after = Create<TPaintBox>(form.get());
    after->SetParent(panel);
    after->OnPaint = [this](TObject*) { log.push_back("after"); };
    box->OnPaint = [](TObject*) { throw Exception("paint failed"); };
    form->Invalidate();
    EXPECT_EQ(Turn(), (Lines{"form", "after"}));
    ASSERT_EQ(sink.Boxes().size(), 1u);
    EXPECT_EQ(sink.Boxes()[0].text, "paint failed");

    // From code the error reaches the caller.
    EXPECT_THROW(box->Repaint(), Exception);
    EXPECT_EQ(sink.Boxes().size(), 1u);
}

TEST_F(Painting, TheCanvasMeasuresTextAlikeEverywhereAndRecordsWhatIsDrawn)
{
    Turn();
    box->OnPaint = [this](TObject*) {
        TCanvas* c = box->Canvas();
        EXPECT_EQ(c->TextHeight("A"), 16);  // the box's font, 12 points at 96 pixels an inch
        EXPECT_EQ(c->TextWidth("ab合计"), 48);
        c->Brush()->Color = clYellow;
        c->FillRect({0, 0, 50, 20});
        c->SetClipRect(TRect{0, 0, 40, 40});
        c->TextRect({2, 2, 30, 18}, 4, 3, "合计");
        c->SetFontOrientation(900);
        c->TextOut(10, 60, "竖排");
        c->DrawFocusRect({1, 1, 49, 19});
    };
    box->Font()->SetSize(12);
    Turn();
    const std::vector<TCanvasOp>& ops = box->Canvas()->Recording();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, TCanvasOp::FillRect);
    EXPECT_EQ(ops[0].color, clYellow);
    EXPECT_FALSE(ops[0].clip.has_value());
    EXPECT_EQ(ops[1].kind, TCanvasOp::Text);
    EXPECT_EQ(ops[1].text, "合计");
    EXPECT_EQ(ops[1].rect, (TRect{4, 3, 36, 19}));
    EXPECT_EQ(ops[1].clip, (TRect{2, 2, 30, 18}));  // the text's box within the canvas's clip
    EXPECT_EQ(ops[2].orientation, 900);
    EXPECT_EQ(ops[2].clip, (TRect{0, 0, 40, 40}));
    EXPECT_EQ(ops[3].kind, TCanvasOp::FocusRect);

    box->Repaint();  // a new paint starts from an empty recording
    EXPECT_EQ(box->Canvas()->Recording().size(), 4u);
    EXPECT_EQ(box->Canvas()->FontOrientation(), 900);
}
