#include "platform/vcl/focusmanager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/vcl/tcustomform.h"

namespace {

uint64_t moves = 0;
std::vector<TWinControl*> exiting;

bool IsExiting(TWinControl* c) { return std::find(exiting.begin(), exiting.end(), c) != exiting.end(); }

struct ExitingMark {
    explicit ExitingMark(TWinControl* c) : c_(c) { exiting.push_back(c); }
    ~ExitingMark() { std::erase(exiting, c_); }
    TWinControl* c_;
};

// The windowed controls from c up to (not including) the form and the first that holds other.
std::vector<TWinControl*> Chain(TWinControl* c, TCustomForm& form, TWinControl* other)
{
    std::vector<TWinControl*> chain;
    for (; c && c != &form; c = c->Parent()) {
        if (other && c->ContainsControl(other))
            break;
        chain.push_back(c);
    }
    return chain;
}

}  // namespace

namespace zq {

TWinControl* FocusManager::Focused(const TCustomForm& form) { return form.focused_; }

void FocusManager::MoveFocus(TCustomForm& form, TWinControl* target)
{
    uint64_t move = ++moves;
    TWinControl* from = form.focused_;
    if (from == target) {
        form.activeControl_ = target;
        return;
    }
    TWinControl* previous = form.activeControl_;
    form.activeControl_ = target;
    for (TWinControl* c : Chain(from, form, target)) {
        if (IsExiting(c))
            continue;
        ExitingMark mark(c);
        try {
            c->DoExit(FocusKey());
        } catch (...) {
            if (moves == move)
                form.activeControl_ = previous;
            throw;
        }
        // The handler moved the focus itself; its move stands.
        if (moves != move)
            return;
    }
    form.focused_ = target;
    for (TWinControl* c : Chain(target, form, from)) {
        c->DoEnter(FocusKey());
        if (moves != move)
            return;
    }
}

}  // namespace zq
