/*
 * Sizes, draws and hit-tests a message box. The constructor splits the text into lines, picks the
 * buttons and the focused one, and fixes the box's size from the measured text. Painting and
 * hit-testing both take button places from the same function, so what is drawn is what answers a
 * click. Focus and the pressed answer are the only things that change afterwards, and they show at
 * the next paint.
 */
#include "platform/display/messagebox.h"

#include <algorithm>

#include "platform/vcl/builtintexts.h"

namespace zq::display {
namespace {

constexpr int kSide = 3, kCaption = 19, kButtonWidth = 75, kButtonHeight = 23, kGap = 6, kMargin = 12, kIcon = 32;
constexpr int kLine = 16;

void UseBoxFont(TFont& font) { font.SetSize(9); }

// Splits at line feeds and drops carriage returns, so "a\r\nb" gives two lines. Empty text still
// gives one empty line, which keeps its height in the box.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}

}  // namespace

MessageBoxView::MessageBoxView(const MessageBoxRequest& box)
    : box_(box), lines_(LinesOf(box.text)), answers_(MessageBoxButtons(box.type))
{
    // At least one answer must exist: Focused() indexes the list and MoveFocus() divides by its
    // size.
    if (answers_.empty())
        answers_.push_back(IDOK);
    int wanted = DefaultAnswer(box.type);
    // Focus stays on the first button when the wanted answer is not among them.
    for (size_t i = 0; i < answers_.size(); ++i)
        if (answers_[i] == wanted)
            focus_ = static_cast<int>(i);
    // Text can only be measured through a surface, so a one pixel one serves before the box has a
    // size.
    Surface measure(1, 1);
    TFont font;
    UseBoxFont(font);
    for (const std::string& line : lines_)
        textWidth_ = std::max(textWidth_, measure.TextPixels(AnsiString(line), font));
    // The last button has no gap after it: three take 3 * 81 - 6 = 237 pixels.
    int buttons = static_cast<int>(answers_.size()) * (kButtonWidth + kGap) - kGap;
    bool icon = (box.type & MB_ICONMASK) != 0;
    int content = (icon ? kIcon + kMargin : 0) + textWidth_;
    width_ = 2 * kSide + 2 * kMargin + std::max({content, buttons, measure.TextPixels(AnsiString(box.caption), font) + 40, 120});
    int textHeight = std::max(static_cast<int>(lines_.size()) * kLine, icon ? kIcon : 0);
    // The same stack that Paint() walks down: one line without an icon gives 6 + 19 + 12 + 16 + 12
    // + 23 + 12 = 100.
    height_ = 2 * kSide + kCaption + kMargin + textHeight + kMargin + kButtonHeight + kMargin;
}

TRect MessageBoxView::ButtonRect(size_t index) const
{
    int total = static_cast<int>(answers_.size()) * (kButtonWidth + kGap) - kGap;
    int left = (width_ - total) / 2 + static_cast<int>(index) * (kButtonWidth + kGap);
    int top = height_ - kSide - kMargin - kButtonHeight;
    return {left, top, left + kButtonWidth, top + kButtonHeight};
}

int MessageBoxView::AnswerAt(TPoint at) const
{
    for (size_t i = 0; i < answers_.size(); ++i) {
        TRect r = ButtonRect(i);
        if (at.X >= r.Left && at.X < r.Right && at.Y >= r.Top && at.Y < r.Bottom)
            return answers_[i];
    }
    return 0;
}

int MessageBoxView::CancelAnswer() const
{
    if (std::find(answers_.begin(), answers_.end(), IDCANCEL) != answers_.end())
        return IDCANCEL;
    if (answers_.size() == 1 && answers_[0] == IDOK)
        return IDOK;
    return 0;
}

void MessageBoxView::MoveFocus(int step)
{
    int n = static_cast<int>(answers_.size());
    // The remainder of a negative number is negative in C++, hence the added n: with three
    // buttons, a step of -1 from 0 gives -1, then 2, the last.
    focus_ = ((focus_ + step) % n + n) % n;
}

void MessageBoxView::Paint(Surface& s)
{
    TRect all{0, 0, width_, height_};
    s.Fill(all, clBtnFace);
    s.Raised(all);
    TFont font;
    UseBoxFont(font);
    TRect bar{kSide, kSide, width_ - kSide, kSide + kCaption - 1};
    s.Fill(bar, clActiveCaption);
    TFont bold;
    bold.Assign(&font);
    bold.SetStyle(TFontStyles{fsBold});
    s.Text(bar.Left + 4, bar.Top + 1, AnsiString(box_.caption), bold, clCaptionText);
    int top = kSide + kCaption + kMargin;
    int left = kSide + kMargin;
    UINT icon = box_.type & MB_ICONMASK;
    if (icon != 0) {
        TRect r{left, top, left + kIcon, top + kIcon};
        TColor color = icon == MB_ICONERROR ? clRed : icon == MB_ICONWARNING ? clYellow : clBlue;
        s.Dot(r, icon == MB_ICONWARNING ? clBlack : color);
        // A warning's yellow disc leaves a 2 pixel black rim; for the other icons both discs have
        // one colour and no rim shows.
        s.Dot({r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2}, color);
        const char* mark = icon == MB_ICONERROR ? "X" : icon == MB_ICONWARNING ? "!" : icon == MB_ICONQUESTION ? "?" : "i";
        TFont big;
        big.Assign(&bold);
        big.SetSize(14);
        int w = s.TextPixels(mark, big);
        s.Text(r.Left + (kIcon - w) / 2, r.Top + 4, mark, big, icon == MB_ICONWARNING ? clBlack : clWhite);
        left += kIcon + kMargin;
    }
    for (size_t i = 0; i < lines_.size(); ++i)
        s.Text(left, top + static_cast<int>(i) * kLine, AnsiString(lines_[i]), font, clWindowText);
    for (size_t i = 0; i < answers_.size(); ++i) {
        TRect r = ButtonRect(i);
        s.Fill(r, clBtnFace);
        bool focused = static_cast<int>(i) == focus_;
        if (focused) {
            s.Frame(r, clBlack);
            // The black frame takes the outermost pixel, so the bevel, text and focus rectangle
            // move inside it.
            r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
        }
        if (pressed_ == answers_[i])
            s.Frame(r, clBtnShadow);
        else
            s.Raised(r);
        AnsiString name = BoxButtonText(answers_[i]);
        int w = s.TextPixels(name, font);
        s.Text(r.Left + (r.Width() - w) / 2, r.Top + (r.Height() - FontPixels(font)) / 2 - 2, name, font, clBtnText);
        if (focused)
            s.FocusRect({r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3});
    }
}

}  // namespace zq::display
