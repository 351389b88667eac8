#pragma once

#include "platform/vcl/tcustomrichedit.h"

// The rich edit the forms place; it publishes the rich edit's properties.
class TRichEdit : public TCustomRichEdit {
public:
    explicit TRichEdit(TComponent* owner) : TCustomRichEdit(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
