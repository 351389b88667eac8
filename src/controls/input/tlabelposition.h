#pragma once

#include "platform/rtl/typenames.h"
#include "platform/vcl/vcltypes.h"

// Where a labeled control's caption label stands beside it.
enum TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };
// How a required field is marked: not at all, an asterisk before its caption, or a red caption.
enum TEmptyOption { epNone, epDisplayAsterisk, epLabelRed };

template <>
struct zq::EnumNamesOf<TLabelPosition> {
    static const zq::TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TEmptyOption> {
    static const zq::TEnumNames& Get();
};

namespace zq::input {

// The place of a label beside a control at (left, top) of width by height, spacing apart; the
// label keeps its size and stands centred on the control's height at its left or right.
TPoint PlaceBeside(TLabelPosition position, int left, int top, int width, int height, int labelWidth,
                   int labelHeight, int spacing);

}  // namespace zq::input
