/*
 * Turns drawing calls into a list of self-contained operations that Replay hands to a device in
 * the order they were drawn. The drawing methods copy the colours, font and pen position they need
 * into an operation, and Record narrows its clip and appends it, so later changes to the tools do
 * not alter what is already recorded. Text is measured from its byte count and the font size
 * alone, so layout does not depend on a screen. BeginPaint must come before each paint, or the new
 * operations pile up behind the old ones.
 */
#include "platform/vcl/tcanvas.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/win/codepage.h"

int LaidOutFontPixels(const TFont& font)
{
    // A size may be negative, and its sign is dropped. Adding 36, half of 72, rounds to the
    // nearest pixel: size 8 at 96 pixels an inch gives 804 / 72 = 11. The result is at least 1, so
    // a line has some height even at size 0.
    int size = font.Size() < 0 ? -font.Size() : font.Size();
    return std::max(1, (size * TFont::kPixelsPerInch + 36) / 72);
}

int LaidOutTextWidth(const AnsiString& text, const TFont& font)
{
    return static_cast<int>(text.Length()) * std::max(1, LaidOutFontPixels(font) / 2);
}

namespace {

std::optional<TRect> Intersect(std::optional<TRect> a, std::optional<TRect> b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    // Rectangles that do not meet give an empty one, not nullopt, which would mean no clipping:
    // 0..10 and 20..30 give Left 20 and Right 10, and Right is then raised to 20.
    TRect r{std::max(a->Left, b->Left), std::max(a->Top, b->Top), std::min(a->Right, b->Right),
            std::min(a->Bottom, b->Bottom)};
    if (r.Right < r.Left)
        r.Right = r.Left;
    if (r.Bottom < r.Top)
        r.Bottom = r.Top;
    return r;
}

}  // namespace

TCanvas::TCanvas() : font_(std::make_unique<TFont>()) {}

void TCanvas::BeginPaint()
{
    ops_.clear();
    clip_.reset();
    orientation_ = 0;
    // Only the brush's style is reset here; its colour, the pen and the font stay as they were.
    brush_.Style = bsSolid;
}

void TCanvas::SelectLogFont(const LOGFONTA& font)
{
    // A face name that fills all 32 bytes has no terminating zero, so the length is bounded by the
    // array.
    font_->SetName(AnsiString(std::string(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName))));
    if (font.lfHeight != 0)
        font_->SetHeight(font.lfHeight);
    TFontStyles style;
    if (font.lfWeight >= 700)
        style << fsBold;
    if (font.lfItalic)
        style << fsItalic;
    font_->SetStyle(style);
    orientation_ = font.lfEscapement;
}

int TCanvas::TextWidth(const AnsiString& text) const
{
    return LaidOutTextWidth(text, *font_);
}

int TCanvas::TextHeight(const AnsiString&) const { return LaidOutFontPixels(*font_); }

void TCanvas::Replay(TCanvasDevice& device) const
{
    for (const TCanvasOp& op : ops_)
        device.Draw(op);
}

void TCanvas::Record(TCanvasOp op)
{
    // The clip is fixed now, since clip_ may change before the replay; an operation's own clip can
    // only shrink it.
    op.clip = Intersect(clip_, op.clip);
    ops_.push_back(std::move(op));
}

TCanvasOp TCanvas::TextOp(int x, int y, const AnsiString& text) const
{
    TCanvasOp op;
    op.kind = TCanvasOp::Text;
    op.rect = {x, y, x + TextWidth(text), y + TextHeight(text)};
    op.text = text;
    op.color = font_->Color();
    op.background = brush_.Style == bsClear ? clNone : brush_.Color;
    op.fontSize = font_->Size();
    op.fontName = font_->Name();
    op.fontStyle = font_->Style();
    op.orientation = orientation_;
    return op;
}

void TCanvas::TextOut(int x, int y, const AnsiString& text) { Record(TextOp(x, y, text)); }

void TCanvas::TextRect(const TRect& rect, int x, int y, const AnsiString& text)
{
    TCanvasOp op = TextOp(x, y, text);
    op.clip = rect;
    Record(std::move(op));
}

void TCanvas::FillRect(const TRect& rect)
{
    // A clear brush fills nothing.
    if (brush_.Style == bsClear)
        return;
    TCanvasOp op;
    op.kind = TCanvasOp::FillRect;
    op.rect = rect;
    op.color = brush_.Color;
    Record(std::move(op));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    TCanvasOp op;
    op.kind = TCanvasOp::Rectangle;
    op.rect = {left, top, right, bottom};
    op.color = brush_.Color;
    op.outline = pen_.Color;
    Record(std::move(op));
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic)
{
    if (graphic && !graphic->Empty())
        StretchDraw({x, y, x + graphic->Width(), y + graphic->Height()}, graphic);
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic* graphic, int imageIndex)
{
    if (!graphic || graphic->Empty())
        return;
    DrawPixels(rect, graphic->Pixels(rect.Width(), rect.Height()), AnsiString(graphic->ClassName()), imageIndex);
}

void TCanvas::DrawPixels(const TRect& rect, std::shared_ptr<const zq::TPixelImage> pixels, const AnsiString& className,
                         int imageIndex)
{
    TCanvasOp op;
    op.kind = TCanvasOp::Picture;
    op.rect = rect;
    op.image = imageIndex;
    op.text = className;
    op.pixels = std::move(pixels);
    Record(std::move(op));
}

