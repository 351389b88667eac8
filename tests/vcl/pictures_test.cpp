/*
 * Checks where pictures end up and how the controls around them behave, mostly through what they
 * record when painted. Small in-memory files stand in for real pictures: they carry a size and
 * nothing worth decoding, which is enough because the tests compare rectangles, colours of lines
 * and counts and never look at pixels. A test builds a form, sets a control's properties, paints
 * it with PaintControl and reads the operations from its canvas. The image list is drawn on a
 * canvas of its own, and the splitter is driven by mouse messages and judged by the bounds of its
 * neighbours.
 */
#include <gtest/gtest.h>

#include <source_location>

#include "layoutform.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstream.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/paintcycle.h"
#include "platform/vcl/tbevel.h"
#include "platform/vcl/ticon.h"
#include "platform/vcl/timage.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tpanel.h"
#include "platform/vcl/tsplitter.h"

namespace {

// A bitmap file of the given size: the headers are all the picture support reads.
template <class Graphic = TBitmap>
std::unique_ptr<Graphic> Picture(int width, int height)
{
    // 14 bytes of file header and 40 of picture header, zero but for the signature, the header's
    // length and the size.
    std::vector<uint8_t> d(54, 0);
    d[0] = 'B';
    d[1] = 'M';
    d[14] = 40;
    for (int i = 0; i < 4; ++i) {
        d[18 + i] = static_cast<uint8_t>(width >> (8 * i));
        // The height is stored negative, as in a top-down file, and still has to be reported as
        // positive.
        d[22 + i] = static_cast<uint8_t>((-height) >> (8 * i));
    }
    TMemoryStream s;
    s.WriteBuffer(d.data(), static_cast<int64_t>(d.size()));
    s.SetPosition(0);
    auto g = std::make_unique<Graphic>();
    g->LoadFromStream(s);
    return g;
}

std::unique_ptr<TIcon> Icon16()
{
    const std::vector<uint8_t> d = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 4, 0, 0, 0, 22, 0, 0, 0, 1, 2, 3, 4};
    TMemoryStream s;
    s.WriteBuffer(d.data(), static_cast<int64_t>(d.size()));
    s.SetPosition(0);
    auto icon = std::make_unique<TIcon>();
    icon->LoadFromStream(s);
    return icon;
}

struct ImageCase {
    bool stretch, center, proportional;
    int width, height;
    TRect drawn;
    std::source_location where;
};

ImageCase Row(bool stretch, bool center, bool proportional, int width, int height, TRect drawn,
              std::source_location where = std::source_location::current())
{
    return {stretch, center, proportional, width, height, drawn, where};
}

// The image is 100 by 50.
const ImageCase kImages[] = {
    Row(false, false, false, 40, 20, {0, 0, 40, 20}),
    Row(false, true, false, 40, 20, {30, 15, 70, 35}),
    Row(true, false, false, 40, 20, {0, 0, 100, 50}),
    Row(true, false, true, 40, 20, {0, 0, 100, 50}),
    Row(true, false, true, 40, 40, {0, 0, 50, 50}),
    Row(false, true, true, 200, 50, {0, 12, 100, 37}),
    Row(false, false, true, 20, 10, {0, 0, 20, 10}),
};

TEST(Image, DrawsThePictureWhereStretchCenterAndProportionalPutIt)
{
    for (const ImageCase& c : kImages) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), "image");
        FormPtr form = MakeForm("FormImage");
        auto* image = Add<TImage>(form.get(), "ImageLogo", 0, 0, 100, 50);
        image->SetStretch(c.stretch);
        image->SetCenter(c.center);
        image->SetProportional(c.proportional);
        // The temporary bitmap dies at the end of this statement, so the picture must keep a copy
        // for the painting below to have anything to draw.
        image->Picture()->SetGraphic(Picture(c.width, c.height).get());
        // The image is 100 by 50. Centred, 40 by 20 starts at (100 - 40) / 2 = 30 and (50 - 20) /
        // 2 = 15. Stretched in proportion, 40 by 40 grows by the smaller ratio, 50 / 40, to 50 by
        // 50. Proportional without stretch only shrinks: 200 by 50 is halved to 100 by 25 and
        // centred at 12, the half dropped, while 20 by 10 keeps its size.
        EXPECT_EQ(image->DestRect(), c.drawn);
        zq::PaintControl(*image);
        ASSERT_EQ(image->Canvas()->Recording().size(), 1u);
        EXPECT_EQ(image->Canvas()->Recording()[0].kind, TCanvasOp::Picture);
        EXPECT_EQ(image->Canvas()->Recording()[0].rect, c.drawn);
    }
}

TEST(Image, TakesThePicturesSizeWithAutoSizeAndCopiesAnAssignedPicture)
{
    FormPtr form = MakeForm("FormImage");
    auto* image = Add<TImage>(form.get(), "ImageLogo", 5, 6, 100, 50);
    // Without a picture nothing is recorded, not even an empty operation.
    zq::PaintControl(*image);
    EXPECT_TRUE(image->Canvas()->Recording().empty());
    image->SetAutoSize(true);
    TPicture picture;
    picture.SetGraphic(Picture(18, 18).get());
    image->SetPicture(&picture);
    EXPECT_EQ(image->BoundsRect(), (TRect{5, 6, 23, 24}));
    // Changing the source afterwards must not reach the image, which still reports the 18 it was
    // given.
    picture.SetGraphic(Picture(30, 30).get());
    EXPECT_EQ(image->Picture()->Width(), 18);
    EXPECT_TRUE(IsPublishedProp(image, "Picture"));
    EXPECT_FALSE(IsPublishedProp(image, "Caption"));
}

