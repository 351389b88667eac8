#pragma once

#include "platform/vcl/tboundlabel.h"

// The caption label of the library's labeled controls, and the small label that marks their
// required fields.
class TQJBoundLabel : public TBoundLabel {
public:
    explicit TQJBoundLabel(TComponent* owner) : TBoundLabel(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
