#pragma once

#include "platform/vcl/tgraphiccontrol.h"

// A bar between two aligned controls: dragging it with the left button resizes the control
// aligned before it on the same side, leaving each side at least MinSize.
class TSplitter : public TGraphicControl {
public:
    explicit TSplitter(TComponent* owner);
    static const TClassInfo& Info();

    int MinSize() const { return minSize_; }
    void SetMinSize(int size) { minSize_ = size < 1 ? 1 : size; }
    bool Beveled() const { return beveled_; }
    void SetBeveled(bool value);

    TNotifyEvent OnMoved;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    // The control the splitter resizes: the one aligned to the same side that it touches.
    TControl* FindResized() const;
    void MoveBy(int delta);
    bool Horizontal() const { return Align() == alTop || Align() == alBottom; }

    int minSize_ = 30;
    bool beveled_ = false;
    TControl* resized_ = nullptr;
    int downAt_ = 0;
    int startSize_ = 0;
};
