#pragma once

#include "forms/ttemplatefrm.h"

// The base of the pickers: a dialog its opener shows modally and frees, reading the choice once
// the modal run is over and Chosen() is set. A picker serves one choice: Chosen() is never reset.
class TPickerFrm : public TTemplateFrm {
public:
    static const TClassInfo& Info();

    bool Chosen() const { return chosen_; }

protected:
    // What a choice does to a picker shown without a modal run: a dialog closes, a list that is
    // also a menu command's own window stays open with the choice recorded.
    enum class TModeless { Closes, StaysOpen };

    TPickerFrm(TComponent* owner, TModeless modeless);

    // The choice is made: a modal run ends with OK.
    void EndChoice();

private:
    TModeless modeless_;
    bool chosen_ = false;
};
