/*
 * Draws a decoded picture stretched to fill a rectangle, or a crossed box in its place when there
 * are no pixels. The first failure under each control name is also reported as a diagnostic, with
 * the decoder's error where there is one.
 */
#include "platform/display/pictures.h"

#include <set>
#include <string>

#include "platform/vcl/tcontrol.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/diagnostics.h"

namespace zq::display {
namespace {

std::string NameOf(const TControl* control)
{
    if (!control)
        return "?";
    // A form without a parent names itself; a form placed inside another control is named like any
    // control, under its parent form.
    const TCustomForm* form = control->Is<TCustomForm>() && !control->Parent() ? static_cast<const TCustomForm*>(control)
                                                                                : control->ParentForm();
    std::string name = form ? std::string(form->ClassName()) : std::string("no form");
    if (control != form)
        name += "." + (control->Name().IsEmpty() ? std::string(control->ClassName()) : control->Name().Std());
    return name;
}

void Crossed(Surface& s, const TRect& r)
{
    s.Fill(r, clWindow);
    s.Frame(r, clBtnShadow);
    s.Line(r.Left, r.Top, r.Right - 1, r.Bottom - 1, clBtnShadow);
    s.Line(r.Right - 1, r.Top, r.Left, r.Bottom - 1, clBtnShadow);
}

}  // namespace

void PaintPicture(Surface& s, const TRect& r, const TPixelImage* pixels, const TControl* control, std::string_view className)
{
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    if (!pixels || pixels->Empty()) {
        Crossed(s, r);
        static std::set<std::string> told;
        std::string who = NameOf(control);
        // Painting repeats, so the set lets each name through once. Unnamed controls of one class
        // on one form share a name, and so one report.
        if (told.insert(who).second)
            Diagnose("picture of " + who + " (" + std::string(className) + ") cannot be decoded: " +
                     (pixels ? pixels->error : std::string("no pixels")));
        return;
    }
    cairo_t* cr = s.Cairo();
    // Cairo borrows the pixels without copying them, so they must outlive the surface. The cast
    // only satisfies its signature: as a source they are just read.
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels->pixels.data())), CAIRO_FORMAT_ARGB32, pixels->width,
        pixels->height, pixels->width * 4);
    cairo_save(cr);
    cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
    cairo_clip(cr);
    // The move comes before the scale, so the offset itself is not scaled: a 16 pixel wide image
    // in a 32 pixel rectangle is doubled from its left edge.
    cairo_translate(cr, r.Left, r.Top);
    const bool same = r.Width() == pixels->width && r.Height() == pixels->height;
    if (!same)
        cairo_scale(cr, static_cast<double>(r.Width()) / pixels->width, static_cast<double>(r.Height()) / pixels->height);
    cairo_set_source_surface(cr, source, 0, 0);
    // Glyphs and icons keep their pixels; a photograph made smaller is smoothed.
    bool smaller = r.Width() < pixels->width || r.Height() < pixels->height;
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), smaller ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(source);
}

}  // namespace zq::display
