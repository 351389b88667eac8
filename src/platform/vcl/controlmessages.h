#pragma once

#include "platform/win/wintypes.h"

// The class library's own notifications, sent to a control's window procedure when one of its
// properties changes, so that a control class can react by overriding WndProc.
inline constexpr UINT CM_BASE = 0xB000;
inline constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
inline constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
inline constexpr UINT CM_VISIBLECHANGED = CM_BASE + 11;
inline constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 12;
inline constexpr UINT CM_COLORCHANGED = CM_BASE + 13;
inline constexpr UINT CM_FONTCHANGED = CM_BASE + 14;
inline constexpr UINT CM_TEXTCHANGED = CM_BASE + 18;
inline constexpr UINT CM_SHOWHINTCHANGED = CM_BASE + 22;
inline constexpr UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 23;
inline constexpr UINT CM_BIDIMODECHANGED = CM_BASE + 60;
inline constexpr UINT CM_PARENTBIDIMODECHANGED = CM_BASE + 61;
// A wheel that the control under the point left to its parent: it goes up the parent chain
// only, never back down to the control under the point.
inline constexpr UINT CM_MOUSEWHEEL = CM_BASE + 67;
inline constexpr UINT CM_MOUSEHWHEEL = CM_BASE + 68;
