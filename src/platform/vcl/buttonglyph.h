#pragma once

#include <memory>

#include "platform/rtl/tclassinfo.h"
#include "platform/rtl/typenames.h"
#include "platform/vcl/tgraphic.h"
#include "platform/vcl/vcltypes.h"

class TControl;

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// Which of a glyph's images a button shows: up, disabled, pressed while the mouse holds it, and
// held down.
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

template <>
struct zq::EnumNamesOf<TButtonLayout> {
    static const TEnumNames& Get();
};

// The picture of a bit button or a speed button: up to four images side by side (up, disabled,
// pressed, held down), its place beside the caption, and the pixels each state shows. The glyph's
// bottom left pixel names its transparent colour. A glyph of one image shows greyed when disabled.
class TButtonGlyph {
public:
    explicit TButtonGlyph(TControl& button);
    virtual ~TButtonGlyph();

    // Assigning copies the picture. A picture whose width is two to four times its height holds
    // that many images, as the designer's picture of several states does.
    TBitmap* Glyph() const { return glyph_.get(); }
    void SetGlyph(const TBitmap* glyph);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout);
    // Pixels from the edge to the glyph; -1 centres glyph and caption together.
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    // Pixels between the glyph and the caption; -1 spreads them evenly.
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);

    // The glyph's size (one image) and where it and a caption of the size given lie in the
    // button's client area.
    struct Placement {
        TRect glyph;
        TPoint caption;
    };
    TPoint GlyphSize() const;
    Placement Place(const TRect& client, TPoint captionSize) const;
    // What the state shows; nullptr without a glyph, an image without pixels when it cannot be decoded.
    std::shared_ptr<const zq::TPixelImage> Pixels(TButtonState state) const;

    // Registers the five properties on a class that derives from TButtonGlyph.
    template <class C>
    static void Publish(TPublisher& p)
    {
        p.RegisterReadOnly<C>("Glyph", &C::Glyph);
        p.RegisterProperty<C>("NumGlyphs", &C::NumGlyphs, &C::SetNumGlyphs);
        p.RegisterProperty<C>("Layout", &C::Layout, &C::SetLayout);
        p.RegisterProperty<C>("Margin", &C::Margin, &C::SetMargin);
        p.RegisterProperty<C>("Spacing", &C::Spacing, &C::SetSpacing);
    }

private:
    void GlyphChanged();

    TControl& button_;
    std::unique_ptr<TBitmap> glyph_;
    int numGlyphs_ = 1;
    TButtonLayout layout_ = blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
};
