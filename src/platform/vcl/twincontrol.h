#pragma once

#include <vector>

#include "platform/vcl/tcontrol.h"
#include "platform/win/messages.h"

namespace zq {
class FocusManager;
class ResourceLoader;

// Only the focus manager can make one: enter and exit fire from nowhere else.
class FocusKey {
    friend class FocusManager;
    FocusKey() = default;
};
}  // namespace zq

// A control with a window: children in insertion order, a place in its parent's tab order,
// keyboard events and the focus. The window (Handle) is made on first use.
class TWinControl : public TControl, private zq::Window {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;
    static const TClassInfo& Info();

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    // Raises EListError for an index outside the list.
    TControl* Controls(int index) const;
    bool ContainsControl(const TControl* control) const;
    TControl* FindChildControl(const AnsiString& name) const;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    // The place among the parent's windowed children; a value outside the list puts it last.
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    // The windowed children in tab order, and theirs after each (depth first).
    void GetTabOrderList(std::vector<TWinControl*>& list) const;

    TImeMode ImeMode() const { return imeMode_; }
    void SetImeMode(TImeMode mode) { imeMode_ = mode; }
    const AnsiString& ImeName() const { return imeName_; }
    void SetImeName(const AnsiString& name) { imeName_ = name; }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool ctl3D) { ctl3D_ = ctl3D; }
    bool ParentCtl3D() const { return parentCtl3D_; }
    void SetParentCtl3D(bool parentCtl3D) { parentCtl3D_ = parentCtl3D; }

    TRect ClientRect() const override;

    // The control and every parent up to its form are visible and enabled.
    bool CanFocus() const;
    // Raises EInvalidOperation ("Cannot focus a disabled or invisible window") when it cannot.
    virtual void SetFocus();
    bool Focused() const;

    HWND Handle();
    bool HandleAllocated() const { return handle_ != 0; }
    void HandleNeeded() { Handle(); }
    // The window and every child window, parents first.
    void CreateHandles();
    // A new window for a changed style: the control's and its children's windows are made
    // again through CreateParams and CreateWnd; texts, items and selection stay.
    void RecreateWnd();
    // The style the window was made with, kept as data (GetWindowLong, SetWindowLong).
    uint32_t WindowStyle() const { return style_; }
    void SetWindowStyle(uint32_t style) { style_ = style; }
    uint32_t WindowExStyle() const { return exStyle_; }
    void SetWindowExStyle(uint32_t style) { exStyle_ = style; }

    // Focuses the next (or previous) control in the tab order after current, wrapping round;
    // with checkTabStop only controls whose TabStop is set.
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const;

    // Re-stacks the aligned children in their order and keeps the anchored ones at their
    // distances after the control was oldWidth by oldHeight.
    void AlignControls(int oldWidth, int oldHeight);

    void WndProc(TMessage& message) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

    virtual void DoEnter(zq::FocusKey key);
    virtual void DoExit(zq::FocusKey key);
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual void KeyUp(WORD& key, TShiftState shift);

    // The windowed base properties a class may re-publish (see TControl::Publish).
    static bool PublishOne(TPublisher& p, std::string_view name);

protected:
    // Whether a press of the left button focuses the control first (edits, buttons do).
    virtual bool FocusOnClick() const { return false; }
    // Keys the control handles itself rather than the form's dialog keys (Tab, Enter, Esc).
    virtual bool WantsKey(WORD /*key*/) const { return false; }
    // The control's own handling of a key down and of a character, after the events.
    virtual void HandleKey(WORD& /*key*/, TShiftState /*shift*/) {}
    virtual void HandleChar(char /*key*/) {}
    // The part of the client area the aligned children share (a panel's bevels and a group
    // box's frame are outside it).
    virtual void AdjustClientRect(TRect& /*rect*/) const {}
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWnd();
    virtual void DestroyWnd();
    void DestroyLibraryPart() override;

private:
    friend class TControl;
    friend class zq::ResourceLoader;

    void MoveControl(TControl* control, int index);
    void FreeChildren();
    // Puts the tab order asked for while loading into effect, stably.
    void FixupTabList();
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // True when the form or the control consumed the key (it makes no character then).
    bool DoKeyDown(WORD& key);
    void DoKeyPress(char& key);
    void DoKeyUp(WORD& key);
    TControl* GraphicChildAt(TPoint at) const;
    // Re-stacks the aligned children after an aligned child came or went.
    void RestackFor(const TControl* control);

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    int loadedTabOrder_ = -1;
    bool tabStop_ = false;
    TImeMode imeMode_ = imDontCare;
    AnsiString imeName_;
    int borderWidth_ = 0;
    bool ctl3D_ = true;
    bool parentCtl3D_ = true;
    HWND handle_ = 0;
    uint32_t style_ = 0;
    uint32_t exStyle_ = 0;
    bool aligning_ = false;
};

template <>
struct zq::EnumNamesOf<TDragState> {
    static const TEnumNames& Get();
};
