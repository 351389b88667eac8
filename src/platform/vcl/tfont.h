#pragma once

#include <cstdint>

#include "platform/rtl/ansistring.h"
#include "platform/rtl/events.h"
#include "platform/rtl/tpersistent.h"
#include "platform/vcl/tcolor.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = uint8_t;
inline constexpr TFontCharset ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, GB2312_CHARSET = 134, CHINESEBIG5_CHARSET = 136;

template <>
struct zq::EnumNamesOf<TFontStyle> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TFontPitch> {
    static const TEnumNames& Get();
};

namespace zq {
// The names form resources use for a font's character set.
const TEnumNames& CharsetNames();
}  // namespace zq

// A control's font. Size is in points and Height in pixels at 96 pixels per inch, negative for
// the character height; setting one sets the other. OnChange fires after every change.
class TFont : public TPersistent {
public:
    TFont() { Claim(Info()); }
    static const TClassInfo& Info();

    static constexpr int kPixelsPerInch = 96;

    const AnsiString& Name() const { return name_; }
    void SetName(const AnsiString& name);
    int Size() const;
    void SetSize(int size);
    int Height() const { return height_; }
    void SetHeight(int height);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset charset);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch pitch);

    void Assign(const TPersistent* source) override;
    bool SameAs(const TFont& other) const;

    TNotifyEvent OnChange;

private:
    void Changed();

    AnsiString name_ = "宋体";
    int height_ = -12;
    TColor color_ = clWindowText;
    TFontCharset charset_ = DEFAULT_CHARSET;
    TFontStyles style_;
    TFontPitch pitch_ = fpDefault;
};
