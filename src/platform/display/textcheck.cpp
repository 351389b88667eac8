/*
 * Paints a form on a surface of its own that records where texts land, then compares the recorded
 * rectangles to find cut labels and overlapping texts. It judges by ink and clip rectangles, not
 * by pixels.
 */
#include "platform/display/textcheck.h"

#include <algorithm>

#include "platform/display/formpainter.h"
#include "platform/display/surface.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tcustomlabel.h"
#include "platform/win/codepage.h"

namespace zq::display {
namespace {

// Rectangles that do not meet give a reversed result, which Empty catches: 0..10 and 20..30 give
// 20..10.
TRect Common(const TRect& a, const TRect& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

bool Empty(const TRect& r) { return r.Width() <= 0 || r.Height() <= 0; }

std::string Named(const Surface::DrawnText& t)
{
    // A text without an owner is reported as a menu's; a control without a name goes by its class.
    std::string name = t.owner ? t.owner->Name().Std() : std::string("(menu)");
    if (name.empty() && t.owner)
        name = std::string(t.owner->ClassName());
    return name + " \"" + ToUtf8(t.text.View()) + "\"";
}

std::string Span(const TRect& r)
{
    return std::to_string(r.Left) + ".." + std::to_string(r.Right) + "," + std::to_string(r.Top) + ".." +
           std::to_string(r.Bottom);
}

}  // namespace

std::vector<std::string> TextFaults(const TCustomForm& form)
{
    Surface surface(form.Width(), form.Height());
    std::vector<Surface::DrawnText> texts;
    surface.RecordTexts(&texts);
    PaintWindow(surface, form, {0, 0, form.Width(), form.Height()}, true);
    surface.RecordTexts(nullptr);
    std::vector<std::string> faults;
    const std::string where = std::string(form.ClassName()) + ": ";
    // Only labels are tested, and only sideways. With a clip ending at 50, ink ending at 51 passes
    // and 52 is reported.
    for (const Surface::DrawnText& t : texts)
        // A pixel of a glyph's edge past the bounds is its smoothing, not a cut.
        if (t.owner && t.owner->Is<TCustomLabel>() && (t.ink.Left < t.clip.Left - 1 || t.ink.Right > t.clip.Right + 1))
            faults.push_back(where + Named(t) + " is cut: its ink spans " + Span(t.ink) + ", its bounds show " + Span(t.clip));
    for (size_t i = 0; i < texts.size(); ++i) {
        const TRect a = Common(texts[i].ink, texts[i].clip);
        // Each pair is compared once, and a text with no visible ink is passed over. Texts of one
        // owner may overlap.
        for (size_t j = i + 1; j < texts.size() && !Empty(a); ++j) {
            if (texts[j].owner == texts[i].owner)
                continue;
            const TRect both = Common(a, Common(texts[j].ink, texts[j].clip));
            if (!Empty(both))
                faults.push_back(where + Named(texts[i]) + " and " + Named(texts[j]) + " overlap at " + Span(both));
        }
    }
    return faults;
}

}  // namespace zq::display
