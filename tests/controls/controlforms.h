/*
 * Declares test forms that can be created by class, and helpers that make one and reach its
 * controls. A test calls MakeTestForm for a form it owns, then Control to get a named control as a
 * typed reference.
 */
#pragma once

// The small forms of the control tests, each built from its resource beside it.

#include <memory>

#include "platform/vcl/tform.h"
#include "platform/rtl/create.h"

class TEditsTestForm : public TForm {
public:
    explicit TEditsTestForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};

class TLabeledTestForm : public TForm {
public:
    explicit TLabeledTestForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};

class TMoneyTestForm : public TForm {
public:
    explicit TMoneyTestForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};

class TMemoTestForm : public TForm {
public:
    explicit TMemoTestForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};

class TDateTestForm : public TForm {
public:
    explicit TDateTestForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};

class TEveryControlTestForm : public TForm {
public:
    explicit TEveryControlTestForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};

struct FreeComponent {
    void operator()(TComponent* c) const { delete c; }
};

template <class F>
std::unique_ptr<F, FreeComponent> MakeTestForm()
{
    // Created with no owner, so the returned pointer alone decides when the form is deleted.
    return std::unique_ptr<F, FreeComponent>(Create<F>(nullptr));
}

// The named control of the form, of the class the test expects.
template <class T>
T& Control(TComponent& form, const char* name)
{
    // The cast is to a reference, so a control of another class throws std::bad_cast instead of
    // yielding null, and the test fails at once.
    return dynamic_cast<T&>(*form.FindComponent(name));
}
