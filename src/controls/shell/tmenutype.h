#pragma once

#include "platform/rtl/typenames.h"

// The form in which the owner-drawn menu and the start menu are shown.
enum TMenuType { mtMainMenu, mtPopupMenu };

template <>
struct zq::EnumNamesOf<TMenuType> {
    static const TEnumNames& Get();
};
