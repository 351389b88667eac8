#pragma once

#include "platform/rtl/typenames.h"
#include "util/validators.h"

// The input types by the names form resources write them ("ttCurrency").
template <>
struct zq::EnumNamesOf<TTextType> {
    static const zq::TEnumNames& Get();
};
