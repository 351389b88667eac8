#pragma once

#include "platform/rtl/typenames.h"

// What the custom-draw events of the list and tree views are told about the item being drawn.
enum TCustomDrawStateElement { cdsSelected, cdsGrayed, cdsDisabled, cdsChecked, cdsFocused, cdsDefault, cdsHot, cdsMarked, cdsIndeterminate };
using TCustomDrawState = TSet<TCustomDrawStateElement>;
enum TCustomDrawStage { cdPrePaint, cdPostPaint, cdPreErase, cdPostErase };
