#pragma once

#include <memory>

#include "platform/rtl/events.h"
#include "platform/vcl/tmenuitem.h"

// A context menu. Popup opens it (OnPopup first); it stays open until an item is chosen or it is
// closed, and the chosen item's click runs after the menu has closed.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;
    static const TClassInfo& Info();

    TMenuItem* Items() const { return items_.get(); }
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* component) { popupComponent_ = component; }
    TPoint PopupPoint() const { return popupPoint_; }

    virtual void Popup(int x, int y);
    // The open menu, if any.
    static TPopupMenu* Open();
    static void CloseOpen();
    // Closes the menu and clicks the item; false when it is no visible, enabled item of it.
    bool Choose(TMenuItem* item);

    TNotifyEvent OnPopup;

private:
    std::unique_ptr<TMenuItem> items_;
    TComponent* popupComponent_ = nullptr;
    TPoint popupPoint_;
};
