#pragma once

#include <cstdint>

#include "platform/rtl/typenames.h"

// A colour: an RGB value (red in the low byte), or a negative number naming a system colour
// (0xFF000000 plus the system colour index).
enum TColor : int32_t {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
    clMoneyGreen = 0xC0DCC0,
    clSkyBlue = 0xF0CAA6,
    clCream = 0xF0FBFF,
    clMedGray = 0xA4A0A0,
    clNone = 0x1FFFFFFF,
    clDefault = 0x20000000,
    clScrollBar = -0x01000000 + 0,
    clBackground = -0x01000000 + 1,
    clActiveCaption = -0x01000000 + 2,
    clInactiveCaption = -0x01000000 + 3,
    clMenu = -0x01000000 + 4,
    clWindow = -0x01000000 + 5,
    clWindowFrame = -0x01000000 + 6,
    clMenuText = -0x01000000 + 7,
    clWindowText = -0x01000000 + 8,
    clCaptionText = -0x01000000 + 9,
    clActiveBorder = -0x01000000 + 10,
    clInactiveBorder = -0x01000000 + 11,
    clAppWorkSpace = -0x01000000 + 12,
    clHighlight = -0x01000000 + 13,
    clHighlightText = -0x01000000 + 14,
    clBtnFace = -0x01000000 + 15,
    clBtnShadow = -0x01000000 + 16,
    clGrayText = -0x01000000 + 17,
    clBtnText = -0x01000000 + 18,
    clInactiveCaptionText = -0x01000000 + 19,
    clBtnHighlight = -0x01000000 + 20,
    cl3DDkShadow = -0x01000000 + 21,
    cl3DLight = -0x01000000 + 22,
    clInfoText = -0x01000000 + 23,
    clInfoBk = -0x01000000 + 24,
    clHotLight = -0x01000000 + 26,
    clGradientActiveCaption = -0x01000000 + 27,
    clGradientInactiveCaption = -0x01000000 + 28,
    clMenuHighlight = -0x01000000 + 29,
    clMenuBar = -0x01000000 + 30,
};

template <>
struct zq::EnumNamesOf<TColor> {
    static const TEnumNames& Get();
};

// The RGB value of a colour; a system colour gives the classic desktop scheme's value.
int32_t ColorToRGB(TColor color);
