#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/rtl/ansistring.h"
#include "platform/rtl/events.h"
#include "platform/rtl/tcomponent.h"
#include "platform/vcl/controlview.h"
#include "platform/vcl/tcolor.h"
#include "platform/vcl/tfont.h"
#include "platform/vcl/tsizeconstraints.h"
#include "platform/vcl/vcltypes.h"

class TCanvas;
class TWinControl;
class TCustomForm;
class TPopupMenu;

// What a drag or dock event carries; the module starts no drags, so it stays opaque.
class TDragObject;
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
using TMouseWheelEvent = std::function<void(TObject* sender, TShiftState shift, int wheelDelta, TPoint mousePos, bool& handled)>;
using TContextPopupEvent = std::function<void(TObject* sender, TPoint mousePos, bool& handled)>;
using TDragDropEvent = std::function<void(TObject* sender, TObject* source, int x, int y)>;
using TDragOverEvent = std::function<void(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept)>;
using TEndDragEvent = std::function<void(TObject* sender, TObject* target, int x, int y)>;
using TStartDragEvent = std::function<void(TObject* sender, TDragObject*& dragObject)>;

// A visual element: bounds within its parent, its own visible and enabled flags, one text
// (Caption and Text are the same value), hint, font, colour and size limits. It holds state
// only; drawing belongs to a display back end.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;
    static const TClassInfo& Info();

    TWinControl* Parent() const { return parent_; }
    // Moves the control to the end of the new parent's children; nullptr takes it out.
    virtual void SetParent(TWinControl* parent);
    TCustomForm* ParentForm() const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
    void SetTop(int value) { SetBounds(left_, value, width_, height_); }
    void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
    void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
    // Every change of position or size comes here; width and height keep the constraints.
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
    virtual TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    void SetClientWidth(int value);
    void SetClientHeight(int value);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors) { anchors_ = anchors; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // The control's own flag; whether it shows also depends on its parents (Showing).
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    AnsiString Caption() const { return text_; }
    void SetCaption(const AnsiString& caption) { SetTextValue(caption); }
    AnsiString Text() const { return text_; }
    void SetText(const AnsiString& text) { SetTextValue(text); }

    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& hint) { hint_ = hint; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool showHint);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint);
    const AnsiString& HelpKeyword() const { return helpKeyword_; }
    void SetHelpKeyword(const AnsiString& keyword) { helpKeyword_ = keyword; }
    THelpType HelpType() const { return helpType_; }
    void SetHelpType(THelpType type) { helpType_ = type; }
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) { cursor_ = cursor; }

    TFont* Font() const { return font_.get(); }
    void SetFont(const TFont* font) { font_->Assign(font); }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    TBiDiMode BiDiMode() const { return bidiMode_; }
    void SetBiDiMode(TBiDiMode mode);
    bool ParentBiDiMode() const { return parentBiDiMode_; }
    void SetParentBiDiMode(bool parentBiDiMode);
    TSizeConstraints* Constraints() const { return constraints_.get(); }
    void SetConstraints(const TSizeConstraints* constraints) { constraints_->Assign(constraints); }
    TCursor DragCursor() const { return dragCursor_; }
    void SetDragCursor(TCursor cursor) { dragCursor_ = cursor; }
    TDragKind DragKind() const { return dragKind_; }
    void SetDragKind(TDragKind kind) { dragKind_ = kind; }
    TDragMode DragMode() const { return dragMode_; }
    void SetDragMode(TDragMode mode) { dragMode_ = mode; }

    // Last among the parent's children (drawn on top), or first.
    void BringToFront();
    void SendToBack();

    // Sends a message straight to the window procedure and gives its result.
    LRESULT Perform(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual void WndProc(TMessage& message);

    // Client coordinates to the screen's and back, through the parents and the form's place.
    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;

    // A paint of the control at the loop's next paint; Repaint and Refresh paint at once.
    void Invalidate();
    void Update();
    void Repaint();
    void Refresh() { Repaint(); }
    // The loop's paint: the control draws itself on its canvas.
    virtual void PaintNow() {}
    // The canvas PaintNow draws on, whose recording a display back end shows; none for a control
    // whose look the back end draws from its state alone.
    virtual const TCanvas* PaintCanvas() const { return nullptr; }

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);

    // What the operator sees of the control: "disabled" and "focused", then what its class adds
    // in ViewContent. The text rendering and the driver read nothing else.
    zq::TControlView View() const;
    // Where the control shows a row (ClickRow) and a column header or tab (ClickHeader), in its
    // client coordinates; nullopt when it shows none there now.
    virtual std::optional<TPoint> RowPoint(int row) const;
    virtual std::optional<TPoint> HeaderPoint(int column) const;

    // Alt and a letter: a control whose accelerator it is acts and gives true.
    virtual bool DialogChar(char upperLetter);
    // Enter or Esc: a default or cancel button acts and gives true.
    virtual bool DialogKey(WORD key);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseWheelEvent OnMouseWheel;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;
    TContextPopupEvent OnContextPopup;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDrag;
    TEndDragEvent OnEndDock;
    TStartDragEvent OnStartDock;

    // Each fires its event; the operator's path (the driver, a display back end) and the
    // module's overrides both come through these.
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
    // OnContextPopup, then the pop-up menu (the control's own, or its default one) unless handled.
    virtual void DoContextPopup(TPoint mousePos, bool& handled);
    // The menu a control offers when it has none set and the handler leaves it to it.
    virtual TPopupMenu* DefaultContextMenu() { return nullptr; }

    // Registers, on a derived class's record, the base properties it re-publishes, by name.
    // An unknown name is a fault of the class and stops the program at start.
    static void Publish(TPublisher& p, std::initializer_list<std::string_view> names);

