#pragma once

#include <functional>
#include <vector>

#include "platform/rtl/events.h"
#include "platform/rtl/tcomponent.h"
#include "platform/vcl/vcltypes.h"

// A key with its modifiers, as menus store it: the key code plus scShift, scCtrl and scAlt.
using TShortCut = uint16_t;
inline constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
TShortCut ShortCut(WORD key, TShiftState shift);

class TCanvas;
class TImageList;
class TMenu;

// Owner drawing: the item is measured (width and height come in with the defaults) and drawn.
using TMenuMeasureItemEvent = std::function<void(TObject* sender, TCanvas* canvas, int& width, int& height)>;
using TMenuDrawItemEvent = std::function<void(TObject* sender, TCanvas* canvas, const TRect& rect, bool selected)>;

// One entry of a menu, with the entries under it. Each item has a command id of its own while it
// exists: the window that shows the menu reports a choice with it (WM_COMMAND).
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;
    static const TClassInfo& Info();

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption) { caption_ = caption; }
    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& hint) { hint_ = hint; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut) { shortCut_ = shortCut; }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index) { imageIndex_ = index; }

    // The images of the items below this one; null leaves them to the next item up, then to the
    // menu's Images.
    TImageList* SubMenuImages() const { return subMenuImages_; }
    void SetSubMenuImages(TImageList* images);
    WORD Command() const { return command_; }
    bool IsLine() const { return caption_ == "-"; }

    int Count() const { return static_cast<int>(items_.size()); }
    // Raises EListError for an index outside the list.
    TMenuItem* Items(int index) const;
    TMenuItem* Parent() const { return parent_; }
    int IndexOf(const TMenuItem* item) const;
    void Add(TMenuItem* item);
    // Raises EListError for an index outside 0 to Count.
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    // The place among the parent's items, -1 without a parent; a new place is kept within them.
    int MenuIndex() const;
    void SetMenuIndex(int index);
    // The menu whose tree holds the item, null for an item in none.
    TMenu* GetParentMenu() const;
    // The images the item's own image is drawn from.
    TImageList* ImageList() const;

    TNotifyEvent OnClick;
    TMenuMeasureItemEvent OnMeasureItem;
    TMenuDrawItemEvent OnDrawItem;
    virtual void Click();
    // The default size, then OnMeasureItem of an owner-drawn menu.
    virtual void MeasureItem(TCanvas* canvas, int& width, int& height);
    // OnDrawItem of an owner-drawn menu, else the default: the row filled, the image, the caption
    // (a line for a separator).
    virtual void DrawItem(TCanvas* canvas, const TRect& rect, bool selected);

    // The default drawing, for an owner-drawn menu's own handlers.
    static constexpr int kItemHeight = 19;
    static constexpr int kLineHeight = 9;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TMenu;
    bool OwnerDrawn() const;

    AnsiString caption_;
    AnsiString hint_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    TShortCut shortCut_ = 0;
    int imageIndex_ = -1;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    TImageList* subMenuImages_ = nullptr;
    TMenu* menu_ = nullptr;  // set on the root item of a menu
    WORD command_;
};
