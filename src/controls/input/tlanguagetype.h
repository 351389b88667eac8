#pragma once

#include "platform/rtl/typenames.h"

// The language of a control's own messages and captions.
enum TLanguageType { ltAnsi, ltGB, ltBIG5 };

template <>
struct zq::EnumNamesOf<TLanguageType> {
    static const zq::TEnumNames& Get();
};
