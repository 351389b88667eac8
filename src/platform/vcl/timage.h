#pragma once

#include <memory>

#include "platform/vcl/tcanvas.h"
#include "platform/vcl/tgraphiccontrol.h"
#include "platform/vcl/tpicture.h"

// A picture on the form: at its own size from the top left, centred, or stretched over the
// control (keeping its proportions when asked).
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;
    static const TClassInfo& Info();

    TPicture* Picture() const { return picture_.get(); }
    // Copies the picture.
    void SetPicture(const TPicture* picture) { picture_->Assign(picture); }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    bool Center() const { return center_; }
    void SetCenter(bool value);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

    // Where the picture is drawn, in the control's coordinates.
    TRect DestRect() const;

    TCanvas* Canvas() { return &canvas_; }
    void PaintNow() override;
    const TCanvas* PaintCanvas() const override { return &canvas_; }

protected:
    // With AutoSize, the picture's size.
    void AdjustSize() override;

private:
    void PictureChanged();

    std::unique_ptr<TPicture> picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool proportional_ = false;
    bool transparent_ = false;
    TCanvas canvas_;
};
