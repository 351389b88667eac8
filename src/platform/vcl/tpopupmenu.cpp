#include "platform/vcl/tpopupmenu.h"

#include <algorithm>
#include <vector>

#include "platform/win/messages.h"

const TClassInfo& TPopupMenu::Info()
{
    static const auto info = TClassInfo::Make<TPopupMenu>("TPopupMenu", TMenu::Info(), [](TPublisher& p) {
        p.RegisterEvent("OnPopup", &TPopupMenu::OnPopup);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TPopupMenu> registered;
TPopupMenu* open = nullptr;

// Every pop-up menu that exists, and the one window they share.
class PopupList : public zq::Window {
public:
    std::vector<TPopupMenu*> menus;

    HWND Handle()
    {
        if (!handle_)
            handle_ = zq::RegisterWindow(*this);
        return handle_;
    }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM) override
    {
        if (message != WM_COMMAND)
            return 0;
        const auto command = static_cast<WORD>(wParam & 0xFFFF);
        // A copy: the click may free menus.
        const std::vector<TPopupMenu*> current = menus;
        for (TPopupMenu* menu : current)
            if (std::find(menus.begin(), menus.end(), menu) != menus.end() && menu->DispatchCommand(command))
                return 0;
        return 0;
    }

private:
    HWND handle_ = 0;
};

// Made once and never freed, as the application's own windows are.
PopupList& List()
{
    static PopupList* list = new PopupList;
    return *list;
}
}  // namespace

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner)
{
    Claim(Info());
    List().menus.push_back(this);
}

TPopupMenu::~TPopupMenu()
{
    if (open == this)
        open = nullptr;
    std::erase(List().menus, this);
}

HWND TPopupMenu::ListWindow() { return List().Handle(); }

TPopupMenu* TPopupMenu::Open() { return open; }
void TPopupMenu::CloseOpen() { open = nullptr; }

void TPopupMenu::Popup(int x, int y)
{
    popupPoint_ = {x, y};
    if (OnPopup)
        OnPopup(this);
    open = this;
    PaintItems(Items());
}

bool TPopupMenu::Choose(TMenuItem* item)
{
    bool mine = false;
    for (TMenuItem* p = item; p; p = p->Parent())
        if (p == Items())
            mine = true;
    if (!mine || !item->Visible() || !item->Enabled())
        return false;
    if (open == this)
        open = nullptr;
    PostMessageA(ListWindow(), WM_COMMAND, item->Command(), 0);
    return true;
}
