/*
 * Defines the plain values that pass between the window layer, the controls and the forms:
 * rectangles, points, messages, window creation parameters and the published enumerations. The
 * inline helpers pack and unpack the words of a mouse message. Each EnumNamesOf specialization at
 * the end links an enumeration to its name table, whose Get() is defined in the matching source
 * file. The specializations must be visible before code uses EnumNamesOf for the type, so they
 * stand beside the enums.
 */
#pragma once

#include <cstdint>

#include "platform/rtl/typenames.h"
#include "platform/win/wintypes.h"

// The small value types and enumerations that controls and forms publish.

struct TRect {
    // Right and Bottom lie just outside the rectangle: Left 10 and Right 30 give a Width of 20,
    // covering 10 to 29. Nothing orders the edges, so swapped ones give a negative size.
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TPoint {
    int X = 0, Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A mouse message's point: x in the low word of its lParam, y in the high word, each signed.
inline TPoint PointFromLParam(LPARAM lParam)
{
    // The int16_t casts restore the sign, needed for points left of or above the origin:
    // 0xFFFB0003 gives X 3 and Y -5.
    return {static_cast<int16_t>(lParam & 0xFFFF), static_cast<int16_t>((lParam >> 16) & 0xFFFF)};
}
inline LPARAM PointToLParam(TPoint at)
{
    // Going through uint16_t first keeps a negative X from spreading its sign bits over Y: (-5, 3)
    // packs to 0x0003FFFB. Only 16 bits of each coordinate survive, so an X of 40000 comes back
    // from PointFromLParam as -25536.
    return static_cast<LPARAM>(static_cast<uint16_t>(at.X)) | (static_cast<LPARAM>(static_cast<uint16_t>(at.Y)) << 16);
}
// A wheel message's delta: the signed high word of its wParam.
inline int WheelDelta(WPARAM wParam) { return static_cast<int16_t>((wParam >> 16) & 0xFFFF); }

// A window message as the window procedure sees it.
struct TMessage {
    unsigned Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// What a windowed control asks for its window, adjusted by CreateParams before CreateWnd.
struct TCreateParams {
    uint32_t Style = 0;
    uint32_t ExStyle = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
    HWND WndParent = 0;
};

// These enums are unscoped, so their enumerators share the global namespace and the two-letter
// prefixes keep them apart. Values count up from 0 in the order written, so inserting one in the
// middle renumbers those after it.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
enum TShiftStateElement { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateElement>;
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum TDragMode { dmManual, dmAutomatic };
enum TDragKind { dkDrag, dkDock };
enum TImeMode { imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata, imChinese, imSHanguel, imHanguel };
enum THelpType { htKeyword, htContext };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
// Controls use the first two; forms all of them.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
// The one enumeration here without a name table below.
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCursor = int16_t;
// Signed, since cursor numbers may be negative, as crHourGlass is.
inline constexpr TCursor crDefault = 0, crHourGlass = -11;
using TModalResult = int32_t;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                              mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

template <>
struct zq::EnumNamesOf<TAlign> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TAnchorKind> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TShiftStateElement> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TMouseButton> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TBiDiMode> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TDragMode> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TDragKind> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TImeMode> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<THelpType> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TAlignment> {
    static const TEnumNames& Get();
};
// Covers TBorderStyle too; a second specialization for the alias would be a redefinition.
template <>
struct zq::EnumNamesOf<TFormBorderStyle> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TBorderIcon> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TPosition> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TFormStyle> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TWindowState> {
    static const TEnumNames& Get();
};
