/*
 * Paints a control and its visible children depth first, each parent before its children, and
 * keeps the list of waiting paints free of repeats. PaintTree withdraws the request of each
 * control it reaches, and the observer hears once for the whole tree.
 */
#include "platform/vcl/paintcycle.h"

#include <algorithm>

#include "platform/vcl/messageloop.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/twincontrol.h"

namespace zq {
namespace {

PaintObserver& Observer()
{
    static PaintObserver observer;
    return observer;
}

void PaintTree(TControl& control, bool atLoop)
{
    // Withdrawn before drawing, so that a request made by the paint handler itself survives for a
    // later turn.
    CancelPaint(control);
    if (!atLoop) {
        control.PaintNow();
    } else {
        try {
            control.PaintNow();
        } catch (...) {
            Application->HandleException(&control);
        }
    }
    if (!control.Is<TWinControl>())
        return;
    auto& parent = static_cast<TWinControl&>(control);
    // By index: a paint handler may add or free children.
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* child = parent.Controls(i);
        if (child->Visible())
            PaintTree(*child, atLoop);
    }
}

}  // namespace

PaintObserver SetPaintObserver(PaintObserver observer)
{
    std::swap(Observer(), observer);
    return observer;
}

void PaintControl(TControl& control, bool atLoop)
{
    PaintTree(control, atLoop);
    if (Observer())
        Observer()(control);
}

void DropCoveredPaints(std::vector<TControl*>& paints)
{
    // The whole parent chain counts: a waiting form covers its button even when the panel between
    // them is not waiting.
    std::erase_if(paints, [&paints](const TControl* c) {
        for (const TControl* p = c->Parent(); p; p = p->Parent())
            if (std::find(paints.begin(), paints.end(), p) != paints.end())
                return true;
        return false;
    });
}

}  // namespace zq
