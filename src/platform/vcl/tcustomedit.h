#pragma once

#include <memory>

#include "platform/vcl/twincontrol.h"

class TPopupMenu;

// A one-line text box: what the operator types replaces the selection at the caret. MaxLength
// (bytes, 0 none) limits typing and pasting, never a text set in code. A read-only box still
// takes the focus and fires its key and exit events. Text bytes are the process code page's;
// the caret never stands inside a double-byte character.
class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* owner);
    ~TCustomEdit() override;
    static const TClassInfo& Info();

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // Each character is shown as this one (0 shows the text); the text of such a box is never
    // copied or cut to the clipboard.
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char mask);
    // Whether the selection stays marked while the box has no focus; kept for a display back end.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool hide) { hideSelection_ = hide; }
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    AnsiString SelText() const;
    void SetSelText(const AnsiString& text);
    void SelectAll();
    void ClearSelection();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    // Takes back the operator's last change (typing, cutting, pasting, deleting), once; a second
    // undo puts it back again. A text set in code can't be taken back.
    bool CanUndo() const { return canUndo_; }
    void Undo();

    TNotifyEvent OnChange;

    void WndProc(TMessage& message) override;

protected:
    void ViewContent(zq::TControlView& view) const override;
    // A one-line box scrolls its text sideways as the caret moves.
    void CreateParams(TCreateParams& params) override;
    virtual void Change();
    void TextChanged() override;
    bool FocusOnClick() const override { return true; }
    void HandleKey(WORD& key, TShiftState shift) override;
    void HandleChar(char key) override;
    TPopupMenu* DefaultContextMenu() override;

private:
    // Puts the bytes in place of the selection, as typing does; false when they do not fit.
    void Replace(const std::string& bytes, bool cutToFit);
    void Select(int anchor, int caret);

    int maxLength_ = 0;
    bool readOnly_ = false;
    bool modified_ = false;
    char passwordChar_ = 0;
    bool hideSelection_ = true;
    int anchor_ = 0;
    int caret_ = 0;
    bool editing_ = false;
    bool canUndo_ = false;
    std::string undoText_;
    int undoAnchor_ = 0, undoCaret_ = 0;
    char pendingLead_ = 0;
    std::unique_ptr<TPopupMenu> menu_;
};
