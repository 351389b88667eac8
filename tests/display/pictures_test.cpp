// Pictures on a private X server: a date field's calendar button shows its glyph's own colours
// on the screen, and a click on it opens the calendar.

#include <gtest/gtest.h>

#include <memory>

#include "controls/input/tqjdatetimeedit.h"
#include "display/screenfixture.h"
#include "platform/display/formpainter.h"
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tspeedbutton.h"

namespace zq::test {
namespace {

class PicturesOnScreen : public ScreenTest {
protected:
    void SetUp() override
    {
        if (!HaveScreen())
            GTEST_SKIP() << skipWhy_;
        form_.reset(Create<TForm>(nullptr));
        form_->SetCaption("Dates");
        form_->SetBounds(60, 50, 320, 140);
        date_ = Create<TQJDateTimeEdit>(form_.get());
        date_->SetParent(form_.get());
        date_->SetName("dtStrDte");
        date_->SetBounds(100, 30, 100, 22);
        form_->Show();
        OpenDisplay();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        form_.reset();
    }

    std::unique_ptr<TForm> form_;
    TQJDateTimeEdit* date_ = nullptr;
};

TEST_F(PicturesOnScreen, ADateFieldsCalendarButtonShowsItsGlyphAndOpensTheCalendar)
{
    auto* button = dynamic_cast<TSpeedButton*>(date_->FindComponent("dtStrDteButton"));
    ASSERT_TRUE(button);
    std::shared_ptr<const TPixelImage> glyph = button->Pixels(bsUp);
    ASSERT_TRUE(glyph && !glyph->Empty()) << (glyph ? glyph->error : "no glyph");
    // Where the button's look puts the glyph, on the screen (a window lies where its form does).
    TRect at = display::WindowRect(*button);
    TRect inner = button->Place({2, 2, button->Width() - 2, button->Height() - 2}, {0, 0}).glyph;
    TPoint origin{form_->Left() + at.Left + inner.Left, form_->Top() + at.Top + inner.Top};
    XServer::Screen screen = server_.Shot();
    ASSERT_FALSE(screen.pixels.empty()) << "the frame buffer cannot be read";
    const uint32_t face = screen.At(form_->Left() + at.Left + 1, form_->Top() + at.Top + 1);
    int inked = 0, wrong = 0;
    for (int y = 0; y < glyph->height; ++y)
        for (int x = 0; x < glyph->width; ++x) {
            uint32_t want = glyph->At(x, y) >> 24 ? glyph->At(x, y) & 0xFFFFFF : face;
            inked += want != face;
            wrong += screen.At(origin.X + x, origin.Y + y) != want;
        }
    EXPECT_GT(inked, 100) << "the calendar glyph is drawn in its colours";
    EXPECT_EQ(wrong, 0) << "pixels that differ from the decoded bitmap";
    EXPECT_TRUE(display_->SaveScreenshot(*form_, Artefacts() + "/date-glyph.png"));

    // The operator's click opens the calendar; Enter takes its day.
    XDoToolLater acting(server_.Name(),
                        {"mousemove --window " + std::to_string(display_->WindowId(*form_)) + " " +
                             std::to_string(at.Left + button->Width() / 2) + " " + std::to_string(at.Top + button->Height() / 2) +
                             " click 1",
                         "sleep 0.8", "key Return"});
    EXPECT_TRUE(RunUntil([&] { return date_->Text().Length() == 8; }, 10000)) << date_->Text().Std();
    EXPECT_EQ(acting.Wait(), 0);
}

}  // namespace
}  // namespace zq::test
