// Pictures decoded into pixels: bitmaps of every depth and coding, icons of several sizes, JPEG
// images, and what buttons and image lists make of them.

#include <gtest/gtest.h>

#include <source_location>

#include "layoutform.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstream.h"
#include "platform/vcl/paintcycle.h"
#include "platform/vcl/tbitbtn.h"
#include "platform/vcl/ticon.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tspeedbutton.h"
// The pictures the tests load by name.
#include "vcl/halves.jpg.h"
#include "vcl/testglyph.bmp.h"

namespace {

// Plain 8-bit channels with no alpha. Bitmap and icon pixels written from this must come out fully
// opaque unless a mask drops them.
struct Rgb {
    uint8_t r, g, b;
};
// The order matters twice: the indices are the palette entries of the 4-bit and 8-bit files, and
// entries 3 and 4 (white and black) double as the two colours of a 1-bit file.
constexpr Rgb kColours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 0}};
// A picture 3 by 2 of the colours by index, rows from the top; a 1-bit picture is black and white.
constexpr int kPicture[2][3] = {{0, 1, 2}, {3, 4, 5}};

// The value that At must return, laid out as alpha, red, green, blue from the top byte down. Pixel
// (1, 0) has index 1: at 24 bits that is green, 0xFF00FF00, while at 1 bit the odd index stands
// for white, 0xFFFFFFFF. Channels are only 0 or 255, so the 16-bit forms can be compared exactly
// too.
uint32_t Expected(int bpp, int x, int y)
{
    int i = kPicture[y][x];
    Rgb c = bpp == 1 ? kColours[i % 2 ? 3 : 4] : kColours[i];
    return 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b;
}

// Low byte first, as bitmap and icon files store numbers. Bits above the sixteenth are dropped,
// which Put32 avoids by masking its lower half.
void Put16(std::vector<uint8_t>& d, uint32_t v)
{
    d.push_back(static_cast<uint8_t>(v));
    d.push_back(static_cast<uint8_t>(v >> 8));
}
// A negative height cast to uint32_t goes through here unchanged, in two's complement.
void Put32(std::vector<uint8_t>& d, uint32_t v)
{
    Put16(d, v & 0xFFFF);
    Put16(d, v >> 16);
}

// The numbers are written straight into the header's compression field, so they must stay the ones
// the file format uses.
enum Coding { kPlain = 0, kRle8 = 1, kRle4 = 2, kFields = 3 };

