#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "platform/rtl/tcomponent.h"
#include "platform/vcl/vcltypes.h"

class Exception;
class TCustomForm;

using TExceptionEvent = std::function<void(TObject* sender, const Exception& error)>;

namespace zq {
// Renders an error that is none of the class library's, such as the module's own, as the text
// the error handler shows; nullopt passes it on to the next renderer.
using ExceptionText = std::function<std::optional<std::string>(std::exception_ptr error)>;
// Shows an error that is none of the class library's in a box of its own making (the module's
// error box, its text in the operator's language); false passes it on.
using ExceptionBox = std::function<bool(std::exception_ptr error)>;
// A renderer or a box registered for the life of this object. A library that has its own holds
// one as a static, so that it is gone before the library's code is unloaded; the one registered
// last is asked first.
template <class T>
class Registration {
public:
    explicit Registration(T entry);
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

private:
    unsigned id_;
};
using ExceptionTextRegistration = Registration<ExceptionText>;
using ExceptionBoxRegistration = Registration<ExceptionBox>;
// The text shown for the error: its Message, what(), a renderer's text, or a fixed text.
std::string DescribeException(std::exception_ptr error);
}  // namespace zq

// The application object: owner of the module's forms and the error handler of last resort.
class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* owner);
    static const TClassInfo& Info();

    const AnsiString& Title() const { return title_; }
    void SetTitle(const AnsiString& title) { title_ = title; }
    // The host's main window, which the module's windows are made under.
    HWND Handle() const { return handle_; }
    void SetHandle(HWND handle) { handle_ = handle; }
    TCustomForm* MainForm() const { return mainForm_; }
    void SetMainForm(TCustomForm* form) { mainForm_ = form; }
    TCustomForm* ActiveForm() const;
    // What message boxes stand over and block: the active form's window, else the host's main
    // window.
    HWND ActiveFormHandle() const;
    // Runs the waiting messages, then the paints and the timers that are due.
    void ProcessMessages();

    // Shows the exception being handled (call it inside a catch block), or gives it to
    // OnException for a class-library exception when that is set; another error goes to the
    // first registered box that shows it, else to ShowException.
    void HandleException(TObject* sender);
    // An error box with the text, under the application's title.
    void ShowException(const std::string& text);

    TExceptionEvent OnException;

private:
    AnsiString title_;
    HWND handle_ = 0;
    TCustomForm* mainForm_ = nullptr;
};

extern TApplication* Application;
