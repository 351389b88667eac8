#pragma once

#include <memory>

#include "platform/vcl/tcustomcontrol.h"

class TForm;
class TPicture;
class TStatusBar;

// A borderless window in the middle of the screen that shows a picture, shown as soon as the
// splash is made.
class TQJSplash : public TCustomControl {
public:
    explicit TQJSplash(TComponent* owner);
    ~TQJSplash() override;
    static const TClassInfo& Info();

    // Draws the picture on the window; with a ShowTime of zero or more it keeps drawing until
    // that many milliseconds have passed, holding the thread.
    void Show();
    void Hide();
    // A file that does not exist changes nothing.
    void LoadPicture(const AnsiString& fileName);
    TPicture* Picture() const { return picture_.get(); }
    // Copies the picture and sizes the window to it.
    void SetPicture(const TPicture* picture);
    int ShowTime() const { return showTime_; }
    void SetShowTime(int milliseconds) { showTime_ = milliseconds; }
    bool ShowStatusBar() const { return statusBar_ != nullptr; }
    // The bar is the splash's own, on no window.
    void SetShowStatusBar(bool show);
    TStatusBar* StatusBar() const { return statusBar_; }
    TForm* Window() const { return window_; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Constructed();
    void FitWindow();

    TForm* window_ = nullptr;
    TStatusBar* statusBar_ = nullptr;
    std::unique_ptr<TPicture> picture_;
    int showTime_ = -1;
};