// A bitmap file of the picture, written as a painting program writes one.
std::vector<uint8_t> Bitmap(int bpp, Coding coding = kPlain, bool topDown = false, bool coreHeader = false)
{
    const int w = 3, h = 2;
    std::vector<uint8_t> header, palette, bits;
    std::vector<Rgb> colours;
    // Deeper pictures carry their colours in the pixels and get no palette. For 1 bit, black comes
    // first so that index 0 is black and 1 is white, as in Expected.
    if (bpp <= 8)
        colours = bpp == 1 ? std::vector<Rgb>{kColours[4], kColours[3]} : std::vector<Rgb>(std::begin(kColours), std::end(kColours));
    // Palette entries are stored blue, green, red. The fourth, unused byte exists only with the
    // 40-byte header; the core header's entries are three bytes long.
    for (const Rgb& c : colours) {
        palette.insert(palette.end(), {c.b, c.g, c.r});
        if (!coreHeader)
            palette.push_back(0);
    }
    // The three channel masks sit between header and pixels, where a palette would be, so adding
    // them to that vector also makes the pixel offset count them. They give red 5 bits, green 6
    // and blue 5.
    if (coding == kFields)
        for (uint32_t mask : {0xF800u, 0x07E0u, 0x001Fu})
            Put32(palette, mask);
    // At 1 bit only the parity of the picture's index survives, matching the choice made in
    // Expected.
    auto index = [&](int x, int y) { return bpp == 1 ? kPicture[y][x] % 2 : kPicture[y][x]; };
    for (int row = 0; row < h; ++row) {
        // Bitmap rows are normally stored from the bottom: with two rows, row 0 of the file holds
        // y = 1. A top-down file keeps the picture's order.
        int y = topDown ? row : h - 1 - row;
        std::vector<uint8_t> line;
        if (coding == kRle8 || coding == kRle4) {
            // Each pixel becomes a run of length one: a count, then the value. In the 4-bit coding
            // a run's first pixel is the high half of the byte, so index 5 is written as 01 50.
            for (int x = 0; x < w; ++x)
                line.insert(line.end(), {1, static_cast<uint8_t>(coding == kRle4 ? index(x, y) << 4 : index(x, y))});
            // A zero count followed by zero ends the row.
            line.insert(line.end(), {0, 0});
            bits.insert(bits.end(), line.begin(), line.end());
            // Coded rows skip the padding below, since the end-of-row mark and not a fixed row
            // length separates them.
            continue;
        }
        uint32_t acc = 0;
        int filled = 0;
        for (int x = 0; x < w; ++x) {
            const Rgb& c = kColours[kPicture[y][x]];
            if (bpp <= 8) {
                // Earlier pixels end up in the higher bits. At 4 bits the top row 0, 1, 2 gives
                // the byte 0x01 and leaves a 2 waiting; at 8 bits each pixel fills a byte at once.
                acc = (acc << bpp) | static_cast<uint32_t>(index(x, y));
                filled += bpp;
                if (filled == 8) {
                    line.push_back(static_cast<uint8_t>(acc));
                    acc = filled = 0;
                }
            } else if (bpp == 16) {
                // Without masks 16 bits mean five for each channel. Full red is therefore 0x7C00
                // in the plain form and 0xF800 with the masks above, and both must decode to 255.
                Put16(line, coding == kFields ? ((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3)
                                              : ((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3));
            } else {
                line.insert(line.end(), {c.b, c.g, c.r});
                // The fourth byte is zero, yet Expected wants alpha 0xFF: in these files the byte
                // is filler and must not make the pixel transparent.
                if (bpp == 32)
                    line.push_back(0);
            }
        }
        // A last, partly filled byte is moved up to the high bits. The 1-bit top row is 0, 1, 0,
        // so acc is 2 with three bits filled, and shifting by five gives 0x40.
        if (filled)
            line.push_back(static_cast<uint8_t>(acc << (8 - filled)));
        // Uncoded rows take a multiple of four bytes: three 24-bit pixels are 9 bytes and are
        // padded to 12.
        line.resize((line.size() + 3) / 4 * 4, 0);
        bits.insert(bits.end(), line.begin(), line.end());
    }
    // Zero followed by one marks the end of a run-length coded picture.
    if (coding == kRle8 || coding == kRle4)
        bits.insert(bits.end(), {0, 1});
    // The 12-byte header has 16-bit sizes and no field for compression or palette length, so it
    // can only go with uncoded pictures.
    if (coreHeader) {
        Put32(header, 12);
        Put16(header, w);
        Put16(header, h);
        Put16(header, 1);
        Put16(header, static_cast<uint32_t>(bpp));
    } else {
        Put32(header, 40);
        Put32(header, w);
        // A negative height is how the file says that its rows run from the top.
        Put32(header, static_cast<uint32_t>(topDown ? -h : h));
        Put16(header, 1);
        Put16(header, static_cast<uint32_t>(bpp));
        Put32(header, coding);
        Put32(header, static_cast<uint32_t>(bits.size()));
        Put32(header, 0);
        Put32(header, 0);
        // The palette may be shorter than the depth allows: an 8-bit file here has six entries and
        // not 256, and this count tells the reader so.
        Put32(header, static_cast<uint32_t>(colours.size()));
        Put32(header, 0);
    }
    std::vector<uint8_t> file{'B', 'M'};
    // The file header is 14 bytes long. A plain 24-bit picture has its pixels at 14 + 40 = 54 and
    // a file size of 54 + 24 = 78.
    uint32_t offset = static_cast<uint32_t>(14 + header.size() + palette.size());
    Put32(file, offset + static_cast<uint32_t>(bits.size()));
    Put32(file, 0);
    Put32(file, offset);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), palette.begin(), palette.end());
    file.insert(file.end(), bits.begin(), bits.end());
    return file;
}

template <class Graphic>
std::unique_ptr<Graphic> Loaded(const std::vector<uint8_t>& bytes)
{
    TMemoryStream s;
    s.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    // Writing leaves the stream at its end; without going back the graphic would find nothing to
    // read.
    s.SetPosition(0);
    auto g = std::make_unique<Graphic>();
    g->LoadFromStream(s);
    return g;
}

struct BitmapCase {
    int bpp;
    Coding coding;
    bool topDown, coreHeader;
    std::source_location where;
};

// The default argument is evaluated where Row is called, so a failing case is reported at its own
// line in the table and not at the loop in the test.
BitmapCase Row(int bpp, Coding coding = kPlain, bool topDown = false, bool coreHeader = false,
               std::source_location where = std::source_location::current())
{
    return {bpp, coding, topDown, coreHeader, where};
}

const BitmapCase kBitmaps[] = {
    Row(1), Row(4), Row(8), Row(16), Row(16, kFields), Row(24), Row(32),
    Row(24, kPlain, true), Row(8, kRle8), Row(4, kRle4), Row(8, kPlain, false, true),
};

