/*
 * Draws rectangles, edges, marks and text into an in-memory cairo image, and can note where each
 * unrotated text landed. Shapes are drawn without smoothing on whole pixels, while check marks and
 * dots turn smoothing on for themselves. Text goes from code-page bytes through Utf8Of to a Pango
 * layout from LayoutCache, and is then narrowed to the width the class library reserved for it.
 * Both caches are static and shared by all surfaces, with no locking around them.
 */
#include "platform/display/surface.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>

#include "platform/vcl/tcanvas.h"
#include "platform/win/codepage.h"

namespace zq::display {
namespace {

// Laid-out texts by their UTF-8 and their font: a list repaints the same cells over and over, and
// laying out is what text costs.
class LayoutCache {
public:
    static LayoutCache& Get()
    {
        static LayoutCache cache;
        return cache;
    }

    // The layout belongs to the cache, which may free it when a later Layout call evicts it; use
    // it at once or take a reference.
    struct Laid {
        PangoLayout* layout;
        int width;  // the logical width in pixels
    };

    // Finds the layout for this text, size and style or makes it, keeping the most recently used
    // at the front of order_ so that the oldest is dropped when the cache is full.
    Laid Layout(const std::string& utf8, int pixels, TFontStyles style)
    {
        std::string key;
        key.reserve(utf8.size() + 8);
        // Size and style fill exactly three bytes ahead of the text, so the text cannot be
        // mistaken for them. Bold and underlined, for example, gives '0' + 1 + 4 = '5'.
        key += static_cast<char>(pixels & 0xFF);
        key += static_cast<char>((pixels >> 8) & 0xFF);
        key += static_cast<char>('0' + (style.Contains(fsBold) ? 1 : 0) + (style.Contains(fsItalic) ? 2 : 0) +
                                 (style.Contains(fsUnderline) ? 4 : 0) + (style.Contains(fsStrikeOut) ? 8 : 0));
        key += utf8;
        auto it = index_.find(key);
        if (it != index_.end()) {
            // Moving a list node by splice keeps its iterator valid, so index_ needs no update.
            order_.splice(order_.begin(), order_, it->second);
            return {it->second->layout, it->second->width};
        }
        PangoLayout* layout = pango_layout_new(context_);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, FontFamily());
        // An absolute size is in device units, not points, so no screen resolution enters into it:
        // 12 pixels become 12 * PANGO_SCALE.
        pango_font_description_set_absolute_size(font, pixels * PANGO_SCALE);
        pango_font_description_set_weight(font, style.Contains(fsBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(font, style.Contains(fsItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        // A font description has no field for underline or strikeout; they go on the layout as
        // attributes. The list takes over each attribute inserted, and the layout keeps its own
        // reference to the list.
        if (style.Contains(fsUnderline) || style.Contains(fsStrikeOut)) {
            PangoAttrList* attrs = pango_attr_list_new();
            if (style.Contains(fsUnderline))
                pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            if (style.Contains(fsStrikeOut))
                pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
            pango_layout_set_attributes(layout, attrs);
            pango_attr_list_unref(attrs);
        }
        pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
        int width = 0, height = 0;
        pango_layout_get_pixel_size(layout, &width, &height);
        order_.push_front({key, layout, width});
        index_[key] = order_.begin();
        if (order_.size() > kCapacity) {
            // The evicted entry is at the back, never the one just put in front. Its key lives in
            // the list node, so the index entry has to go before pop_back destroys it.
            g_object_unref(order_.back().layout);
            index_.erase(order_.back().key);
            order_.pop_back();
        }
        return {layout, width};
    }

private:
    static constexpr size_t kCapacity = 8192;
    struct Entry {
        std::string key;
        PangoLayout* layout;
        int width;
    };
    LayoutCache()
    {
        // Every layout shares this context and so its font options. Text does not follow
        // cairo_set_antialias, which is why its grey smoothing is chosen here. Hinted metrics keep
        // the advances to whole pixels.
        context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
    }
    PangoContext* context_;
    // Most recently used first; index_ holds an iterator to each entry under the same key, so the
    // two must change together.
    std::list<Entry> order_;
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

// Code-page bytes to UTF-8 for the last texts converted: the same cells come back each paint.
const std::string& Utf8Of(const AnsiString& bytes)
{
    // The returned reference outlives later insertions, as an unordered_map does not move its
    // elements, but not the clear below.
    static std::unordered_map<std::string, std::string> converted;
    auto it = converted.find(bytes.Std());
    if (it != converted.end())
        return it->second;
    // Clearing comes before the insertion, so that the entry returned is still in the map.
    if (converted.size() > 16384)
        converted.clear();
    return converted.emplace(bytes.Std(), ToUtf8(bytes.View())).first->second;
}

double Channel(int32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

}  // namespace

const char* FontFamily() { return "WenQuanYi Micro Hei"; }

int FontPixels(const TFont& font) { return LaidOutFontPixels(font); }

void SetColor(cairo_t* cr, TColor color)
{
    int32_t rgb = ColorToRGB(color);
    // Red is in the lowest byte: 0xFF8000 gives red 0, green 128 / 255 and blue 1.
    cairo_set_source_rgb(cr, Channel(rgb, 0), Channel(rgb, 8), Channel(rgb, 16));
}

// A width or height below 1 becomes 1, so an empty window still has a pixel to draw on. The
// initialisers rely on the members' declared order: sizes, then surface_, then cr_.
Surface::Surface(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_)), cr_(cairo_create(surface_))
{
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr_, 1.0);
}

Surface::~Surface()
{
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

unsigned char* Surface::Data()
{
    // Cairo may hold drawing back; the flush brings it into memory before the bytes are read.
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

int Surface::Stride() const { return cairo_image_surface_get_stride(surface_); }

// Takes surface pixels, whatever Translate is in force. A point outside gives 0, the same as
// black; the mask drops the top byte, which RGB24 leaves unused.
uint32_t Surface::Pixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    const unsigned char* row = Data() + static_cast<size_t>(y) * static_cast<size_t>(Stride());
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

bool Surface::WritePng(const std::string& path)
{
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Surface::Save() { cairo_save(cr_); }
void Surface::Restore() { cairo_restore(cr_); }
void Surface::Translate(int dx, int dy) { cairo_translate(cr_, dx, dy); }

// Narrows the clip already in force; only Restore widens it again. A negative size counts as 0,
// which leaves nothing to draw on.
void Surface::Clip(const TRect& r)
{
    cairo_rectangle(cr_, r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
    cairo_clip(cr_);
}

bool Surface::Touches(const TRect& r)
{
    double x1, y1, x2, y2;
    // The extents come back in the current origin's coordinates, so they compare directly with r.
    cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
    return r.Left < x2 && r.Right > x1 && r.Top < y2 && r.Bottom > y1 && r.Width() > 0 && r.Height() > 0;
}

void Surface::Fill(const TRect& r, TColor color)
{
    if (r.Width() <= 0 || r.Height() <= 0 || color == clNone)
        return;
    SetColor(cr_, color);
    cairo_rectangle(cr_, r.Left, r.Top, r.Width(), r.Height());
    cairo_fill(cr_);
}

void Surface::Frame(const TRect& r, TColor color)
{
    if (r.Width() <= 0 || r.Height() <= 0 || color == clNone)
        return;
    SetColor(cr_, color);
    // A one-pixel stroke lies half to each side of its path, so the path runs through pixel
    // centres: 10 to 20 is stroked from 10.5 to 19.5 and covers pixels 10 to 19.
    cairo_rectangle(cr_, r.Left + 0.5, r.Top + 0.5, r.Width() - 1, r.Height() - 1);
    cairo_stroke(cr_);
}

void Surface::Line(int x1, int y1, int x2, int y2, TColor color)
{
    SetColor(cr_, color);
    // Pixel centres, with the end pixel left out as a pen leaves it.
    if (y1 == y2) {
        // Works in either direction: 2 to 6 fills pixels 2 to 5, and 6 to 2 fills 3 to 6. Equal
        // ends fill one pixel.
        Fill({std::min(x1, x2 + 1), y1, std::max(x1 + 1, x2), y1 + 1}, color);
        return;
    }
    if (x1 == x2) {
        Fill({x1, std::min(y1, y2 + 1), x1 + 1, std::max(y1 + 1, y2)}, color);
        return;
    }
    cairo_move_to(cr_, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr_, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cr_);
}

void Surface::Bevel(const TRect& r, TColor light, TColor dark)
{
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    Fill({r.Left, r.Top, r.Right - 1, r.Top + 1}, light);
    Fill({r.Left, r.Top, r.Left + 1, r.Bottom - 1}, light);
    // The dark strips run the full length, so the top right and bottom left corners are dark.
    Fill({r.Left, r.Bottom - 1, r.Right, r.Bottom}, dark);
    Fill({r.Right - 1, r.Top, r.Right, r.Bottom}, dark);
}

// Two nested one-pixel bevels make the edge. The inside is left alone, so a caller fills the face
// first, as PaintScrollBars does.
void Surface::Raised(const TRect& r)
{
    Bevel(r, clBtnHighlight, cl3DDkShadow);
    Bevel({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, cl3DLight, clBtnShadow);
}

void Surface::Sunken(const TRect& r)
{
    Bevel(r, clBtnShadow, clBtnHighlight);
    Bevel({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, cl3DDkShadow, cl3DLight);
}

void Surface::Etched(const TRect& r)
{
    Frame({r.Left, r.Top, r.Right - 1, r.Bottom - 1}, clBtnShadow);
    Frame({r.Left + 1, r.Top + 1, r.Right, r.Bottom}, clBtnHighlight);
    // The light frame has covered the dark one where they cross; drawing the dark again takes
    // those pixels back. In a 10 by 10 box at 0, 0 they are (8, 1) and (1, 8).
    Frame({r.Left, r.Top, r.Right - 1, r.Bottom - 1}, clBtnShadow);
    Fill({r.Left + 1, r.Top + 1, r.Right - 2, r.Top + 2}, clBtnHighlight);
    Fill({r.Left + 1, r.Top + 1, r.Left + 2, r.Bottom - 2}, clBtnHighlight);
}

// The dots are painted black, not inverted, so a second call does not erase the first.
void Surface::FocusRect(const TRect& r)
{
    if (r.Width() <= 1 || r.Height() <= 1)
        return;
    // Every other pixel, as the system's focus rectangle.
    SetColor(cr_, clBlack);
    for (int x = r.Left; x < r.Right; x += 2) {
        cairo_rectangle(cr_, x, r.Top, 1, 1);
        cairo_rectangle(cr_, x, r.Bottom - 1, 1, 1);
    }
    for (int y = r.Top; y < r.Bottom; y += 2) {
        cairo_rectangle(cr_, r.Left, y, 1, 1);
        cairo_rectangle(cr_, r.Right - 1, y, 1, 1);
    }
    // All dots are one path, filled once; squares that coincide at a corner stay filled under
    // cairo's default winding rule.
    cairo_fill(cr_);
}

void Surface::CheckMark(const TRect& box, TColor color)
{
    SetColor(cr_, color);
    // The mark is 7 wide and centred: in a 13 by 13 box at 0, 0 it runs (3, 6), (5.5, 8.5), (10,
    // 3.5). Save and restore confine the smoothing and the thicker line to it.
    double x = box.Left + box.Width() / 2.0 - 3.5, y = box.Top + box.Height() / 2.0 - 0.5;
    cairo_save(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_line_width(cr_, 2.0);
    cairo_move_to(cr_, x, y);
    cairo_line_to(cr_, x + 2.5, y + 2.5);
    cairo_line_to(cr_, x + 7, y - 2.5);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void Surface::Dot(const TRect& box, TColor color)
{
    SetColor(cr_, color);
    cairo_save(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
    cairo_arc(cr_, box.Left + box.Width() / 2.0, box.Top + box.Height() / 2.0, std::min(box.Width(), box.Height()) / 2.0,
              0, 6.2832);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Surface::Arrow(const TRect& r, Direction direction, TColor color)
{
    SetColor(cr_, color);
    double cx = r.Left + r.Width() / 2.0, cy = r.Top + r.Height() / 2.0;
    // Half the length of the triangle's base. The arrow is 7 by 4 whatever the size of r, which
    // only centres it.
    const double s = 3.5;
    switch (direction) {
    case Down:
        cairo_move_to(cr_, cx - s, cy - s / 2);
        cairo_line_to(cr_, cx + s, cy - s / 2);
        cairo_line_to(cr_, cx, cy + s / 2 + 0.5);
        break;
    case Up:
        cairo_move_to(cr_, cx - s, cy + s / 2);
        cairo_line_to(cr_, cx + s, cy + s / 2);
        cairo_line_to(cr_, cx, cy - s / 2 - 0.5);
        break;
    case Left:
        cairo_move_to(cr_, cx + s / 2, cy - s);
        cairo_line_to(cr_, cx + s / 2, cy + s);
        cairo_line_to(cr_, cx - s / 2 - 0.5, cy);
        break;
    case Right:
        cairo_move_to(cr_, cx - s / 2, cy - s);
        cairo_line_to(cr_, cx - s / 2, cy + s);
        cairo_line_to(cr_, cx + s / 2 + 0.5, cy);
        break;
    }
    cairo_close_path(cr_);
    cairo_fill(cr_);
}

void Surface::Text(int x, int y, const AnsiString& bytes, const TFont& font, TColor color, int orientation)
{
    if (bytes.IsEmpty())
        return;
    auto [layout, width] = LayoutCache::Get().Layout(Utf8Of(bytes), FontPixels(font), font.Style());
    // The form was laid out for its font's widths: a face that runs wider is condensed to them,
    // so that a label keeps to its place and shows its text whole.
    const int room = LaidOutTextWidth(bytes, font);
    // Only a face that runs wider is narrowed: 110 pixels in a room of 100 gives 0.909, while 90
    // stays at 1. A room of 0 also leaves 1, so the scale never becomes 0.
    const double squeeze = width > room && room > 0 ? static_cast<double>(room) / width : 1.0;
    if (texts_ && orientation == 0) {
        PangoRectangle ink;
        pango_layout_get_pixel_extents(layout, &ink, nullptr);
        // Done before the transforms below, so the squeeze is applied by hand, across only.
        // Rounding outwards then keeps all the ink inside the recorded rectangle.
        double left = x + ink.x * squeeze, top = y + ink.y;
        double right = x + (ink.x + ink.width) * squeeze, bottom = y + ink.y + ink.height;
        cairo_user_to_device(cr_, &left, &top);
        cairo_user_to_device(cr_, &right, &bottom);
        Record(bytes, {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(right)),
                       static_cast<int>(std::ceil(bottom))});
    }
    SetColor(cr_, color);
    cairo_save(cr_);
    // The point is set before turning and scaling: cairo keeps it in place on the surface, so the
    // text turns and narrows about x, y instead of the origin.
    cairo_move_to(cr_, x, y);
    if (orientation != 0)
        cairo_rotate(cr_, -orientation * 3.14159265358979 / 1800.0);
    cairo_scale(cr_, squeeze, 1.0);
    pango_cairo_show_layout(cr_, layout);
    cairo_restore(cr_);
}

// Needs texts_ to be set, which Text checks. The clip is turned into surface pixels to match ink,
// and the owner is the one last given to SetOwner.
void Surface::Record(const AnsiString& bytes, const TRect& ink)
{
    double x1, y1, x2, y2;
    cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_user_to_device(cr_, &x1, &y1);
    cairo_user_to_device(cr_, &x2, &y2);
    TRect clip{static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)), static_cast<int>(std::lround(x2)),
               static_cast<int>(std::lround(y2))};
    texts_->push_back({owner_, bytes, ink, clip});
}

int Surface::TextPixels(const AnsiString& bytes, const TFont& font)
{
    if (bytes.IsEmpty())
        return 0;
    // The smaller of the face's own width and the room, matching the squeeze in Text: 110 in a
    // room of 100 measures 100, and 90 measures 90.
    return std::min(LayoutCache::Get().Layout(Utf8Of(bytes), FontPixels(font), font.Style()).width, LaidOutTextWidth(bytes, font));
}

}  // namespace zq::display
