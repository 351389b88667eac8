#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "controls/input/tqjtitle.h"
#include "platform/rtl/create.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tbevel.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/timage.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

struct Free {
    void operator()(TComponent* c) const { delete c; }
};

// A title at 40, 10, 200 by 16 on a form; the default font is 6 pixels a byte.
struct TitleForm {
    std::unique_ptr<TForm, Free> form{Create<TForm>(nullptr)};
    TQJTitle* title = Create<TQJTitle>(form.get());

    explicit TitleForm(bool autoSize = false)
    {
        form->SetName("TitleForm");
        form->SetBounds(100, 100, 400, 300);
        title->SetName("TitleMain");
        title->SetParent(form.get());
        title->SetAutoSize(autoSize);
        title->SetBounds(40, 10, 200, 16);
    }
    TRect Picture() const { return title->Image()->BoundsRect(); }
    TRect Line() const { return title->Line()->BoundsRect(); }
};

TEST(QJTitle, PutsThePictureBeforeTheCaptionAndTheLineUnderBoth)
{
    TitleForm f;
    EXPECT_EQ(f.Picture(), (TRect{14, 9, 32, 27}));
    EXPECT_EQ(f.Line(), (TRect{8, 31, 258, 33}));
    EXPECT_EQ(f.title->Line()->Shape(), bsBottomLine);
    EXPECT_TRUE(f.title->Image()->Transparent());
    f.title->SetLabelPosition(lpLeft);
    EXPECT_EQ(f.Picture().Left, 248);
    EXPECT_EQ(f.Line().Left, 34);
    f.title->SetLabelPosition(lpAbove);
    EXPECT_EQ(f.Picture(), (TRect{40, 34, 58, 52}));
    f.title->SetLabelPosition(lpBelow);
    EXPECT_EQ(f.Picture().Top, 10 - 18 - 8);
    f.title->SetBevelPosition(bpAbove);
    EXPECT_EQ(f.Line().Top, 10 - 2 - 5);
    f.title->SetBevelSpacing(9);
    EXPECT_EQ(f.Line().Top, 10 - 2 - 9);
    f.title->SetLabelSpacing(4);
    EXPECT_EQ(f.Picture().Top, 10 - 18 - 4);
    EXPECT_EQ(f.Line().Width(), 200 + 4 + 18 + 24);
}

TEST(QJTitle, ANewCaptionOfASizingTitleMovesThePictureAndTheLine)
{
    TitleForm f(true);
    f.title->SetLabelPosition(lpLeft);
    f.title->SetCaption("Guarantee");
    EXPECT_EQ(f.title->Width(), 54);
    EXPECT_EQ(f.Picture().Left, 40 + 54 + 8);
    EXPECT_EQ(f.Line().Width(), 54 + 8 + 18 + 24);
    f.title->SetBounds(60, 30, f.title->Width(), f.title->Height());
    EXPECT_EQ(f.Picture().Left, 60 + 54 + 8);
    EXPECT_EQ(f.Line().Left, 60 - 6);
}

TEST(QJTitle, HidingTheTitleHidesItsPictureAndLine)
{
    TitleForm f;
    f.title->SetCaption("Letters of guarantee");
    TDriver d(f.form.get());
    EXPECT_EQ(d.Caption("TitleMain"), "Letters of guarantee");
    EXPECT_TRUE(f.title->Image()->Visible());
    f.title->Hide();
    EXPECT_FALSE(f.title->Image()->Visible());
    EXPECT_FALSE(f.title->Line()->Visible());
    f.title->Show();
    EXPECT_TRUE(f.title->Line()->Visible());
    EXPECT_EQ(f.title->Image()->Parent(), f.form.get());
}

TEST(QJTitle, PublishesItsPlacesAndPicture)
{
    TitleForm f;
    for (std::string_view name : {"Picture", "LabelPosition", "LabelSpacing", "BevelPosition", "BevelSpacing", "Font",
                                  "ParentFont", "AutoSize", "Caption", "Visible", "OnClick"})
        EXPECT_TRUE(IsPublishedProp(f.title, name)) << name;
    SetEnumProp(f.title, "BevelPosition", "bpAbove");
    EXPECT_EQ(f.title->BevelPosition(), bpAbove);
    EXPECT_EQ(f.title->Picture(), f.title->Image()->Picture());
}

}  // namespace
