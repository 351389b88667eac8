#pragma once

#include <memory>

#include "platform/rtl/tcomponent.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/vcltypes.h"

class TImageList;

// A form's menu bar. Its items' shortcuts work while the form has the focus: the item runs
// and the key goes no further.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;
    static const TClassInfo& Info();

    TMenuItem* Items() const { return items_.get(); }
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool value) { ownerDraw_ = value; }
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images);

    // The item with the shortcut, when it and every item above it are visible and enabled.
    TMenuItem* FindShortCut(TShortCut shortCut) const;
    // Clicks that item; false when there is none.
    bool IsShortCut(WORD key, TShiftState shift);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::unique_ptr<TMenuItem> items_;
    bool ownerDraw_ = false;
    TImageList* images_ = nullptr;
};
