#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "platform/vcl/formrender.h"
#include "platform/win/dialogs.h"

class TCustomForm;

namespace zq {
class TDriver;
}

namespace zq::counter {

class TCounterHost;

// One operator's session on the module's windows: each line a menu number or a verb of the
// driver, each step followed by the windows it changed, as text. A line that cannot act says
// why, in one line with its number, and the session goes on. Message boxes and modal windows
// take the lines that follow them. Time is the driver's: it passes a little after each step,
// and as much as "wait" says, so that a session runs the same every time.
class TSession {
public:
    enum class TMode {
        Terminal,  // a person types: a prompt before each line
        Input,     // lines piped in
        Script,    // a script: each line is shown before it runs
    };

    // Message boxes go to the session from here on, those of the module's start too. Full
    // shows each window a step changed whole, every control of it; else only its lines that
    // changed, without labels that show nothing.
    TSession(TConsole& console, TMode mode, TLineReader& input, bool full = false);
    ~TSession();
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    // Until "q" or the end of the input, then closes the windows. True when every line acted
    // and every expectation held.
    bool Run(TCounterHost& host);
    // Called after each step with the windows as the step left them (a check of what they show).
    void SetStepObserver(std::function<void()> observer) { stepObserver_ = std::move(observer); }
    // How many windows the last step rendered to find what it changed.
    size_t WindowsRendered() const { return rendered_; }

private:
    class TBoxes;
    struct TSeen {
        std::string title;
        std::vector<zq::TRenderedLine> lines;
        // What the window showed when it was rendered: its paints and its focus.
        uint64_t viewChanges = 0;
        const void* focused = nullptr;
    };
    struct TFailure {
        int line;
        std::string why;
    };

    // The next line to run; false for none (refused, or the input has ended).
    bool ReadLine(std::string& line);
    // One line, acting through the driver given (a modal window's inside one).
    void Step(std::string_view line, TDriver& driver, bool inModal);
    void EndOnLostLog();
    void RunCommand(std::string_view number, TDriver& driver);
    void RunVerb(std::string_view verb, std::string_view rest, TDriver& driver);
    // The lines that follow a modal window's opening act in it, until it closes.
    void RunModal(TDriver& modal);
    // An expectation of the line; box is the box waiting for its answer, if one is.
    void Expect(std::string_view text, const MessageBoxRequest* box);
    // What "expect NAME "VALUE"" finds: empty when it holds, else why not.
    std::string Unmet(const std::string& name, bool row, const std::string& value, const MessageBoxRequest* box);
    void ListWindows();
    void ShowWindow(std::string_view name);
    void ActivateWindow(std::string_view name);
    TCustomForm* FindWindow(std::string_view name) const;
    // The windows the step changed, as text, and those it closed.
    void ShowChanges();
    // The window's lines as the session shows them.
    std::vector<zq::TRenderedLine> Lines(const TCustomForm& form) const;
    // At the end of a script: the lines run and those that failed.
    void Summarise();
    void CloseWindows();
    // A line that did not act, with its number.
    void Refuse(const std::string& why);
    void RefuseExpectation(const std::string& why);
    // Shown to the operator (UTF-8) and kept for "expect".
    void Say(const std::string& text);

    TConsole& console_;
    TMode mode_;
    TLineReader& input_;
    bool full_;
    std::unique_ptr<TBoxes> boxes_;
    TCounterHost* host_ = nullptr;
    std::unique_ptr<TDriver> driver_;
    std::set<int> menu_;
    bool ended_ = false;
    bool allActed_ = true;
    // What the last step showed.
    std::string shown_;
    std::map<const TCustomForm*, TSeen> seen_;
    int linesRun_ = 0;
    int expectations_ = 0;
    int expectationsFailed_ = 0;
    std::vector<TFailure> failures_;
    // How many windows the last step rendered (the others it left as they were).
    size_t rendered_ = 0;
    std::function<void()> stepObserver_;
};

}  // namespace zq::counter
