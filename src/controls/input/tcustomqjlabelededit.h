#pragma once

#include "controls/input/labeledcontrol.h"
#include "controls/input/tcustomqjedit.h"

// A typed edit with its own caption label beside it, which moves, hides and takes the font with
// it, and a small label that marks a required field (CanBeEmpty false) with an asterisk before the
// caption's text, or paints the caption red.
class TCustomQJLabeledEdit : public zq::input::LabeledControl<TCustomQJEdit> {
public:
    explicit TCustomQJLabeledEdit(TComponent* owner) : LabeledControl(owner) { Claim(Info()); }
    static const TClassInfo& Info();

    void SetCaption(const AnsiString& caption);

    // The labeled edit's own published properties, for the classes that publish them.
    static void PublishLabeled(TPublisher& p);
};
