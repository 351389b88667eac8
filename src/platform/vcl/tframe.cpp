/*
 * Gives a frame its type information, its starting size of 320 by 240 and its contents. The
 * constructor only sets up the bare control; the components arrive later, when LibraryConstruction
 * has the resource loader fill the frame.
 */
#include "platform/vcl/tframe.h"

#include "platform/vcl/formresource.h"

const TClassInfo& TFrame::Info()
{
    static const auto info = TClassInfo::Make<TFrame>("TFrame", TWinControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "AutoSize", "BiDiMode", "Constraints", "DragCursor", "DragKind",
                              "DragMode", "Enabled", "Color", "Ctl3D", "Font", "ParentBiDiMode", "ParentColor",
                              "ParentCtl3D", "ParentFont", "ParentShowHint", "ShowHint", "TabOrder", "TabStop",
                              "Visible", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver",
                              "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove",
                              "OnMouseUp", "OnResize", "OnStartDock", "OnStartDrag"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TFrame> registered;
}

TFrame::TFrame(TComponent* owner) : TWinControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 320, 240);
}

// Loading cannot run in TFrame's constructor: the members of a derived frame do not exist yet at
// that point, and handlers bound to them would have nothing to work on.
void TFrame::LibraryConstruction() { zq::ResourceLoader::LoadForm(*this); }
