#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/tcomponent.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/vcltypes.h"

class TImageList;

// What a menu bar and a pop-up menu share: the item tree, the images of the top level, owner
// drawing, the command ids by which the window that shows the menu reports a choice, and the
// canvas it is drawn on.
//
// Painting lays the shown (visible) items of one level out and draws them: the menu bar's top
// level side by side, every other level as rows one below the other. Each item is measured first
// (TMenuItem::MeasureItem) and drawn on the canvas prepared for its state (TMenuItem::DrawItem).
class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;
    static const TClassInfo& Info();

    TMenuItem* Items() const { return items_.get(); }
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool value) { ownerDraw_ = value; }
    // The images of the top level; deeper items take their parent's SubMenuImages.
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images);

    // The item of the command id anywhere below Items, null when none.
    TMenuItem* FindItem(WORD command) const;
    // WM_COMMAND from the window that shows the menu: clicks the item; false when the command is
    // none of this menu's.
    bool DispatchCommand(WORD command);

    TCanvas* Canvas() { return &canvas_; }
    // Paints the shown children of parent (Items, or an item of this menu whose sub-menu opens),
    // the one at the index `selected` among them highlighted (-1: none); gives their rectangles.
    std::vector<TRect> PaintItems(const TMenuItem* parent, int selected = -1);

protected:
    // Whether the children of parent lie side by side: the menu bar's top level.
    virtual bool Horizontal(const TMenuItem* /*parent*/) const { return false; }
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::unique_ptr<TMenuItem> items_;
    bool ownerDraw_ = false;
    TImageList* images_ = nullptr;
    TCanvas canvas_;
};
