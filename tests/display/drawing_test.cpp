// What each control draws on the real canvas, set beside what its paint recorded. No screen
// is needed: the window's pixels are drawn as the display draws them, into memory.

#include <gtest/gtest.h>

#include <memory>

#include "display/showcase.h"
#include "platform/display/cairocanvas.h"
#include "platform/display/formpainter.h"
#include "platform/display/looks.h"
#include "platform/display/scrollbars.h"
#include "platform/display/surface.h"
#include "platform/display/textcheck.h"
#include "platform/vcl/messageloop.h"
#include "support/tdriver.h"

namespace zq::test {
namespace {

using display::Surface;

struct Drawn {
    Showcase s = MakeShowcase();
    std::unique_ptr<TDriver> driver = std::make_unique<TDriver>(s.form);
    Surface surface{s.form->Width(), s.form->Height()};
    std::vector<TCanvasOp> trace;

    Drawn() { display::PaintWindow(surface, *s.form, {0, 0, s.form->Width(), s.form->Height()}, true, &trace); }
    ~Drawn()
    {
        driver.reset();
        delete s.form;
    }
    TPoint Origin(const TControl& c)
    {
        TRect r = display::WindowRect(c);
        TPoint o = display::ClientOrigin(c);
        return {r.Left + o.X, r.Top + o.Y};
    }
    uint32_t Pixel(TPoint p) { return surface.Pixel(p.X, p.Y); }
};

// Every control that paints on a canvas, in the order the window draws them.
void Painting(const TControl& c, std::vector<const TControl*>& out)
{
    if (!c.Visible())
        return;
    if (c.PaintCanvas())
        out.push_back(&c);
    if (c.Is<TWinControl>())
        for (int i = 0; i < static_cast<const TWinControl&>(c).ControlCount(); ++i)
            Painting(*static_cast<const TWinControl&>(c).Controls(i), out);
}

TRect Moved(const TRect& r, TPoint by) { return {r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y}; }

TEST(Drawing, TheRealCanvasDrawsEachRecordedCallAtTheRecordedPlace)
{
    Drawn d;
    std::vector<const TControl*> painting;
    Painting(*d.s.form, painting);
    ASSERT_GT(painting.size(), 8u);
    size_t at = 0;
    for (const TControl* c : painting) {
        SCOPED_TRACE(c->Name().Std());
        const std::vector<TCanvasOp>& recorded = c->PaintCanvas()->Recording();
        TPoint origin = d.Origin(*c);
        for (const TCanvasOp& op : recorded) {
            ASSERT_LT(at, d.trace.size());
            const TCanvasOp& drawn = d.trace[at++];
            EXPECT_EQ(drawn.kind, op.kind);
            EXPECT_EQ(drawn.rect, Moved(op.rect, origin));
            EXPECT_EQ(drawn.text, op.text);
            EXPECT_EQ(drawn.color, op.color);
            EXPECT_EQ(drawn.clip.has_value(), op.clip.has_value());
            if (op.clip && drawn.clip) {
                EXPECT_EQ(*drawn.clip, Moved(*op.clip, origin));
            }
        }
    }
    EXPECT_EQ(at, d.trace.size()) << "the window drew calls no control recorded";
}

uint32_t Rgb(TColor color)
{
    int32_t rgb = ColorToRGB(color);
    return static_cast<uint32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

TEST(Drawing, OwnerAndCustomDrawnPixelsAreTheirHandlersColours)
{
    Drawn d;
    TPoint swatch = d.Origin(*d.s.paint);
    EXPECT_EQ(d.Pixel({swatch.X + 20, swatch.Y + 20}), Rgb(clTeal));
    EXPECT_EQ(d.Pixel({swatch.X + 150, swatch.Y + 10}), Rgb(clYellow));
    EXPECT_EQ(d.Pixel({swatch.X + 60, swatch.Y + 89}), Rgb(clRed));
    // The swatch's text: ink of its colour inside the box it recorded.
    bool ink = false;
    for (const TCanvasOp& op : d.s.paint->Canvas()->Recording()) {
        if (op.kind != TCanvasOp::Text)
            continue;
        for (int y = op.rect.Top; y < op.rect.Bottom; ++y)
            for (int x = op.rect.Left; x < op.rect.Right; ++x)
                ink = ink || d.Pixel({swatch.X + x, swatch.Y + y}) != Rgb(clYellow);
    }
    EXPECT_TRUE(ink);
    // Row 4 of the list is drawn in the colours its custom-draw handler chose.
    std::optional<TPoint> row = d.s.view->ItemPoint(4);
    ASSERT_TRUE(row);
    TPoint list = d.Origin(*d.s.view);
    EXPECT_EQ(d.Pixel({list.X + 300, list.Y + row->Y - 4}), Rgb(clCream));
}

// A control drawn from its state alone shows it: ink where its text is, a mark where it is checked.
TEST(Drawing, ControlsWithoutACanvasShowTheirState)
{
    Drawn d;
    auto inkIn = [&](const TControl& c, TRect part) {
        TRect r = display::WindowRect(c);
        uint32_t ground = d.Pixel({r.Left + part.Left, r.Top + part.Top});
        for (int y = part.Top; y < part.Bottom; ++y)
            for (int x = part.Left; x < part.Right; ++x)
                if (d.Pixel({r.Left + x, r.Top + y}) != ground)
                    return true;
        return false;
    };
    TRect boxAt{3, (d.s.check->Height() - 13) / 2 + 3, 10, (d.s.check->Height() - 13) / 2 + 10};
    EXPECT_FALSE(inkIn(*d.s.check, boxAt));
    d.s.check->SetChecked(true);
    d.s.edit->SetText("Amount");
    ProcessMessages();
    d.surface.Fill({0, 0, d.s.form->Width(), d.s.form->Height()}, clBlack);
    display::PaintWindow(d.surface, *d.s.form, {0, 0, d.s.form->Width(), d.s.form->Height()}, true);
    EXPECT_TRUE(inkIn(*d.s.check, boxAt));
    EXPECT_TRUE(inkIn(*d.s.edit, {3, 3, d.s.edit->Width() - 3, d.s.edit->Height() - 3}));
    EXPECT_TRUE(inkIn(*d.s.combo, {3, 3, d.s.combo->Width() - 20, d.s.combo->Height() - 3}));
}

// What the canvas records is what a screen draws: a rectangle in its pen's colour, a text in its
// font's style.
TEST(Drawing, ARectangleTakesItsPensColourAndATextItsFontsStyle)
{
    TCanvas canvas;
    canvas.BeginPaint();
    canvas.Pen()->Color = clRed;
    canvas.Brush()->Color = clWhite;
    canvas.Rectangle(10, 10, 60, 40);
    canvas.Brush()->Style = bsClear;
    canvas.Font()->SetName("宋体");
    canvas.TextOut(10, 50, "保函 Guarantee");
    canvas.Font()->SetStyle(TFontStyles{fsBold});
    canvas.TextOut(10, 80, "保函 Guarantee");
    ASSERT_EQ(canvas.Recording().size(), 3u);
    EXPECT_EQ(canvas.Recording()[0].outline, clRed);
    EXPECT_EQ(canvas.Recording()[1].fontName, "宋体");
    EXPECT_TRUE(canvas.Recording()[2].fontStyle.Contains(fsBold));
    Surface surface(200, 120);
    surface.Fill({0, 0, 200, 120}, clWhite);
    display::CairoCanvas real(surface);
    canvas.Replay(real);
    EXPECT_EQ(surface.Pixel(10, 20), Rgb(clRed));
    EXPECT_EQ(surface.Pixel(59, 20), Rgb(clRed));
    EXPECT_EQ(surface.Pixel(30, 20), Rgb(clWhite));
    auto ink = [&](int top) {
        int n = 0;
        for (int y = top; y < top + 20; ++y)
            for (int x = 0; x < 200; ++x)
                n += surface.Pixel(x, y) != Rgb(clWhite);
        return n;
    };
    EXPECT_GT(ink(80), ink(50) * 11 / 10) << "bold runs darker";
}

// The credit-line strip of the guarantee forms: a panel whose caption labels the amount beside it,
// the contract number's caption and the number, auto-sized.
TEST(Drawing, TextsKeepToTheWidthsTheFormWasLaidOutWithAndTheCheckFindsThoseOverOthers)
{
    TForm* form = Create<TForm>(nullptr);
    form->SetBounds(0, 0, 700, 120);
    TPanel* strip = Place<TPanel>(form, form, "PanelCredit", {10, 10, 630, 36});
    strip->SetBevelOuter(bvNone);
    strip->SetCaption("可用额度:");
    Place<TLabel>(strip, form, "LabelAmount", {80, 5, 140, 17})->SetCaption("1,000.00");
    Place<TLabel>(strip, form, "LabelContract", {300, 5, 366, 17})->SetCaption("额度合同号:");
    TLabel* number = Place<TLabel>(strip, form, "LabelNumber", {390, 5, 391, 17});
    number->SetAutoSize(true);
    number->SetCaption("HT-2026-001");
    auto driver = std::make_unique<TDriver>(form);
    // Centred, the panel's caption runs under the contract's caption; put where the amount's
    // place leaves room for it, every text stands whole and apart.
    std::vector<std::string> faults = display::TextFaults(*form);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("PanelCredit"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("LabelContract"), std::string::npos) << faults[0];
    strip->SetAlignment(taLeftJustify);
    ProcessMessages();
    faults = display::TextFaults(*form);
    EXPECT_TRUE(faults.empty()) << faults.front();
    driver.reset();
    delete form;
}

TEST(Drawing, ABarsThumbStandsWhereItsPositionIsAndBackAgain)
{
    Drawn d;
    for (int c = 0; c < 6; ++c)
        d.s.view->Columns()->Add()->SetWidth(120);
    std::vector<display::ScrollBarPlace> bars = display::ScrollBarsOf(*d.s.view);
    ASSERT_EQ(bars.size(), 2u);
    for (const display::ScrollBarPlace& bar : bars) {
        SCOPED_TRACE(bar.bar == SB_VERT ? "vertical" : "horizontal");
        int last = bar.range.Last();
        for (int pos : {bar.range.min, (bar.range.min + last) / 2, last}) {
            d.s.view->Perform(bar.bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MakeScrollWParam(SB_THUMBPOSITION, static_cast<WORD>(pos)), 0);
            for (const display::ScrollBarPlace& now : display::ScrollBarsOf(*d.s.view))
                if (now.bar == bar.bar) {
                    EXPECT_EQ(now.range.pos, pos);
                    // Where the positions are more than the track's pixels, a pixel stands for several.
                    int length = now.bar == SB_VERT ? now.rect.Height() : now.rect.Width();
                    int size = now.bar == SB_VERT ? now.thumb.Height() : now.thumb.Width();
                    int room = length - 2 * kScrollBarPixels - size;
                    EXPECT_LE(std::abs(now.PositionAt(now.ThumbStart()) - pos), (last - bar.range.min) / room + 1);
                    EXPECT_EQ(now.PartAt({now.thumb.Left + 2, now.thumb.Top + 2}), display::BarPart::Thumb);
                }
        }
    }
}

}  // namespace
}  // namespace zq::test
