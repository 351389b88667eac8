#pragma once

#include <memory>

#include "platform/vcl/buttonglyph.h"
#include "platform/vcl/tgraphiccontrol.h"

// A button without a window: a click runs it and it never takes the focus. Its glyph lies
// beside its caption.
class TSpeedButton : public TGraphicControl, public TButtonGlyph {
public:
    explicit TSpeedButton(TComponent* owner);
    ~TSpeedButton() override;
    static const TClassInfo& Info();

    // Drawn without its raised border until the mouse is over it.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat) { flat_ = flat; }

protected:
    void ViewContent(zq::TControlView& view) const override;
private:
    bool flat_ = false;
};
