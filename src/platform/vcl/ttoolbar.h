#pragma once

#include "platform/vcl/tgraphiccontrol.h"
#include "platform/vcl/twincontrol.h"

class TImageList;
class TPopupMenu;
class TToolBar;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };
enum TEdgeBorder { ebLeft, ebTop, ebRight, ebBottom };
using TEdgeBorders = TSet<TEdgeBorder>;

// A button of a tool bar. A check button stays down until clicked again (or, grouped, until
// another of its group goes down); a drop-down button opens its menu from the arrow at its right.
class TToolButton : public TGraphicControl {
public:
    explicit TToolButton(TComponent* owner);
    ~TToolButton() override;
    static const TClassInfo& Info();

    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle style);
    bool Down() const { return down_; }
    void SetDown(bool down);
    bool Grouped() const { return grouped_; }
    void SetGrouped(bool value) { grouped_ = value; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool value) { allowAllUp_ = value; }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    TPopupMenu* DropdownMenu() const { return dropdownMenu_; }
    void SetDropdownMenu(TPopupMenu* menu);
    TToolBar* ToolBar() const;

    // The arrow of a drop-down button, in its own coordinates.
    static constexpr int kArrowWidth = 14;

    void SetParent(TWinControl* parent) override;
    // On a tool bar the bar places the button, unless it is aligned.
    void SetBounds(int left, int top, int width, int height) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void Click() override;

protected:
    void ViewContent(zq::TControlView& view) const override;
    void Notification(TComponent* component, TOperation operation) override;
    void TextChanged() override;

private:
    void Rearrange();

    TToolButtonStyle style_ = tbsButton;
    bool down_ = false;
    bool grouped_ = false;
    bool allowAllUp_ = false;
    int imageIndex_ = -1;
    TPopupMenu* dropdownMenu_ = nullptr;
    bool onArrow_ = false;
};

// A strip of tool buttons, laid out left to right in their order.
class TToolBar : public TWinControl {
public:
    explicit TToolBar(TComponent* owner);
    static const TClassInfo& Info();

    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int width);
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int height);
    bool ShowCaptions() const { return showCaptions_; }
    void SetShowCaptions(bool value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value) { flat_ = value; }
    TEdgeBorders EdgeBorders() const { return edgeBorders_; }
    void SetEdgeBorders(TEdgeBorders borders);
    int Indent() const { return indent_; }
    void SetIndent(int indent);
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images);

    int ButtonCount() const;
    // Raises EListError for an index outside the buttons.
    TToolButton* Buttons(int index) const;

    // Puts the buttons that are not aligned side by side, in their order.
    void ArrangeButtons();

protected:
    void ViewContent(zq::TControlView& view) const override;
    void Notification(TComponent* component, TOperation operation) override;
    void AdjustClientRect(TRect& rect) const override;

private:
    friend class TToolButton;
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
    bool showCaptions_ = false;
    bool flat_ = false;
    TEdgeBorders edgeBorders_{ebTop};
    int indent_ = 0;
    TImageList* images_ = nullptr;
    bool arranging_ = false;
};

template <>
struct zq::EnumNamesOf<TToolButtonStyle> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TEdgeBorder> {
    static const TEnumNames& Get();
};
