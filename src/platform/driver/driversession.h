#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/messageloop.h"
#include "platform/win/dialogs.h"

class TCustomForm;

namespace zq {

class DriverError;
class TDriver;

// What the drivers of one session share: the boxes and the answers armed for them, the actions
// armed for modal forms, the virtual clock, and a failure met inside a modal loop or a box. It is
// the installed message-box sink while it lives; a scripted sink installed before it (a host
// fixture's) records the boxes and answers those the driver has no answer for.
class DriverSession : public UiSink {
public:
    DriverSession();
    ~DriverSession() override;
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    struct Answer {
        int answer = IDOK;
        std::optional<std::string> text;  // the box it is for; any box when none
        int64_t openMs = 0;
    };
    void Arm(Answer answer) { answers_.push_back(std::move(answer)); }
    void Arm(std::function<void(TDriver&)> action) { actions_.push_back(std::move(action)); }
    std::vector<std::string> Disarm();

    // Time passes on the virtual clock; what falls due runs as it passes.
    void Pass(int64_t milliseconds);
    // Raises the failure met inside a modal form or a box, once the loop is out of it.
    void Rethrow();
    const std::vector<MessageBoxRequest>& Boxes() const { return script_->Boxes(); }
    // Where the boxes are recorded, and answered when nothing is armed.
    ScriptedUiSink* Script() const { return script_; }

    int MessageBox(const MessageBoxRequest& box) override;
    std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& dialog) override { return script_->FileDialog(dialog); }
    std::optional<std::string> BrowseFolder(const FolderRequest& browser) override { return script_->BrowseFolder(browser); }
    void SetClipboardText(std::string text) override { script_->SetClipboardText(std::move(text)); }
    std::string ClipboardText() override { return script_->ClipboardText(); }

    // Set by the driver that made the session, for the modal forms' drivers.
    std::weak_ptr<DriverSession> self;

private:
    // Inside a modal loop with nothing left to do: the operator acts now, or never.
    bool RunArmed(TCustomForm& modal);
    void Failed(const DriverError& error);

    ScriptedUiSink own_;
    ScriptedUiSink* script_;
    std::deque<Answer> answers_;
    std::deque<std::function<void(TDriver&)>> actions_;
    std::exception_ptr failure_;
    ScopedUiSink sink_;
    ModalIdle previousIdle_;
};

// The error of a step, with the rendering of the form shown (or the given one when none is).
DriverError StepError(std::string_view verb, std::string_view path, std::string_view why, TCustomForm* form);

}  // namespace zq
