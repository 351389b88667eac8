#pragma once

#include "platform/vcl/tcanvas.h"
#include "platform/vcl/tgraphiccontrol.h"

// A surface the form's code draws on in OnPaint, at the loop's paint.
class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent* owner);
    static const TClassInfo& Info();
    TCanvas* Canvas() { return &canvas_; }
    void PaintNow() override;
    const TCanvas* PaintCanvas() const override { return &canvas_; }

    TNotifyEvent OnPaint;

private:
    TCanvas canvas_;
};
