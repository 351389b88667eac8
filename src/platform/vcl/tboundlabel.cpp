/*
 * Defines the caption label that another control owns: which properties it publishes, and the name
 * and text it starts with. Info builds the class description once and hands PublishBound to it,
 * and the constructor passes itself to StartBound. Both helpers are static and need no
 * TBoundLabel, so another label class can use them and behave alike.
 */
#include "platform/vcl/tboundlabel.h"

#include "platform/vcl/twincontrol.h"

const TClassInfo& TBoundLabel::Info()
{
    static const auto info = TClassInfo::Make<TBoundLabel>("TBoundLabel", TCustomLabel::Info(), &PublishBound);
    return *info;
}

void TBoundLabel::PublishBound(TPublisher& p)
{
    p.RegisterProperty<TCustomLabel>("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment);
    TControl::Publish(p, {"AutoSize", "BiDiMode", "Caption", "Color", "DragCursor", "DragKind", "DragMode", "Font",
                          "ParentFont"});
    p.RegisterProperty<TControl>("Height", &TControl::Height, &TControl::SetHeight);
    // Width and Height keep their setters, so only the label's place is closed to writing through
    // its published properties.
    p.RegisterReadOnly<TControl>("Left", &TControl::Left);
    TControl::Publish(p, {"ParentBiDiMode"});
    p.RegisterProperty<TCustomLabel>("FocusControl", &TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl);
    TControl::Publish(p, {"ParentColor", "ParentShowHint", "PopupMenu"});
    p.RegisterProperty<TCustomLabel>("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar);
    TControl::Publish(p, {"ShowHint"});
    p.RegisterReadOnly<TControl>("Top", &TControl::Top);
    p.RegisterProperty<TCustomLabel>("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent);
    p.RegisterProperty<TCustomLabel>("Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout);
    p.RegisterProperty<TCustomLabel>("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap);
    p.RegisterProperty<TControl>("Width", &TControl::Width, &TControl::SetWidth);
    TControl::Publish(p, {"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnMouseDown",
                          "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
}

namespace {
const zq::RegisterClass<TBoundLabel> registered;
}

TBoundLabel::TBoundLabel(TComponent* owner) : TCustomLabel(owner)
{
    Claim(Info());
    StartBound(*this, owner);
}

void TBoundLabel::StartBound(TCustomLabel& label, TComponent* owner)
{
    label.SetName("SubLabel");
    // The owner's name is read once, at construction, so a later rename does not reach the caption
    // from here; without an owner the caption is left alone.
    if (owner)
        label.SetCaption(owner->Name());
}