TEST(Pictures, BitmapsOfEveryDepthAndCodingDecodeToTheirColours)
{
    for (const BitmapCase& c : kBitmaps) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), std::to_string(c.bpp) + " bits");
        auto bitmap = Loaded<TBitmap>(Bitmap(c.bpp, c.coding, c.topDown, c.coreHeader));
        std::shared_ptr<const zq::TPixelImage> pixels = bitmap->Pixels();
        // Stops the test at the first picture that fails to decode, because At below needs pixels
        // to look at.
        ASSERT_FALSE(pixels->Empty()) << pixels->error;
        ASSERT_EQ(pixels->width, 3);
        ASSERT_EQ(pixels->height, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(pixels->At(x, y), Expected(c.bpp, x, y)) << x << "," << y;
        // Compares the pointers, not the contents: the second call must hand back the very same
        // image.
        EXPECT_EQ(bitmap->Pixels(), pixels) << "decoded once";
    }
}

TEST(Pictures, DataThatCannotBeDecodedGivesNoPixelsAndSaysWhy)
{
    std::vector<uint8_t> cut = Bitmap(24);
    // The last row stored is 9 bytes of colour and 3 of padding. Taking four bytes removes one
    // byte of colour; three would have cut padding alone.
    cut.resize(cut.size() - 4);
    auto bitmap = Loaded<TBitmap>(cut);  // the header is sound: it loads
    std::shared_ptr<const zq::TPixelImage> pixels = bitmap->Pixels();
    EXPECT_TRUE(pixels->Empty());
    EXPECT_EQ(pixels->error, "the bitmap's pixels end early");

    std::vector<uint8_t> depth = Bitmap(24);
    // Byte 28 is the low byte of the bits-per-pixel field: 14 bytes of file header, then 14 into
    // the picture's header.
    depth[28] = 7;
    EXPECT_EQ(Loaded<TBitmap>(depth)->Pixels()->error, "bitmaps of 7 bits a pixel are not known");

    TCanvas canvas;
    // Drawing an undecodable picture is still recorded, with its empty pixels, so that the display
    // can tell that something belongs there.
    canvas.Draw(0, 0, bitmap.get());
    ASSERT_EQ(canvas.Recording().size(), 1u);
    EXPECT_TRUE(canvas.Recording()[0].pixels->Empty()) << "the display draws its frame";
}

TEST(Pictures, AJpegImageDecodesThroughTheJpegLibrary)
{
    TJPEGImage jpeg;
    jpeg.LoadFromResourceName("halves.jpg");
    std::shared_ptr<const zq::TPixelImage> pixels = jpeg.Pixels();
    ASSERT_FALSE(pixels->Empty()) << pixels->error;
    EXPECT_EQ(pixels->width, 16);
    EXPECT_EQ(pixels->height, 8);
    // JPEG loses detail, so each channel may be off by up to 24. The shifts stop at 16, which
    // leaves alpha out of the comparison.
    auto near = [](uint32_t p, uint32_t want) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > 24)
                return false;
        return true;
    };
    // Both points lie well away from the middle column, where the two colours can bleed into each
    // other.
    EXPECT_TRUE(near(pixels->At(2, 4), 0xFF0000)) << std::hex << pixels->At(2, 4);
    EXPECT_TRUE(near(pixels->At(13, 4), 0x0000FF)) << std::hex << pixels->At(13, 4);

    // A frame header and the end, with no scan between them.
    auto noScan = Loaded<TJPEGImage>({0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x10, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xD9});
    // The size comes from the header alone, so it is known even though decoding fails and leaves
    // an error text.
    EXPECT_EQ(noScan->Width(), 16);
    EXPECT_TRUE(noScan->Pixels()->Empty());
    EXPECT_FALSE(noScan->Pixels()->error.empty());
    EXPECT_THROW(jpeg.LoadFromResourceName("missing.jpg"), EInvalidGraphic);
}

