#include "platform/vcl/tmainmenu.h"

const TClassInfo& TMainMenu::Info()
{
    static const auto info = TClassInfo::Make<TMainMenu>("TMainMenu", TMenu::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TMainMenu> registered;

// Hidden or disabled items and what lies under them cannot be reached, by shortcut neither.
bool Reachable(const TMenuItem* item, const TMenuItem* root)
{
    for (const TMenuItem* p = item; p && p != root; p = p->Parent())
        if (!p->Visible() || !p->Enabled())
            return false;
    return true;
}

TMenuItem* Find(TMenuItem* item, TShortCut shortCut)
{
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* child = item->Items(i);
        if (child->ShortCut() == shortCut)
            return child;
        if (TMenuItem* inner = Find(child, shortCut))
            return inner;
    }
    return nullptr;
}
}  // namespace

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) { Claim(Info()); }

TMenuItem* TMainMenu::FindShortCut(TShortCut shortCut) const
{
    if (shortCut == 0)
        return nullptr;
    TMenuItem* item = Find(Items(), shortCut);
    return item && Reachable(item, Items()) ? item : nullptr;
}

bool TMainMenu::IsShortCut(WORD key, TShiftState shift)
{
    TMenuItem* item = FindShortCut(ShortCut(key, shift));
    if (!item)
        return false;
    item->Click();
    return true;
}
