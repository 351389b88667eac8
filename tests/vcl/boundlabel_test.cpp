#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/tboundlabel.h"
#include "platform/rtl/typinfo.h"
#include "smallform.h"

TEST(TBoundLabel, StartsAsTheSubLabelShowingItsOwnersName)
{
    FormPtr form = MakeForm("FormBound");
    std::unique_ptr<TBoundLabel> bound(Create<TBoundLabel>(form.get()));
    EXPECT_EQ(bound->Name(), "SubLabel");
    EXPECT_EQ(bound->Caption(), "FormBound");
    std::unique_ptr<TBoundLabel> alone(Create<TBoundLabel>(nullptr));
    EXPECT_EQ(alone->Caption(), "");
}

TEST(TBoundLabel, ItsPlaceIsReadOnlyAndItsSizeWritable)
{
    std::unique_ptr<TBoundLabel> bound(Create<TBoundLabel>(nullptr));
    bound->SetAutoSize(false);
    bound->SetBounds(10, 20, 30, 40);
    EXPECT_EQ(GetOrdProp(bound.get(), "Left"), 10);
    EXPECT_EQ(GetOrdProp(bound.get(), "Top"), 20);
    EXPECT_THROW(SetOrdProp(bound.get(), "Left", 5), EPropertyError);
    EXPECT_THROW(SetOrdProp(bound.get(), "Top", 5), EPropertyError);
    SetOrdProp(bound.get(), "Width", 90);
    SetOrdProp(bound.get(), "Height", 13);
    EXPECT_EQ(bound->BoundsRect(), (TRect{10, 20, 100, 33}));
    SetEnumProp(bound.get(), "Alignment", "taRightJustify");
    SetEnumProp(bound.get(), "Layout", "tlCenter");
    EXPECT_EQ(bound->Alignment(), taRightJustify);
    EXPECT_EQ(bound->Layout(), tlCenter);
    // A caption label is placed by its control, never by the form's layout.
    for (const char* absent : {"Align", "Anchors", "Visible", "Enabled"})
        EXPECT_FALSE(IsPublishedProp(bound.get(), absent)) << absent;
}
