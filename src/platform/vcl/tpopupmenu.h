#pragma once

#include "platform/rtl/events.h"
#include "platform/vcl/tmenu.h"
#include "platform/win/wintypes.h"

// A context menu. Popup opens it (OnPopup first) and paints it; it stays open until an item is
// chosen or it is closed. A choice reaches the pop-up list window as WM_COMMAND with the item's
// command, so the item's click runs after the menu has closed, from the message loop.
class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;
    static const TClassInfo& Info();

    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* component) { popupComponent_ = component; }
    TPoint PopupPoint() const { return popupPoint_; }

    virtual void Popup(int x, int y);
    // The open menu, if any.
    static TPopupMenu* Open();
    static void CloseOpen();
    // Closes the menu and posts the item's command; false when it is no visible, enabled item of it.
    bool Choose(TMenuItem* item);
    // The window that serves every pop-up menu: WM_COMMAND with a command of one of them clicks
    // that item.
    static HWND ListWindow();

    TNotifyEvent OnPopup;

private:
    TComponent* popupComponent_ = nullptr;
    TPoint popupPoint_;
};
