#pragma once

#include "platform/win/messages.h"

// The control library's own notifications, sent by a control to itself.
// The required state (CanBeEmpty) changed: a labeled control redraws its required mark.
inline constexpr UINT WM_QJ_REQUIREDCHANGED = WM_USER + 100;
// The caption changed.
inline constexpr UINT WM_QJ_CAPTIONCHANGED = WM_USER + 101;
