#include "platform/vcl/tpopupmenu.h"

const TClassInfo& TPopupMenu::Info()
{
    static const auto info = TClassInfo::Make<TPopupMenu>("TPopupMenu", TComponent::Info(), [](TPublisher& p) {
        p.RegisterEvent("OnPopup", &TPopupMenu::OnPopup);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TPopupMenu> registered;
TPopupMenu* open = nullptr;
}  // namespace

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), items_(zq::MakeObject<TMenuItem>(nullptr))
{
    Claim(Info());
}

TPopupMenu::~TPopupMenu()
{
    if (open == this)
        open = nullptr;
}

TPopupMenu* TPopupMenu::Open() { return open; }
void TPopupMenu::CloseOpen() { open = nullptr; }

void TPopupMenu::Popup(int x, int y)
{
    popupPoint_ = {x, y};
    if (OnPopup)
        OnPopup(this);
    open = this;
}

bool TPopupMenu::Choose(TMenuItem* item)
{
    bool mine = false;
    for (TMenuItem* p = item; p; p = p->Parent())
        if (p == items_.get())
            mine = true;
    if (!mine || !item->Visible() || !item->Enabled())
        return false;
    if (open == this)
        open = nullptr;
    item->Click();
    return true;
}