protected:
    // The text, class states and rows the control shows; a class that refines its base's view
    // calls the base first. The base shows nothing.
    virtual void ViewContent(zq::TControlView& view) const;
    // The starting visibility of a class (forms start hidden), without notifications.
    void InitVisible(bool visible) { visible_ = visible; }
    // Re-fits the size to the content while AutoSize is on; the base has no content.
    virtual void AdjustSize() {}
    virtual void Resize();
    void DestroyLibraryPart() override;
    void Notification(TComponent* component, TOperation operation) override;
    // Tells the parent to re-stack its aligned children.
    void RequestAlign();
    // The new text is already stored; the base tells the window procedure.
    virtual void TextChanged();
    // Took the parent's font, colour, hint or reading-order setting.
    virtual void ParentFontChanged();
    virtual void ParentColorChanged();
    virtual void ParentShowHintChanged();
    virtual void ParentBiDiModeChanged();

private:
    friend class TWinControl;

    void SetTextValue(const AnsiString& text);
    void FontChanged();
    void ColorChanged();
    void ShowHintChanged();
    void BiDiModeChanged();
    // Tells the children (of a windowed control) that a value they may follow has changed.
    void Broadcast(void (TControl::*changed)());

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = alNone;
    TAnchors anchors_{akLeft, akTop};
    bool autoSize_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    AnsiString text_;
    AnsiString hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    AnsiString helpKeyword_;
    THelpType helpType_ = htContext;
    int helpContext_ = 0;
    TCursor cursor_ = crDefault;
    std::unique_ptr<TFont> font_;
    bool parentFont_ = true;
    bool takingParentFont_ = false;
    TColor color_ = clWindow;
    bool parentColor_ = false;
    TBiDiMode bidiMode_ = bdLeftToRight;
    bool parentBiDiMode_ = true;
    std::unique_ptr<TSizeConstraints> constraints_;
    TCursor dragCursor_ = -12;
    TDragKind dragKind_ = dkDrag;
    TDragMode dragMode_ = dmManual;
    TPopupMenu* popupMenu_ = nullptr;
    bool leftDown_ = false;
};
