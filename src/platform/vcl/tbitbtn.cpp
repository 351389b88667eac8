/*
 * A button whose kind presets its modal result and its default and cancel roles. SetKind writes
 * the preset into the TButton properties, while Click looks at the kind again just to close the
 * form for bkClose.
 */
#include "platform/vcl/tbitbtn.h"

#include "platform/vcl/tcustomform.h"

const zq::TEnumNames& zq::EnumNamesOf<TBitBtnKind>::Get()
{
    static const TEnumNames names{{"bkCustom", bkCustom}, {"bkOK", bkOK},       {"bkCancel", bkCancel},
                                  {"bkHelp", bkHelp},     {"bkYes", bkYes},     {"bkNo", bkNo},
                                  {"bkClose", bkClose},   {"bkAbort", bkAbort}, {"bkRetry", bkRetry},
                                  {"bkIgnore", bkIgnore}, {"bkAll", bkAll}};
    return names;
}

const TClassInfo& TBitBtn::Info()
{
    static const auto info = TClassInfo::Make<TBitBtn>("TBitBtn", TButton::Info(), [](TPublisher& p) {
        p.RegisterProperty<TBitBtn>("Kind", &TBitBtn::Kind, &TBitBtn::SetKind);
        TButtonGlyph::Publish<TBitBtn>(p);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TBitBtn> registered;
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), TButtonGlyph(static_cast<TControl&>(*this)) { Claim(Info()); }

void TBitBtn::SetKind(TBitBtnKind kind)
{
    kind_ = kind;
    struct Effect {
        TModalResult result;
        bool isDefault, isCancel;
    };
    Effect e{mrNone, false, false};
    switch (kind) {
    case bkOK: e = {mrOk, true, false}; break;
    case bkYes: e = {mrYes, true, false}; break;
    case bkCancel: e = {mrCancel, false, true}; break;
    case bkNo: e = {mrNo, false, true}; break;
    case bkAbort: e = {mrAbort, false, false}; break;
    case bkRetry: e = {mrRetry, false, false}; break;
    case bkIgnore: e = {mrIgnore, false, false}; break;
    case bkAll: e = {mrAll, false, false}; break;
    // These kinds return before the setters, so earlier values stay: going from bkOK to bkCustom
    // keeps mrOk and the default role.
    case bkCustom:
    case bkHelp:
    case bkClose:
        return;
    }
    SetModalResult(e.result);
    // Both roles are written even when false, so that a change from bkOK to bkCancel takes the
    // default role away.
    SetDefault(e.isDefault);
    SetCancel(e.isCancel);
}

void TBitBtn::Click()
{
    // The inherited click runs while the form has not yet been asked to close. A button without a
    // parent form closes nothing.
    TButton::Click();
    if (kind_ == bkClose)
        if (TCustomForm* form = ParentForm())
            form->Close();
}
