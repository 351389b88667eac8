#include "controls/input/tlabelposition.h"

const zq::TEnumNames& zq::EnumNamesOf<TLabelPosition>::Get()
{
    static const zq::TEnumNames names{{"lpAbove", lpAbove}, {"lpBelow", lpBelow}, {"lpLeft", lpLeft}, {"lpRight", lpRight}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TEmptyOption>::Get()
{
    static const zq::TEnumNames names{{"epNone", epNone}, {"epDisplayAsterisk", epDisplayAsterisk}, {"epLabelRed", epLabelRed}};
    return names;
}

namespace zq::input {

TPoint PlaceBeside(TLabelPosition position, int left, int top, int width, int height, int labelWidth,
                   int labelHeight, int spacing)
{
    switch (position) {
    case lpAbove:
        return {left, top - labelHeight - spacing};
    case lpBelow:
        return {left, top + height + spacing};
    case lpLeft:
        return {left - labelWidth - spacing, top + (height - labelHeight) / 2};
    case lpRight:
        break;
    }
    return {left + width + spacing, top + (height - labelHeight) / 2};
}

}  // namespace zq::input