void TCanvas::DrawFocusRect(const TRect& rect)
{
    TCanvasOp op;
    op.kind = TCanvasOp::FocusRect;
    op.rect = rect;
    Record(std::move(op));
}

void TCanvas::LineTo(int x, int y)
{
    TCanvasOp op;
    op.kind = TCanvasOp::Line;
    op.rect = {pen_at_.X, pen_at_.Y, x, y};
    op.color = pen_.Color;
    Record(std::move(op));
    pen_at_ = {x, y};
}

namespace {

// The accelerator marks taken out: "&x" shows x, "&&" shows "&".
std::string WithoutPrefix(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

std::vector<std::string> HardLines(const std::string& text, bool single)
{
    std::vector<std::string> lines;
    if (single) {
        lines.push_back(text);
        return lines;
    }
    size_t from = 0;
    // "a\r\nb" gives "a" and "b"; at > from keeps the look back for the CR inside the current
    // line. A text ending in LF gets a last empty line, and an empty text gives one empty line.
    for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at > from && text[at - 1] == '\r' ? at - 1 - from : at - from));
    lines.push_back(text.substr(from));
    return lines;
}

std::string TrimLeft(const std::string& text)
{
    size_t from = text.find_first_not_of(' ');
    return from == std::string::npos ? std::string() : text.substr(from);
}

std::string TrimRight(const std::string& text)
{
    size_t to = text.find_last_not_of(' ');
    return to == std::string::npos ? std::string() : text.substr(0, to + 1);
}

size_t CharLength(const std::string& text, size_t at)
{
    // A lead byte at the very end counts as a single byte, so the step never passes the end of the
    // text.
    return IsDBCSLeadByte(static_cast<BYTE>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

}  // namespace

int TCanvas::DrawText(const AnsiString& text, TRect& rect, unsigned format)
{
    const std::string shown = format & DT_NOPREFIX ? text.Std() : WithoutPrefix(text.View());
    const bool single = format & DT_SINGLELINE;
    const int width = rect.Width();
    auto measure = [this](const std::string& line) { return TextWidth(AnsiString(line)); };
    std::vector<std::string> lines;
    for (const std::string& hard : HardLines(shown, single)) {
        if (!(format & DT_WORDBREAK) || single) {
            lines.push_back(hard);
            continue;
        }
        // A line grows a character at a time and breaks at its last chance when it passes the edge.
        std::string line;
        size_t lastBreak = std::string::npos;
        bool afterDouble = false;
        for (size_t i = 0; i < hard.size();) {
            const size_t n = CharLength(hard, i);
            const std::string piece = hard.substr(i, n);
            // A blank, and either side of a double-byte character, is a place to break.
            if (piece == " " || ((n == 2 || afterDouble) && !line.empty()))
                lastBreak = line.size();
            // A blank may pass the edge, as it is trimmed at a break, and the first piece of a
            // line is taken however wide, so the loop always moves on. With 5 pixels a byte and a
            // width of 20, "ab cd" reaches "ab c" at 20; "d" would make 25, so "ab" is stored, "
            // c" becomes "c", and "d" is tried again.
            if (!line.empty() && piece != " " && measure(line + piece) > width) {
                if (lastBreak != std::string::npos && lastBreak > 0) {
                    std::string rest = line.substr(lastBreak);
                    line.resize(lastBreak);
                    lines.push_back(TrimRight(line));
                    line = TrimLeft(rest);
                    lastBreak = std::string::npos;
                    continue;  // the piece is tried again on the new line
                }
                // A word with no break in it runs past the edge unless this flag is set; the cut
                // then falls between whole characters.
                if (format & DT_EDITCONTROL) {
                    lines.push_back(line);
                    line.clear();
                    continue;
                }
            }
            line += piece;
            afterDouble = n == 2;
            i += n;
        }
        lines.push_back(TrimRight(line));
    }
    const int lineHeight = TextHeight(AnsiString(shown));
    const int height = lineHeight * static_cast<int>(lines.size());
    if (format & DT_CALCRECT) {
        // A wrapped text keeps its width, as the breaks were chosen for it.
        if (!(format & DT_WORDBREAK) || single) {
            int widest = 0;
            for (const std::string& line : lines)
                widest = std::max(widest, measure(line));
            rect.Right = rect.Left + widest;
        }
        rect.Bottom = rect.Top + height;
        return height;
    }
    int y = rect.Top;
    // Vertical placing is for a single line only, and DT_VCENTER wins over DT_BOTTOM: a line of 11
    // in a height of 25 starts 7 down.
    if (single && (format & DT_VCENTER))
        y = rect.Top + (rect.Height() - lineHeight) / 2;
    else if (single && (format & DT_BOTTOM))
        y = rect.Bottom - lineHeight;
    for (const std::string& line : lines) {
        const int w = measure(line);
        int x = rect.Left;
        if (format & DT_CENTER)
            x = rect.Left + (width - w) / 2;
        else if (format & DT_RIGHT)
            x = rect.Right - w;
        // DT_NOCLIP lifts only the clip to rect; Record still applies the canvas's own.
        TCanvasOp op = TextOp(x, y, AnsiString(line));
        if (!(format & DT_NOCLIP))
            op.clip = rect;
        Record(std::move(op));
        y += lineHeight;
    }
    return height;
}
