#pragma once

#include "platform/vcl/tcustomform.h"

// The form the module's windows derive from; it publishes the form properties.
class TForm : public TCustomForm {
public:
    explicit TForm(TComponent* owner) : TCustomForm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