// An icon image of one colour: 8 bits with its mask (the top left pixel masked), or 24 bits.
std::vector<uint8_t> IconImage(int size, int bpp, Rgb colour)
{
    std::vector<uint8_t> d;
    Put32(d, 40);
    Put32(d, static_cast<uint32_t>(size));
    // An icon's header counts the colour rows and the mask rows together, hence twice the size.
    Put32(d, static_cast<uint32_t>(2 * size));
    Put16(d, 1);
    Put16(d, static_cast<uint32_t>(bpp));
    // The rest of the header is zero except the fifth field, the palette length, which is 1 for
    // the 8-bit image.
    for (int i = 0; i < 6; ++i)
        Put32(d, bpp == 8 ? (i == 4 ? 1 : 0) : 0);
    if (bpp == 8)
        d.insert(d.end(), {colour.b, colour.g, colour.r, 0});
    // Bytes in a row, rounded up to four. Size 16 at 8 bits gives 16 and size 32 at 24 bits gives
    // 96, so neither has padding and the blue, green, red cycle below restarts cleanly on each
    // row.
    size_t stride = (static_cast<size_t>(size) * static_cast<size_t>(bpp) / 8 + 3) / 4 * 4;
    for (int y = 0; y < size; ++y)
        for (size_t x = 0; x < stride; ++x)
            d.push_back(bpp == 8 ? 0 : x % 3 == 0 ? colour.b : x % 3 == 1 ? colour.g : colour.r);
    // The mask has one bit a pixel and rows padded to four bytes: sizes 16 and 32 both take 4.
    size_t mask = (static_cast<size_t>(size) + 31) / 32 * 4;
    for (int y = 0; y < size; ++y)
        for (size_t x = 0; x < mask; ++x)
            d.push_back(y == size - 1 && x == 0 ? 0x80 : 0);  // the last row stored is the top one
    return d;
}

// A directory of 16-byte entries after a 6-byte head, then the images in the same order. With two
// images the first starts at 6 + 32 = 38, and each later offset adds the length of the image
// before it.
std::vector<uint8_t> Icon(const std::vector<std::pair<int, std::vector<uint8_t>>>& images)
{
    std::vector<uint8_t> d;
    Put16(d, 0);
    Put16(d, 1);
    Put16(d, static_cast<uint32_t>(images.size()));
    uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (const auto& [size, image] : images) {
        d.insert(d.end(), {static_cast<uint8_t>(size), static_cast<uint8_t>(size), 0, 0});
        Put16(d, 1);
        Put16(d, 8);
        Put32(d, static_cast<uint32_t>(image.size()));
        Put32(d, offset);
        offset += static_cast<uint32_t>(image.size());
    }
    for (const auto& image : images)
        d.insert(d.end(), image.second.begin(), image.second.end());
    return d;
}

TEST(Pictures, AnIconDrawsItsImageOfTheSizeThatFitsWithItsMask)
{
    auto icon = Loaded<TIcon>(Icon({{16, IconImage(16, 8, {255, 0, 0})}, {32, IconImage(32, 24, {0, 0, 255})}}));
    // Size 24 takes the next larger image, 48 falls back to the largest there is, and 0 and 8 get
    // the smaller one. The colour tells which image was chosen.
    const std::pair<int, uint32_t> kWanted[] = {{0, 0xFFFF0000u}, {16, 0xFFFF0000u}, {24, 0xFF0000FFu}, {32, 0xFF0000FFu},
                                                {48, 0xFF0000FFu}, {8, 0xFFFF0000u}};
    for (auto [size, colour] : kWanted) {
        std::shared_ptr<const zq::TPixelImage> pixels = icon->Pixels(size, size);
        ASSERT_FALSE(pixels->Empty()) << pixels->error;
        EXPECT_EQ(pixels->At(5, 5), colour) << size;
    }
    EXPECT_EQ(icon->Pixels(16, 16)->At(0, 0), 0u) << "the mask leaves the pixel out";

    TImageList list(nullptr);
    list.AddIcon(icon.get());
    TCanvas canvas;
    list.Draw(&canvas, 0, 0, 0);
    // The last argument says whether the item is enabled; the first call leaves it at its default.
    list.Draw(&canvas, 20, 0, 0, false);
    ASSERT_EQ(canvas.Recording().size(), 2u);
    EXPECT_EQ(canvas.Recording()[0].pixels->At(5, 5), 0xFFFF0000u);
    EXPECT_EQ(canvas.Recording()[1].pixels->At(5, 5), 0xFF808080u) << "a disabled item's image is greyed";
}