TEST(Bevel, DrawsTheLineOfItsShapeInTheColoursOfItsStyle)
{
    FormPtr form = MakeForm("FormBevel");
    auto* bevel = Add<TBevel>(form.get(), "BevelLine", 0, 30, 200, 2);
    FormPtr loaded = LoadLayout("BevelTitle: TBevel\n  Shape = bsBottomLine\n  Style = bsRaised\n");
    auto* title = Child<TBevel>(loaded.get(), "BevelTitle");
    EXPECT_EQ(title->Shape(), bsBottomLine);
    EXPECT_EQ(title->Style(), bsRaised);

    bevel->SetShape(bsBottomLine);
    zq::PaintControl(*bevel);
    // A reference into the canvas, so it must be read before the next PaintControl replaces what
    // was recorded.
    const auto& ops = bevel->Canvas()->Recording();
    ASSERT_EQ(ops.size(), 2u);
    // The lowered line takes the last two rows of a control 2 high: shadow at 0, highlight just
    // under it at 1.
    EXPECT_EQ(ops[0].rect, (TRect{0, 0, 200, 0}));
    EXPECT_EQ(ops[0].color, clBtnShadow);
    EXPECT_EQ(ops[1].rect, (TRect{0, 1, 200, 1}));
    EXPECT_EQ(ops[1].color, clBtnHighlight);
    bevel->SetShape(bsBox);
    zq::PaintControl(*bevel);
    // Four and not six: each painting starts the recording afresh.
    EXPECT_EQ(bevel->Canvas()->Recording().size(), 4u);
}

TEST(ImageList, KeepsCopiesByIndexAndDrawsThemAtItsSize)
{
    TImageList list(nullptr);
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    list.SetWidth(32);
    list.SetHeight(32);
    auto icon = Icon16();
    EXPECT_EQ(list.AddIcon(icon.get()), 0);
    EXPECT_EQ(list.Add(Picture(40, 40).get()), 1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Image(0)->Is<TIcon>());
    // One change for each picture added. Setting the size of the still empty list before that did
    // not count.
    EXPECT_EQ(changes, 2);

    TCanvas canvas;
    list.Draw(&canvas, 10, 4, 0);
    // Drawing with an index out of range does nothing, whereas Image and Delete throw for one.
    list.Draw(&canvas, 10, 4, 5);
    list.Draw(&canvas, 10, 4, -1);
    ASSERT_EQ(canvas.Recording().size(), 1u);
    EXPECT_EQ(canvas.Recording()[0].rect, (TRect{10, 4, 42, 36}));
    EXPECT_EQ(canvas.Recording()[0].text, "TIcon");

    EXPECT_THROW(list.Image(2), EInvalidOperation);
    EXPECT_THROW(list.Delete(2), EInvalidOperation);
    EXPECT_THROW(list.Add(nullptr), EInvalidOperation);
    TBitmap empty;
    EXPECT_THROW(list.Add(&empty), EInvalidOperation);
    // Deleting moves the later images down, so the bitmap that was at 1 is now at 0.
    list.Delete(0);
    EXPECT_FALSE(list.Image(0)->Is<TIcon>());

    // Images made for one size are no use at another.
    list.SetWidth(16);
    EXPECT_EQ(list.Count(), 0);
}

TEST(Splitter, DraggingResizesTheControlBeforeItWithinMinSize)
{
    FormPtr form = MakeForm("FormSplit");
    form->SetClientWidth(400);
    auto* left = Add<TPanel>(form.get(), "PanelLeft", 0, 0, 100, 100);
    left->SetAlign(alLeft);
    auto* splitter = Add<TSplitter>(form.get(), "Splitter", 100, 0, 3, 100);
    auto* right = Add<TPanel>(form.get(), "PanelRight", 200, 0);
    right->SetAlign(alClient);
    ASSERT_EQ(splitter->Left(), 100);
    int moved = 0;
    splitter->OnMoved = [&](TObject*) { ++moved; };
    // Packs a point as mouse messages do, x in the low word. Going through uint16_t keeps a
    // negative x from spilling its sign bits into y.
    auto at = [](int x, int y) { return static_cast<LPARAM>(static_cast<uint16_t>(x)) | (static_cast<LPARAM>(y) << 16); };

    splitter->Perform(WM_LBUTTONDOWN, 0, at(1, 50));
    // The pointer went from 1 to 41, so the panel grows by 40, from 100 to 140.
    splitter->Perform(WM_MOUSEMOVE, 0, at(41, 50));
    EXPECT_EQ(left->Width(), 140);
    EXPECT_EQ(splitter->Left(), 140);
    // Points are relative to the splitter, which has itself moved to 140: -59 - 1 = -60 takes the
    // panel back to 80, and the right one starts after the splitter's 3.
    splitter->Perform(WM_LBUTTONUP, 0, at(-59, 50));
    EXPECT_EQ(left->Width(), 80);
    EXPECT_EQ(right->Left(), 83);
    // OnMoved comes once, for the finished drag, and not for the move on the way.
    EXPECT_EQ(moved, 1);

    // Either side keeps at least 30. Dragging far left stops at 30; dragging far right stops at
    // 400 - 3 - 30 = 367, which leaves 30 for the right panel.
    for (auto [x, width] : {std::pair{-500, 30}, {500, 400 - 3 - 30}}) {
        splitter->Perform(WM_LBUTTONDOWN, 0, at(1, 50));
        splitter->Perform(WM_LBUTTONUP, 0, at(x, 50));
        EXPECT_EQ(left->Width(), width);
    }
}

}  // namespace
