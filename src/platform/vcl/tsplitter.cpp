#include "platform/vcl/tsplitter.h"

#include <algorithm>

#include "platform/vcl/twincontrol.h"

const TClassInfo& TSplitter::Info()
{
    static const auto info = TClassInfo::Make<TSplitter>("TSplitter", TGraphicControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Color", "Constraints", "ParentColor", "ParentShowHint", "ShowHint", "Visible"});
        p.RegisterProperty<TSplitter>("Beveled", &TSplitter::Beveled, &TSplitter::SetBeveled);
        p.RegisterProperty<TSplitter>("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize);
        p.RegisterEvent("OnMoved", &TSplitter::OnMoved);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TSplitter> registered;
}

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner)
{
    Claim(Info());
    SetAlign(alLeft);
    SetBounds(0, 0, 3, 100);
}

void TSplitter::SetBeveled(bool value)
{
    beveled_ = value;
    Invalidate();
}

TControl* TSplitter::FindResized() const
{
    TWinControl* parent = Parent();
    if (!parent || Align() == alNone || Align() == alClient)
        return nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c == this || c->Align() != Align() || !c->Visible())
            continue;
        bool touches = false;
        switch (Align()) {
        case alLeft: touches = c->Left() + c->Width() == Left(); break;
        case alRight: touches = c->Left() == Left() + Width(); break;
        case alTop: touches = c->Top() + c->Height() == Top(); break;
        case alBottom: touches = c->Top() == Top() + Height(); break;
        default: break;
        }
        if (touches)
            return c;
    }
    return nullptr;
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    resized_ = FindResized();
    if (!resized_)
        return;
    // Positions in the parent's coordinates: the splitter moves under the mouse.
    downAt_ = Horizontal() ? Top() + y : Left() + x;
    startSize_ = Horizontal() ? resized_->Height() : resized_->Width();
}

void TSplitter::MouseMove(TShiftState shift, int x, int y)
{
    TGraphicControl::MouseMove(shift, x, y);
    // Between the press and the release the splitter has the mouse, wherever it goes.
    if (resized_)
        MoveBy((Horizontal() ? Top() + y : Left() + x) - downAt_);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TGraphicControl::MouseUp(button, shift, x, y);
    if (button != mbLeft || !resized_)
        return;
    MoveBy((Horizontal() ? Top() + y : Left() + x) - downAt_);
    resized_ = nullptr;
    if (OnMoved)
        OnMoved(this);
}

void TSplitter::MoveBy(int delta)
{
    if (Align() == alRight || Align() == alBottom)
        delta = -delta;
    TWinControl* parent = Parent();
    int total = Horizontal() ? parent->ClientHeight() : parent->ClientWidth();
    // What the other aligned controls take stays theirs; the rest keeps MinSize free.
    int others = 0;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c == resized_ || !c->Visible() || c->Align() == alNone || c->Align() == alClient)
            continue;
        if (Horizontal() == (c->Align() == alTop || c->Align() == alBottom))
            others += Horizontal() ? c->Height() : c->Width();
    }
    int most = std::max(minSize_, total - others - minSize_);
    int size = std::clamp(startSize_ + delta, minSize_, most);
    if (Horizontal())
        resized_->SetHeight(size);
    else
        resized_->SetWidth(size);
}