TEST(Pictures, AGlyphOfTwoImagesShowsTheSecondWhenDisabledAndOneImageShowsGreyed)
{
    FormPtr form = LoadLayout("ButtonFind: TSpeedButton\n  Glyph = \"testglyph.bmp\"\n");
    auto* button = Child<TSpeedButton>(form.get(), "ButtonFind");
    EXPECT_EQ(button->NumGlyphs(), 2) << "a picture twice as wide as high holds two images";
    EXPECT_EQ(button->GlyphSize(), (TPoint{16, 16}));
    std::shared_ptr<const zq::TPixelImage> up = button->Pixels(bsUp);
    EXPECT_EQ(up->At(8, 8), 0xFFFF0000u);
    EXPECT_EQ(up->At(0, 15), 0u) << "the colour of the bottom left pixel is transparent";
    EXPECT_EQ(button->Pixels(bsDisabled)->At(8, 8), 0xFF0000FFu);
    EXPECT_EQ(button->Pixels(bsDown)->At(8, 8), 0xFFFF0000u) << "no third image: the first";

    // Now the whole 32 by 16 picture is one image with no disabled version of its own, so one has
    // to be made from its shape.
    button->SetNumGlyphs(1);
    std::shared_ptr<const zq::TPixelImage> greyed = button->Pixels(bsDisabled);
    EXPECT_EQ(greyed->width, 32);
    EXPECT_EQ(greyed->At(8, 8), 0xFF808080u);
    EXPECT_EQ(greyed->At(12, 12), 0xFFFFFFFFu) << "etched: the highlight below and right of the shape";
    EXPECT_EQ(greyed->At(1, 1), 0u);

    // Caught by hand because the message is checked as well as the type: it must name the place in
    // the layout and the missing picture.
    try {
        LoadLayout("ButtonFind: TSpeedButton\n  Glyph = \"nowhere.bmp\"\n");
        ADD_FAILURE() << "a picture that is not embedded loads";
    } catch (const EReadError& e) {
        EXPECT_NE(e.Message().Std().find("layout.form:3"), std::string::npos) << e.Message().Std();
        EXPECT_NE(e.Message().Std().find("no picture \"nowhere.bmp\""), std::string::npos) << e.Message().Std();
    }
}

struct PlaceCase {
    TButtonLayout layout;
    // For both, -1 means that the distance is worked out from the free room instead of being
    // fixed.
    int margin, spacing;
    TPoint client, text;
    TRect glyph;
    TPoint caption;
    std::source_location where;
};

PlaceCase Place(TButtonLayout layout, int margin, int spacing, TPoint client, TPoint text, TRect glyph, TPoint caption,
                std::source_location where = std::source_location::current())
{
    return {layout, margin, spacing, client, text, glyph, caption, where};
}

// The glyph is 16 by 16.
const PlaceCase kPlaces[] = {
    Place(blGlyphLeft, -1, 4, {60, 24}, {20, 12}, {10, 4, 26, 20}, {30, 6}),
    Place(blGlyphRight, -1, 4, {60, 24}, {20, 12}, {34, 4, 50, 20}, {10, 6}),
    Place(blGlyphTop, -1, 4, {60, 40}, {20, 12}, {22, 4, 38, 20}, {20, 24}),
    Place(blGlyphBottom, -1, 4, {60, 40}, {20, 12}, {22, 20, 38, 36}, {20, 4}),
    Place(blGlyphLeft, 2, -1, {60, 24}, {20, 12}, {2, 4, 18, 20}, {29, 6}),
    Place(blGlyphLeft, -1, -1, {60, 24}, {20, 12}, {8, 4, 24, 20}, {32, 6}),
    Place(blGlyphLeft, -1, 4, {60, 24}, {0, 0}, {22, 4, 38, 20}, {38, 12}),
};

TEST(Pictures, AButtonPutsItsGlyphAndCaptionWhereItsLayoutMarginAndSpacingSay)
{
    // With two images in the 32-wide file the glyph is 16 wide, the size the table of places
    // counts on.
    FormPtr form = LoadLayout("ButtonOk: TBitBtn\n  Glyph = \"testglyph.bmp\"\n  NumGlyphs = 2\n  Layout = blGlyphTop\n");
    auto* button = Child<TBitBtn>(form.get(), "ButtonOk");
    EXPECT_EQ(button->Layout(), blGlyphTop);
    EXPECT_EQ(button->Spacing(), 4);
    EXPECT_EQ(button->Margin(), -1);
    for (const PlaceCase& c : kPlaces) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), "place");
        button->SetLayout(c.layout);
        button->SetMargin(c.margin);
        button->SetSpacing(c.spacing);
        // With margin -1 and spacing 4, glyph, gap and caption take 16 + 4 + 20 = 40 of 60, so the
        // glyph starts at 10 and the caption at 30. A margin of 2 with spacing -1 leaves 42 right
        // of the glyph and centres the caption there, at 18 + 11 = 29. With both -1 the spare 24
        // is split into three eights: 8 and 32. An empty caption drops the spacing, so the glyph
        // alone is centred at 22.
        TButtonGlyph::Placement placed = button->Place({0, 0, c.client.X, c.client.Y}, c.text);
        EXPECT_EQ(placed.glyph, c.glyph);
        EXPECT_EQ(placed.caption, c.caption);
    }
}

}  // namespace
