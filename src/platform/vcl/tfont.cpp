/*
 * Holds a font's attributes and reports changes to them through one optional handler. Each setter
 * ignores a value equal to the current one, and otherwise stores it before notifying, so the
 * handler reads the new state. The enum tables and the class record are built on first use and
 * then shared.
 */
#include "platform/vcl/tfont.h"

#include <cmath>

#include "platform/rtl/tclassinfo.h"

const zq::TEnumNames& zq::EnumNamesOf<TFontStyle>::Get()
{
    static const TEnumNames names{{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TFontPitch>::Get()
{
    static const TEnumNames names{{"fpDefault", fpDefault}, {"fpVariable", fpVariable}, {"fpFixed", fpFixed}};
    return names;
}

const zq::TEnumNames& zq::CharsetNames()
{
    static const TEnumNames names{{"ANSI_CHARSET", ANSI_CHARSET},
                                  {"DEFAULT_CHARSET", DEFAULT_CHARSET},
                                  {"GB2312_CHARSET", GB2312_CHARSET},
                                  {"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET}};
    return names;
}

const TClassInfo& TFont::Info()
{
    static const auto info = TClassInfo::Make<TFont>("TFont", TPersistent::Info(), [](TPublisher& p) {
        // Charset passes its table of names explicitly; the other properties are registered
        // without one.
        p.RegisterProperty<TFont>("Charset", &TFont::Charset, &TFont::SetCharset, &zq::CharsetNames());
        p.RegisterProperty<TFont>("Color", &TFont::Color, &TFont::SetColor);
        p.RegisterProperty<TFont>("Height", &TFont::Height, &TFont::SetHeight);
        p.RegisterProperty<TFont>("Name", &TFont::Name, &TFont::SetName);
        p.RegisterProperty<TFont>("Pitch", &TFont::Pitch, &TFont::SetPitch);
        p.RegisterProperty<TFont>("Size", &TFont::Size, &TFont::SetSize);
        p.RegisterProperty<TFont>("Style", &TFont::Style, &TFont::SetStyle);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TFont> registered;

// Rounded as the platform's MulDiv rounds: half away from zero.
int MulDiv(int value, int numerator, int denominator)
{
    // The product is formed in double, so a large value cannot overflow int before the division.
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}
}  // namespace

void TFont::SetName(const AnsiString& name)
{
    // An empty name is ignored and the current one stays.
    if (name.IsEmpty() || name == name_)
        return;
    name_ = name;
    Changed();
}

// Size is not stored but worked out from the height, with the sign turned. At 96 pixels per inch,
// height -11 gives 8.25, which rounds to 8; height -10 gives 7.5 and also reads as 8.
int TFont::Size() const { return -MulDiv(height_, 72, kPixelsPerInch); }

// At 96 pixels per inch, size 8 gives 10.67, so the height becomes -11. Notification is left to
// SetHeight.
void TFont::SetSize(int size) { SetHeight(-MulDiv(size, kPixelsPerInch, 72)); }

void TFont::SetHeight(int height)
{
    if (height == height_)
        return;
    height_ = height;
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    Changed();
}

void TFont::SetCharset(TFontCharset charset)
{
    if (charset == charset_)
        return;
    charset_ = charset;
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == style_)
        return;
    style_ = style;
    Changed();
}

void TFont::SetPitch(TFontPitch pitch)
{
    if (pitch == pitch_)
        return;
    pitch_ = pitch;
    Changed();
}

bool TFont::SameAs(const TFont& o) const
{
    // Compares the attributes that Assign copies; an attribute added to one must be added to the
    // other, or Assign may skip a real difference.
    return name_ == o.name_ && height_ == o.height_ && color_ == o.color_ && charset_ == o.charset_ &&
           style_ == o.style_ && pitch_ == o.pitch_;
}

void TFont::Assign(const TPersistent* source)
{
    if (auto* font = dynamic_cast<const TFont*>(source)) {
        if (SameAs(*font))
            return;
        // The fields are copied directly, not through the setters, so the handler runs once and
        // sees the complete new font. OnChange itself is not copied.
        name_ = font->name_;
        height_ = font->height_;
        color_ = font->color_;
        charset_ = font->charset_;
        style_ = font->style_;
        pitch_ = font->pitch_;
        Changed();
        return;
    }
    // A source that is null or not a font is left to the base class.
    TPersistent::Assign(source);
}

void TFont::Changed()
{
    if (OnChange)
        OnChange(this);
}
