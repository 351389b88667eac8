#pragma once

#include "platform/vcl/tboundlabel.h"

// The caption label of the library's labeled controls, and the small label that marks their
// required fields: a bound label, though not of the class library's class, so that the form's
// control strings pass over it as they pass over other labels of no listed class.
class TQJBoundLabel : public TCustomLabel {
public:
    explicit TQJBoundLabel(TComponent* owner) : TCustomLabel(owner)
    {
        Claim(Info());
        TBoundLabel::StartBound(*this, owner);
    }
    static const TClassInfo& Info();
};
