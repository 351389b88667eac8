#include "controls/shell/tqjshortcutview.h"

#include <memory>

#include "controls/shell/tqjstartmenu.h"
#include "controls/shell/tshortcutfrm.h"

const TClassInfo& TQJShortCutView::Info()
{
    static const auto info = TClassInfo::Make<TQJShortCutView>("TQJShortCutView", TCustomQJShortCutView::Info(), [](TPublisher& p) {
        using V = TQJShortCutView;
        p.RegisterProperty<V>("Menu", &V::Menu, &V::SetMenu);
        p.RegisterProperty<V>("MaxShortCuts", &V::MaxShortCuts, &V::SetMaxShortCuts);
        p.RegisterProperty<V>("Language", &V::Language, &V::SetLanguageType);
        TCustomListView::Publish(p, {"Items", "Align", "Color", "Font", "ParentFont", "ImeName", "LargeImages", "IconOptions"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJShortCutView> registered;
}

TQJShortCutView::TQJShortCutView(TComponent* owner) : TCustomQJShortCutView(owner) { Claim(Info()); }

void TQJShortCutView::EditShortCuts()
{
    std::unique_ptr<TShortCutFrm> editor(Create<TShortCutFrm>(this, Language()));
    editor->SetShortCutView(this);
    editor->ShowModal();
}
