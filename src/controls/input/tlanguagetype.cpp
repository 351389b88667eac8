#include "controls/input/tlanguagetype.h"

const zq::TEnumNames& zq::EnumNamesOf<TLanguageType>::Get()
{
    static const zq::TEnumNames names{{"ltAnsi", ltAnsi}, {"ltGB", ltGB}, {"ltBIG5", ltBIG5}};
    return names;
}
