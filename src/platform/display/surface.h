#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/ansistring.h"
#include "platform/vcl/tcolor.h"
#include "platform/vcl/tfont.h"
#include "platform/vcl/vcltypes.h"

class TControl;

namespace zq::display {

// The pixels of one window, with the drawing the classic desktop look is made of. Coordinates
// are whole pixels of the current origin; Translate and Clip hold until the Restore of their Save.
class Surface {
public:
    Surface(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // 32-bit pixels, 0x00RRGGBB, row by row.
    unsigned char* Data();
    int Stride() const;
    uint32_t Pixel(int x, int y);
    // The pixels as a PNG file.
    bool WritePng(const std::string& path);
    cairo_t* Cairo() { return cr_; }

    void Save();
    void Restore();
    void Translate(int dx, int dy);
    void Clip(const TRect& r);
    // Whether any of r is inside the clip.
    bool Touches(const TRect& r);

    // Shapes take the rectangle's inner pixels: Right and Bottom are outside, as the class library's.
    void Fill(const TRect& r, TColor color);
    // A one-pixel outline on the rectangle's inner edge.
    void Frame(const TRect& r, TColor color);
    // From one point to the other, the last pixel left out, as a pen draws.
    void Line(int x1, int y1, int x2, int y2, TColor color);
    // Light on the top and left edges, dark on the bottom and right, width pixels deep.
    void Bevel(const TRect& r, TColor light, TColor dark);
    void Raised(const TRect& r);   // a button
    void Sunken(const TRect& r);   // an edit, a list, a check box
    void Etched(const TRect& r);   // a group box's frame
    void FocusRect(const TRect& r);
    void CheckMark(const TRect& box, TColor color);
    void Dot(const TRect& box, TColor color);
    enum Direction { Up, Down, Left, Right };
    void Arrow(const TRect& r, Direction direction, TColor color);

    // Text in the process code page's bytes, with its top left at x, y, in the font's look;
    // orientation in tenths of a degree, counter-clockwise. A text never takes more room than
    // the class library laid it out in (LaidOutTextWidth): a wider face is drawn condensed.
    void Text(int x, int y, const AnsiString& bytes, const TFont& font, TColor color, int orientation = 0);
    // The text's width in pixels as drawn.
    int TextPixels(const AnsiString& bytes, const TFont& font);

    // A text as drawn: where its ink lies and the clip it was drawn in, in the surface's pixels,
    // and the control it was drawn for.
    struct DrawnText {
        const TControl* owner = nullptr;
        AnsiString text;
        TRect ink;
        TRect clip;
    };
    // Keeps each text drawn from here on; nullptr stops.
    void RecordTexts(std::vector<DrawnText>* into) { texts_ = into; }
    void SetOwner(const TControl* owner) { owner_ = owner; }

private:
    void Record(const AnsiString& bytes, const TRect& ink);

    std::vector<DrawnText>* texts_ = nullptr;
    const TControl* owner_ = nullptr;
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// A class-library colour as cairo takes it: a system colour is the classic scheme's.
void SetColor(cairo_t* cr, TColor color);
// The pixel height the class library measures a font with.
int FontPixels(const TFont& font);
// The font family every text is drawn in: a CJK font from the system's font packages.
const char* FontFamily();

}  // namespace zq::display
