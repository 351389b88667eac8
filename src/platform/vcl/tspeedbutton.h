#pragma once

#include "platform/vcl/tgraphiccontrol.h"

// A button without a window: a click runs it and it never takes the focus.
class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* owner);
    static const TClassInfo& Info();
    // Drawn without its raised border until the mouse is over it.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat) { flat_ = flat; }

protected:
    void ViewContent(zq::TControlView& view) const override;
private:
    bool flat_ = false;
};
