#include "platform/vcl/focusmanager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/rtl/freewatch.h"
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
    const std::vector<TWinControl*> leaving = Chain(from, form, target);
    const std::vector<TWinControl*> entering = Chain(target, form, from);
    // A handler may free the form or any control of the move: none that is gone is reached.
    FreeWatch watch{&form, previous};
    for (TWinControl* c : leaving)
        watch.Watch(c);
    for (TWinControl* c : entering)
        watch.Watch(c);
    // A freed target ends the move with the focus on nothing (the form forgets a freed control).
    auto targetGone = [&] { return watch.Gone(&form) || (target && watch.Gone(target)); };
    for (TWinControl* c : leaving) {
        if (watch.Gone(c) || IsExiting(c))
            continue;
        ExitingMark mark(c);
        try {
            c->DoExit(FocusKey());
        } catch (...) {
            if (moves == move && !watch.Gone(&form))
                form.activeControl_ = watch.Gone(previous) ? nullptr : previous;
            throw;
        }
        // The handler moved the focus itself; its move stands.
        if (moves != move)
            return;
        if (targetGone()) {
            if (!watch.Gone(&form))
                form.focused_ = nullptr;
            return;
        }
    }
    form.focused_ = target;
    for (TWinControl* c : entering) {
        if (watch.Gone(c))
            continue;
        c->DoEnter(FocusKey());
        if (moves != move || targetGone())
            return;
    }
}

}  // namespace zq
