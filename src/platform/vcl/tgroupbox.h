#pragma once

#include "platform/vcl/tcanvas.h"
#include "platform/vcl/tcustomcontrol.h"

// A frame with a caption round a group of controls; the aligned children stay inside the frame,
// below the caption.
class TGroupBox : public TCustomControl {
public:
    explicit TGroupBox(TComponent* owner);
    static const TClassInfo& Info();

    bool ParentBackground() const { return parentBackground_; }
    void SetParentBackground(bool value) { parentBackground_ = value; }

    void PaintNow() override;

    const TCanvas* PaintCanvas() const override { return &canvas_; }
    void WndProc(TMessage& message) override;

protected:
    void ViewContent(zq::TControlView& view) const override;
    void AdjustClientRect(TRect& rect) const override;

private:
    bool parentBackground_ = true;
    TCanvas canvas_;
};
