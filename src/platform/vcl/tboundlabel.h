#pragma once

#include "platform/vcl/tcustomlabel.h"

// The caption label of a labeled control, owned by the control it names and placed by it: its
// Left and Top are published read-only, since the control moves it whenever it moves itself.
// It starts named "SubLabel" with its owner's name as its text.
class TBoundLabel : public TCustomLabel {
public:
    explicit TBoundLabel(TComponent* owner);
    static const TClassInfo& Info();

    // What a bound label publishes and how it starts, for a library's own bound labels that
    // are no TBoundLabel (the control strings treat this class apart).
    static void PublishBound(TPublisher& p);
    static void StartBound(TCustomLabel& label, TComponent* owner);
};
