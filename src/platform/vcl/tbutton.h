#pragma once

#include "platform/vcl/twincontrol.h"

// A push button. Its ModalResult goes to the form before its click handler runs; a default
// button answers Enter and a cancel button Esc anywhere on the form; Alt and the letter marked in
// the caption click it without moving the focus.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);
    static const TClassInfo& Info();

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    bool Default() const { return default_; }
    void SetDefault(bool value) { default_ = value; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

    void Click() override;
    bool DialogChar(char upperLetter) override;
    bool DialogKey(WORD key) override;

protected:
    void ViewContent(zq::TControlView& view) const override;
    bool FocusOnClick() const override { return true; }
    bool WantsKey(WORD key) const override;
    void HandleKey(WORD& key, TShiftState shift) override;
    void HandleChar(char key) override;

private:
    TModalResult modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};
