/*
 * Checks how TCanvas::DrawText breaks, places and clips text, by drawing on a recording canvas and
 * reading back the text operations. A table of layouts goes through one loop, which compares each
 * recorded line and its corner with what the row expects. Two further tests cover measuring, which
 * records nothing, and drawing without a clip.
 */
#include <gtest/gtest.h>

#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "platform/vcl/tcanvas.h"

namespace {

// The default font is 6 pixels a byte and 12 a line.
struct Drawn {
    std::string text;
    int x, y;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Drawn; a
// mismatch then prints as "abc def" at 3,0 instead of raw bytes.
void PrintTo(const Drawn& d, std::ostream* os) { *os << '"' << d.text << "\" at " << d.x << "," << d.y; }

struct LayoutCase {
    std::string text;
    TRect rect;
    unsigned format;
    std::vector<Drawn> drawn;
    std::source_location where;
};

// The default argument is evaluated at the call, so where holds the line of the table row and a
// failure points there.
LayoutCase Row(std::string text, TRect rect, unsigned format, std::vector<Drawn> drawn,
               std::source_location where = std::source_location::current())
{
    return {std::move(text), rect, format, std::move(drawn), where};
}

const TRect kBox{0, 0, 48, 100};

// Positions follow from the byte width. In the 48-pixel box "abc def" takes 42, so it centres at
// (48 - 42) / 2 = 3 and right-aligns at 6. A Chinese character counts as two bytes, 12 pixels, so
// three fit in 40 and the fourth, ending at 48, starts a new line.
const LayoutCase kLayouts[] = {
    Row("abc def ghi", kBox, DT_LEFT, {{"abc def ghi", 0, 0}}),
    Row("abc def ghi", kBox, DT_WORDBREAK, {{"abc def", 0, 0}, {"ghi", 0, 12}}),
    Row("abc def ghi", kBox, DT_WORDBREAK | DT_CENTER, {{"abc def", 3, 0}, {"ghi", 15, 12}}),
    Row("abc def ghi", kBox, DT_WORDBREAK | DT_RIGHT, {{"abc def", 6, 0}, {"ghi", 30, 12}}),
    Row("abc def ghi", {10, 20, 58, 120}, DT_WORDBREAK | DT_CENTER, {{"abc def", 13, 20}, {"ghi", 25, 32}}),
    // The blanks at a break belong to neither line.
    Row("abc    def", {0, 0, 30, 100}, DT_WORDBREAK, {{"abc", 0, 0}, {"def", 0, 12}}),
    // A word wider than the box stays whole, unless the box breaks as an edit does.
    Row("abcdefghij", {0, 0, 36, 100}, DT_WORDBREAK, {{"abcdefghij", 0, 0}}),
    Row("abcdefghij", {0, 0, 36, 100}, DT_WORDBREAK | DT_EDITCONTROL, {{"abcdef", 0, 0}, {"ghij", 0, 12}}),
    Row("ab cdefghijkl", {0, 0, 36, 100}, DT_WORDBREAK | DT_EDITCONTROL, {{"ab", 0, 0}, {"cdefgh", 0, 12}, {"ijkl", 0, 24}}),
    // A double-byte character is never split; the line may break between any two of them.
    Row("一二三四五", {0, 0, 40, 100}, DT_WORDBREAK, {{"一二三", 0, 0}, {"四五", 0, 12}}),
    Row("ab一二", {0, 0, 30, 100}, DT_WORDBREAK, {{"ab一", 0, 0}, {"二", 0, 12}}),
    Row("一二ab", {0, 0, 30, 100}, DT_WORDBREAK, {{"一二", 0, 0}, {"ab", 0, 12}}),
    Row("ab\r\ncd\nef", kBox, DT_LEFT, {{"ab", 0, 0}, {"cd", 0, 12}, {"ef", 0, 24}}),
    Row("ab\r\ncd", kBox, DT_SINGLELINE, {{"ab\r\ncd", 0, 0}}),
    // Only a single line stands in the middle or at the bottom.
    Row("abc", {0, 0, 60, 30}, DT_SINGLELINE | DT_CENTER | DT_VCENTER, {{"abc", 21, 9}}),
    Row("abc", {0, 0, 60, 30}, DT_SINGLELINE | DT_BOTTOM, {{"abc", 0, 18}}),
    Row("abc", {0, 0, 60, 30}, DT_VCENTER, {{"abc", 0, 0}}),
    Row("&Save a&&b", kBox, DT_SINGLELINE, {{"Save a&b", 0, 0}}),
    Row("&Save", kBox, DT_SINGLELINE | DT_NOPREFIX, {{"&Save", 0, 0}}),
    Row("", kBox, DT_WORDBREAK, {{"", 0, 0}}),
};

TEST(DrawText, LaysTheTextOutInItsRectangle)
{
    for (const LayoutCase& c : kLayouts) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.text);
        TCanvas canvas;
        TRect rect = c.rect;
        const int height = canvas.DrawText(AnsiString(c.text), rect, c.format);
        std::vector<Drawn> drawn;
        for (const TCanvasOp& op : canvas.Recording()) {
            ASSERT_EQ(op.kind, TCanvasOp::Text);
            EXPECT_EQ(op.clip, std::optional<TRect>(c.rect));
            drawn.push_back({op.text.Std(), op.rect.Left, op.rect.Top});
        }
        EXPECT_EQ(drawn, c.drawn);
        // Holds for empty text too: its row expects one empty operation, so the height is one
        // line, 12.
        EXPECT_EQ(height, 12 * static_cast<int>(c.drawn.size()));
        EXPECT_EQ(rect, c.rect);
    }
}

// With word break the width of 48 is kept and only the bottom moves, to two lines of 12. Without
// it the rectangle grows to the widest line: "abcd" is 24, so the right edge becomes 5 + 24 = 29.
TEST(DrawText, MeasuresWithoutDrawing)
{
    TCanvas canvas;
    TRect broken = kBox;
    EXPECT_EQ(canvas.DrawText("abc def ghi", broken, DT_WORDBREAK | DT_CALCRECT), 24);
    EXPECT_EQ(broken, (TRect{0, 0, 48, 24}));
    TRect lines{5, 5, 6, 6};
    EXPECT_EQ(canvas.DrawText("ab\r\nabcd", lines, DT_CALCRECT), 24);
    EXPECT_EQ(lines, (TRect{5, 5, 29, 29}));
    EXPECT_TRUE(canvas.Recording().empty());
}

TEST(DrawText, DrawsOutsideTheRectangleOnlyWhenNotClipped)
{
    TCanvas canvas;
    TRect rect{0, 0, 12, 12};
    canvas.DrawText("abcdef", rect, DT_NOCLIP);
    ASSERT_EQ(canvas.Recording().size(), 1u);
    EXPECT_EQ(canvas.Recording()[0].clip, std::nullopt);
    EXPECT_EQ(canvas.Recording()[0].rect, (TRect{0, 0, 36, 12}));
}

}  // namespace
