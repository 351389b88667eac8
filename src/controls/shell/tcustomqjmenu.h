#pragma once

#include "controls/shell/tmenutype.h"
#include "core/zqapi.h"
#include "platform/rtl/tcomponent.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/tmenuitem.h"

class TImageList;
class TMainMenu;
class TPopupMenu;

// A menu whose top level draws itself: tall pop-up rows with a 32- or 16-pixel icon and an
// optional side bar of rotated text painted once in the life of the process, or flat menu-bar
// entries. The items live in one of two inner menus (a menu bar and a pop-up menu, both owner
// drawn) and move into the one that is asked for; before that, in a root item of its own.
class ZQ_EXPORT TCustomQJMenu : public TComponent {
public:
    explicit TCustomQJMenu(TComponent* owner);
    ~TCustomQJMenu() override;
    static const TClassInfo& Info();

    TMenuType MenuType() const { return menuType_; }
    // Moves the items out of the inner menu of the old type into Items when that menu holds
    // them, then installs the new type's handlers on the top level.
    void SetMenuType(TMenuType type);
    // The root item whose children are the menu.
    TMenuItem* Items() const { return items_; }
    // The icons of the top level, 32 by 32; a list that is set gets that size.
    TImageList* LargeImages() const { return largeImages_; }
    void SetLargeImages(TImageList* images);
    // The icons of the other items, 16 by 16.
    TImageList* SmallImages() const { return smallImages_; }
    void SetSmallImages(TImageList* images);
    bool VerticalBarDrawn() const { return verticalBarDrawn_; }
    void SetVerticalBarDrawn(bool value) { verticalBarDrawn_ = value; }
    // The side bar's width, also the left offset of every pop-up row's content.
    int VerticalBarWidth() const { return verticalBarWidth_; }
    void SetVerticalBarWidth(int value) { verticalBarWidth_ = value; }
    const AnsiString& VerticalText() const { return verticalText_; }
    void SetVerticalText(const AnsiString& text) { verticalText_ = text; }

    // Move the items into that inner menu, install the handlers and give it.
    TMainMenu* GetMainMenu();
    virtual TPopupMenu* GetPopupMenu();
    // Shows the pop-up form at screen coordinates; a menu-bar menu shows nothing.
    void Popup(int x, int y);
    // Whether the item is a top-level item of the inner menu of the current type.
    bool IsModuleMenu(const TMenuItem* item) const;
    // The handlers of the current type on the item's children (not deeper).
    void SetItemsOwnerDraw(TMenuItem* item);
    // Moves the children of source to the end of target, in order; target's SubMenuImages
    // become SmallImages. Nothing when the two are one item or one is missing.
    void CopyMenuItems(TMenuItem* source, TMenuItem* target);

    void ExpandMenuItemWidth(TObject* sender, TCanvas* canvas, int& width, int& height);
    void DrawPopupNewItem(TObject* sender, TCanvas* canvas, const TRect& rect, bool selected);
    void DrawMainNewItem(TObject* sender, TCanvas* canvas, const TRect& rect, bool selected);
    // The side bar's font: 18 pixels high, bold Arial, running upwards.
    static LOGFONT CreateVerticalFont();

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // The end of the menu: the inner menus go first, before the owned items.
    void FreeInnerMenus();

    TMenuType menuType_ = mtMainMenu;
    TMenuItem* items_ = nullptr;
    TImageList* largeImages_ = nullptr;
    TImageList* smallImages_ = nullptr;
    bool verticalBarDrawn_ = false;
    int verticalBarWidth_ = 0;
    AnsiString verticalText_;
    TPopupMenu* popupMenu_ = nullptr;
    TMainMenu* mainMenu_ = nullptr;
};
