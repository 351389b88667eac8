#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TCustomForm;

namespace zq::display {

class Surface;

// The class library's forms on a screen: one window for each visible form, drawn from the class
// library's state and recordings, with the keyboard and the mouse fed into the same input path the
// driver uses (posted messages, the message loop, the focus manager). While it is open it drives
// the class library's loop in real time, runs modal loops and message boxes, and joins the
// clipboard to the system's.
class Display {
public:
    // Nullptr, with the reason, when no display can be opened.
    static std::unique_ptr<Display> Open(std::string& error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Runs the loop until done gives true, waiting for input and timers in between.
    void RunUntil(const std::function<bool()>& done);
    // One turn of the loop, then the input that came within waitMs (or the first of it).
    void Step(int waitMs);

    // The form's window as drawn so far; nullptr for a form without one.
    Surface* SurfaceOf(const TCustomForm& form);
    // The window system's id of the form's window (X11: the window), 0 for none.
    uint64_t WindowId(const TCustomForm& form);
    // The window system's id of the open message box, 0 while none is open.
    uint64_t BoxWindowId();
    // The whole window as shown, as a PNG file.
    bool SaveScreenshot(const TCustomForm& form, const std::string& path);
    bool SaveBoxScreenshot(const std::string& path);

    class Impl;

private:
    explicit Display(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace zq::display
