#pragma once

#include "platform/vcl/buttonglyph.h"
#include "platform/vcl/tbutton.h"

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

template <>
struct zq::EnumNamesOf<TBitBtnKind> {
    static const TEnumNames& Get();
};

// A button with a picture. Its Kind makes it the form's default button (OK, Yes) or its cancel
// button (Cancel, No) with the matching modal result; a Close button closes its form. Its glyph
// lies beside its caption.
class TBitBtn : public TButton, public TButtonGlyph {
public:
    explicit TBitBtn(TComponent* owner);
    static const TClassInfo& Info();

    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind kind);
    void Click() override;

private:
    TBitBtnKind kind_ = bkCustom;
};
