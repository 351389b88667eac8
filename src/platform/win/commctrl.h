#pragma once

// Scroll bars and the list-view and tree-view queries the module sends to the standard controls.
// A window answers the scroll-bar calls through the scroll-bar messages, with the bar as wParam.

#include "platform/win/messages.h"

inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_SIZE = 0x0005;
// WM_SIZE: wParam the kind of change, lParam the new client width (low word) and height.
inline constexpr WPARAM SIZE_RESTORED = 0;
inline constexpr UINT WM_ACTIVATE = 0x0006;

// Scroll requests, the low word of a scroll message's wParam; the position is its high word.
inline constexpr WORD SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4,
                      SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8;
inline constexpr WORD SB_LINELEFT = SB_LINEUP, SB_LINERIGHT = SB_LINEDOWN;
// The bars of a window.
inline constexpr int SB_HORZ = 0, SB_VERT = 1;

inline constexpr UINT SIF_RANGE = 0x0001, SIF_PAGE = 0x0002, SIF_POS = 0x0004, SIF_TRACKPOS = 0x0010,
                      SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
using LPSCROLLINFO = SCROLLINFO*;

// wParam the bar, lParam the SCROLLINFO; a window without the bar answers 0.
inline constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
inline constexpr UINT SBM_GETSCROLLINFO = 0x00EA;

// The parts asked for by fMask; FALSE when the window has no such bar.
BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info);
// Gives the new position.
int SetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL redraw);

inline constexpr WPARAM MakeScrollWParam(WORD request, WORD position)
{
    return static_cast<WPARAM>(request) | (static_cast<WPARAM>(position) << 16);
}

// List-view queries.
inline constexpr UINT LVM_FIRST = 0x1000;
inline constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
inline constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
inline constexpr UINT LVM_SCROLL = LVM_FIRST + 20;
inline constexpr UINT LVM_GETTOPINDEX = LVM_FIRST + 39;
inline constexpr UINT LVM_GETCOUNTPERPAGE = LVM_FIRST + 40;
inline constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;
// An item's rectangle: wParam the index, lParam a rectangle whose left holds the part asked for.
inline constexpr UINT LVM_GETITEMRECT = LVM_FIRST + 14;
inline constexpr LONG LVIR_BOUNDS = 0, LVIR_ICON = 1, LVIR_LABEL = 2, LVIR_SELECTBOUNDS = 3;
// The colour behind item texts: lParam a colour value, CLR_NONE for none (the texts are
// transparent), CLR_DEFAULT for the list's own colour.
inline constexpr UINT LVM_GETTEXTBKCOLOR = LVM_FIRST + 37;
inline constexpr UINT LVM_SETTEXTBKCOLOR = LVM_FIRST + 38;
inline constexpr DWORD CLR_NONE = 0xFFFFFFFF;
inline constexpr DWORD CLR_DEFAULT = 0xFF000000;
// The areas the icon view lays its items out in: wParam their number, lParam the rectangles
// (left, top, right, bottom, in client coordinates); none is the whole client area.
inline constexpr UINT LVM_SETWORKAREAS = LVM_FIRST + 65;
inline constexpr UINT LVM_GETWORKAREAS = LVM_FIRST + 70;
inline constexpr UINT LVM_GETNUMBEROFWORKAREAS = LVM_FIRST + 73;

// Tree-view items: the state image sits in bits 12 to 15 of the state.
using HTREEITEM = uintptr_t;
struct TVITEMA {
    UINT mask = 0;
    HTREEITEM hItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0;
    LPARAM lParam = 0;
};
using TVITEM = TVITEMA;
inline constexpr UINT TVIF_TEXT = 0x0001;
inline constexpr UINT TVIF_PARAM = 0x0004;
inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr UINT TVM_GETITEM = TVM_GETITEMA;
inline constexpr UINT TVM_SETITEM = TVM_SETITEMA;
