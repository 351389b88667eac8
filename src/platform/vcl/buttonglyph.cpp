#include "platform/vcl/buttonglyph.h"

#include "platform/vcl/tcontrol.h"

const zq::TEnumNames& zq::EnumNamesOf<TButtonLayout>::Get()
{
    static const TEnumNames names{
        {"blGlyphLeft", blGlyphLeft}, {"blGlyphRight", blGlyphRight}, {"blGlyphTop", blGlyphTop}, {"blGlyphBottom", blGlyphBottom}};
    return names;
}

TButtonGlyph::TButtonGlyph(TControl& button) : button_(button), glyph_(std::make_unique<TBitmap>())
{
    glyph_->OnChange = [this](TObject*) {
        // A picture of several states side by side tells their number.
        int w = glyph_->Width(), h = glyph_->Height();
        if (h > 0 && w % h == 0 && w / h >= 2 && w / h <= 4)
            numGlyphs_ = w / h;
        GlyphChanged();
    };
}

TButtonGlyph::~TButtonGlyph() = default;

void TButtonGlyph::SetGlyph(const TBitmap* glyph)
{
    if (glyph)
        glyph_->Assign(glyph);
    else
        glyph_->Assign(std::make_unique<TBitmap>().get());
}

void TButtonGlyph::SetNumGlyphs(int count)
{
    numGlyphs_ = count < 1 ? 1 : count > 4 ? 4 : count;
    GlyphChanged();
}

void TButtonGlyph::SetLayout(TButtonLayout layout)
{
    layout_ = layout;
    GlyphChanged();
}

void TButtonGlyph::SetMargin(int margin)
{
    margin_ = margin < -1 ? -1 : margin;
    GlyphChanged();
}

void TButtonGlyph::SetSpacing(int spacing)
{
    spacing_ = spacing < -1 ? -1 : spacing;
    GlyphChanged();
}

void TButtonGlyph::GlyphChanged() { button_.Invalidate(); }

TPoint TButtonGlyph::GlyphSize() const
{
    if (glyph_->Empty())
        return {0, 0};
    return {glyph_->Width() / numGlyphs_, glyph_->Height()};
}

TButtonGlyph::Placement TButtonGlyph::Place(const TRect& client, TPoint text) const
{
    const TPoint size{client.Width(), client.Height()};
    const TPoint glyph = GlyphSize();
    const bool across = layout_ == blGlyphLeft || layout_ == blGlyphRight;
    // Along the other axis both are centred.
    TPoint g = across ? TPoint{0, (size.Y - glyph.Y + 1) / 2} : TPoint{(size.X - glyph.X + 1) / 2, 0};
    TPoint t = across ? TPoint{0, (size.Y - text.Y + 1) / 2} : TPoint{(size.X - text.X + 1) / 2, 0};
    auto along = [across](TPoint p) { return across ? p.X : p.Y; };
    int margin = margin_, spacing = spacing_;
    if (along(text) == 0 || along(glyph) == 0)
        spacing = 0;
    if (margin == -1) {
        if (spacing == -1) {
            margin = (along(size) - along(glyph) - along(text)) / 3;
            spacing = margin;
        } else {
            margin = (along(size) - along(glyph) - spacing - along(text) + 1) / 2;
        }
    } else if (spacing == -1) {
        spacing = (along(size) - margin - along(glyph) - along(text)) / 2;
    }
    int& gAlong = across ? g.X : g.Y;
    int& tAlong = across ? t.X : t.Y;
    if (layout_ == blGlyphLeft || layout_ == blGlyphTop) {
        gAlong = margin;
        tAlong = gAlong + along(glyph) + spacing;
    } else {
        gAlong = along(size) - margin - along(glyph);
        tAlong = gAlong - spacing - along(text);
    }
    return {{client.Left + g.X, client.Top + g.Y, client.Left + g.X + glyph.X, client.Top + g.Y + glyph.Y},
            {client.Left + t.X, client.Top + t.Y}};
}

std::shared_ptr<const zq::TPixelImage> TButtonGlyph::Pixels(TButtonState state) const
{
    if (glyph_->Empty())
        return nullptr;
    // The image of the state where the picture has one, else the up image (greyed when disabled).
    int count = numGlyphs_;
    int index = state < count ? static_cast<int>(state) : 0;
    bool greyed = state == bsDisabled && count < 2;
    // Keys from 16 up: an image list keeps 0 and 1 for the same bitmap.
    return glyph_->Derived(count * 16 + index * 2 + (greyed ? 1 : 0), [=](const zq::TPixelImage& whole) {
        zq::TPixelImage image = zq::Cell(zq::WithoutCornerColor(whole), index, count);
        return greyed ? zq::Greyed(image) : image;
    });
}
