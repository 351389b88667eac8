#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/rtl/ansistring.h"
#include "platform/vcl/tbrush.h"
#include "platform/vcl/tfont.h"
#include "platform/vcl/tgraphic.h"
#include "platform/vcl/tpen.h"
#include "platform/vcl/vcltypes.h"

// How DrawText lays its text out in the rectangle.
inline constexpr unsigned DT_LEFT = 0x0000;
inline constexpr unsigned DT_TOP = 0x0000;
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
inline constexpr unsigned DT_VCENTER = 0x0004;
inline constexpr unsigned DT_BOTTOM = 0x0008;
inline constexpr unsigned DT_WORDBREAK = 0x0010;
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_NOCLIP = 0x0100;
inline constexpr unsigned DT_CALCRECT = 0x0400;
inline constexpr unsigned DT_NOPREFIX = 0x0800;
inline constexpr unsigned DT_EDITCONTROL = 0x2000;

// A font as the system describes it; the canvas selects one of these (SelectLogFont).
struct LOGFONTA {
    int32_t lfHeight = 0;  // negative: the character height in pixels
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;  // tenths of a degree, counter-clockwise
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;  // 700 bold
    uint8_t lfItalic = 0, lfUnderline = 0, lfStrikeOut = 0, lfCharSet = 0;
    uint8_t lfOutPrecision = 0, lfClipPrecision = 0, lfQuality = 0, lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};
using LOGFONT = LOGFONTA;

// One thing drawn, as the canvas recorded it.
struct TCanvasOp {
    enum Kind { Text, FillRect, Rectangle, FocusRect, Line, Picture };
    Kind kind = Text;
    TRect rect;              // the text's box, the shape, or where a picture went
    AnsiString text;         // a picture: the class of its graphic
    TColor color = clBlack;  // text: the font's; fills and rectangles: the brush's; lines: the pen's
    // Behind a text: the brush's colour, clNone when the brush is clear (the text is transparent).
    TColor background = clNone;
    // Around a rectangle: the pen's colour.
    TColor outline = clNone;
    // A picture drawn from an image list: its index there.
    int image = -1;
    // A picture: what it shows, stretched over rect; an image without pixels when it cannot be decoded.
    std::shared_ptr<const zq::TPixelImage> pixels;
    // A text's font.
    int fontSize = 0;
    AnsiString fontName;
    TFontStyles fontStyle;
    int orientation = 0;     // tenths of a degree, counter-clockwise
    std::optional<TRect> clip;
};

// What a canvas's operations land on. The canvas records each one; a display back end's real
// canvas takes the same operations, replayed from the recording, in the control's client
// coordinates.
class TCanvasDevice {
public:
    virtual ~TCanvasDevice() = default;
    virtual void Draw(const TCanvasOp& op) = 0;
};

// The width a text is laid out in with the font: each byte half the font's pixel height, so a
// double-byte character is square. Forms were laid out with these widths; a screen draws each
// text within them.
int LaidOutTextWidth(const AnsiString& text, const TFont& font);
// The pixel height the class library measures a font with.
int LaidOutFontPixels(const TFont& font);

// Draws nothing itself: it measures text deterministically (each byte half the font's pixel height
// wide, so a double-byte character is square) and records what a paint drew, for tests and for a
// display back end, which replays the recording on its device.
class TCanvas {
public:
    TCanvas();
    TFont* Font() const { return font_.get(); }
    TBrush* Brush() { return &brush_; }
    TPen* Pen() { return &pen_; }
    // Rotated text, as a font made with an escapement draws it.
    int FontOrientation() const { return orientation_; }
    void SetFontOrientation(int tenthsOfDegree) { orientation_ = tenthsOfDegree; }
    // The font's face, height and weight, and its escapement as the orientation.
    void SelectLogFont(const LOGFONTA& font);

    int TextWidth(const AnsiString& text) const;
    int TextHeight(const AnsiString& text) const;
    void TextOut(int x, int y, const AnsiString& text);
    // Text drawn only within the rectangle.
    void TextRect(const TRect& rect, int x, int y, const AnsiString& text);
    // Text laid out in the rectangle, one recorded text a line, and its height. Lines end at
    // CR LF or LF unless DT_SINGLELINE; DT_WORDBREAK breaks a line that passes the right edge after
    // its last blank or between two double-byte characters, and with DT_EDITCONTROL also inside a
    // word that is wider than the rectangle. Each line is left, centred (DT_CENTER) or right
    // aligned; a single line can stand in the middle (DT_VCENTER) or at the bottom (DT_BOTTOM).
    // "&" marks the next character as the accelerator ("&&" is one "&") unless DT_NOPREFIX. With
    // DT_CALCRECT nothing is drawn: the rectangle's bottom, and without DT_WORDBREAK its right,
    // are set to what the text needs.
    int DrawText(const AnsiString& text, TRect& rect, unsigned format);
    void FillRect(const TRect& rect);
    void Rectangle(int left, int top, int right, int bottom);
    void DrawFocusRect(const TRect& rect);
    void MoveTo(int x, int y) { pen_at_ = {x, y}; }
    void LineTo(int x, int y);
    // A graphic at its own size, or stretched over the rectangle; an empty one draws nothing.
    void Draw(int x, int y, const TGraphic* graphic);
    // imageIndex: the picture's index in the image list it comes from.
    void StretchDraw(const TRect& rect, const TGraphic* graphic, int imageIndex = -1);
    // Pixels made of a graphic of the class named, as an image list or a button shows them.
    void DrawPixels(const TRect& rect, std::shared_ptr<const zq::TPixelImage> pixels, const AnsiString& className,
                    int imageIndex = -1);

    // Clipping; nullopt is the whole control.
    void SetClipRect(std::optional<TRect> clip) { clip_ = clip; }
    std::optional<TRect> ClipRect() const { return clip_; }

    const std::vector<TCanvasOp>& Recording() const { return ops_; }
    // The last paint's operations, in order, on another device.
    void Replay(TCanvasDevice& device) const;
    // A new paint starts with an empty recording and the default tools.
    void BeginPaint();

private:
    TCanvasOp TextOp(int x, int y, const AnsiString& text) const;
    void Record(TCanvasOp op);
    std::unique_ptr<TFont> font_;
    TBrush brush_;
    TPen pen_;
    int orientation_ = 0;
    TPoint pen_at_;
    std::optional<TRect> clip_;
    std::vector<TCanvasOp> ops_;
};
