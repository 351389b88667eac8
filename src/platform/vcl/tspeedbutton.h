#pragma once

#include <memory>

#include "platform/vcl/tgraphic.h"
#include "platform/vcl/tgraphiccontrol.h"

// A button without a window: a click runs it and it never takes the focus.
class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* owner);
    ~TSpeedButton() override;
    static const TClassInfo& Info();

    // The picture on the button; assigning copies it.
    TBitmap* Glyph() const { return glyph_.get(); }
    void SetGlyph(const TBitmap* glyph) { glyph_->Assign(glyph); }
    // Drawn without its raised border until the mouse is over it.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat) { flat_ = flat; }

protected:
    void ViewContent(zq::TControlView& view) const override;
private:
    bool flat_ = false;
    std::unique_ptr<TBitmap> glyph_ = std::make_unique<TBitmap>();
};
