/*
 * Gives each published enumeration its table of names, one EnumNamesOf<T>::Get() per type, so that
 * code which knows only the type can pass between an enumerator and its text. Every entry repeats
 * the enumerator's spelling letter for letter beside its value, so the pairing does not rest on
 * the enumerator's number. Nothing ties a table to its enum at compile time: an enumerator added
 * to or renamed in the header needs the same change here.
 */
#include "platform/vcl/vcltypes.h"

const zq::TEnumNames& zq::EnumNamesOf<TAlign>::Get()
{
    // Built on the first call and kept until the program ends, so callers share one table and the
    // returned reference stays good. C++ runs this initialization once even when several threads
    // arrive together. The other tables work the same way.
    static const TEnumNames names{{"alNone", alNone}, {"alTop", alTop}, {"alBottom", alBottom}, {"alLeft", alLeft}, {"alRight", alRight}, {"alClient", alClient}, {"alCustom", alCustom}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TAnchorKind>::Get()
{
    static const TEnumNames names{{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TShiftStateElement>::Get()
{
    // Names single elements of the TShiftState set, not combinations. Its buttons are numbered
    // apart from TMouseButton's: ssLeft is 3 while mbLeft is 0, so the two cannot be cast into
    // each other.
    static const TEnumNames names{{"ssShift", ssShift}, {"ssAlt", ssAlt}, {"ssCtrl", ssCtrl}, {"ssLeft", ssLeft}, {"ssRight", ssRight}, {"ssMiddle", ssMiddle}, {"ssDouble", ssDouble}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TMouseButton>::Get()
{
    static const TEnumNames names{{"mbLeft", mbLeft}, {"mbRight", mbRight}, {"mbMiddle", mbMiddle}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TBiDiMode>::Get()
{
    static const TEnumNames names{{"bdLeftToRight", bdLeftToRight}, {"bdRightToLeft", bdRightToLeft}, {"bdRightToLeftNoAlign", bdRightToLeftNoAlign}, {"bdRightToLeftReadingOnly", bdRightToLeftReadingOnly}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TDragMode>::Get()
{
    static const TEnumNames names{{"dmManual", dmManual}, {"dmAutomatic", dmAutomatic}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TDragKind>::Get()
{
    static const TEnumNames names{{"dkDrag", dkDrag}, {"dkDock", dkDock}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TImeMode>::Get()
{
    static const TEnumNames names{{"imDisable", imDisable}, {"imClose", imClose}, {"imOpen", imOpen}, {"imDontCare", imDontCare}, {"imSAlpha", imSAlpha}, {"imAlpha", imAlpha}, {"imHira", imHira}, {"imSKata", imSKata}, {"imKata", imKata}, {"imChinese", imChinese}, {"imSHanguel", imSHanguel}, {"imHanguel", imHanguel}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<THelpType>::Get()
{
    static const TEnumNames names{{"htKeyword", htKeyword}, {"htContext", htContext}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TAlignment>::Get()
{
    static const TEnumNames names{{"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TFormBorderStyle>::Get()
{
    // Serves TBorderStyle as well, which is an alias of this type and not a type of its own; a
    // control's border style therefore sees all six names.
    static const TEnumNames names{{"bsNone", bsNone}, {"bsSingle", bsSingle}, {"bsSizeable", bsSizeable}, {"bsDialog", bsDialog}, {"bsToolWindow", bsToolWindow}, {"bsSizeToolWin", bsSizeToolWin}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TBorderIcon>::Get()
{
    // One name per icon; a TBorderIcons value is a set of these elements.
    static const TEnumNames names{{"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}, {"biHelp", biHelp}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TPosition>::Get()
{
    static const TEnumNames names{{"poDesigned", poDesigned}, {"poDefault", poDefault}, {"poDefaultPosOnly", poDefaultPosOnly}, {"poDefaultSizeOnly", poDefaultSizeOnly}, {"poScreenCenter", poScreenCenter}, {"poDesktopCenter", poDesktopCenter}, {"poMainFormCenter", poMainFormCenter}, {"poOwnerFormCenter", poOwnerFormCenter}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TFormStyle>::Get()
{
    static const TEnumNames names{{"fsNormal", fsNormal}, {"fsMDIChild", fsMDIChild}, {"fsMDIForm", fsMDIForm}, {"fsStayOnTop", fsStayOnTop}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TWindowState>::Get()
{
    static const TEnumNames names{{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}};
    return names;
}
