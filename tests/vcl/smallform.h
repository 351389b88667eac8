#pragma once

// Small forms built in code for the tests of input, focus and the loop, and the log their
// handlers write.

#include <string>
#include <vector>

#include "platform/rtl/create.h"
#include "platform/vcl/tform.h"

using Lines = std::vector<std::string>;

struct FreeForm {
    void operator()(TComponent* c) const { delete c; }
};
using FormPtr = std::unique_ptr<TForm, FreeForm>;

inline FormPtr MakeForm(const char* name)
{
    FormPtr form(Create<TForm>(nullptr));
    form->SetName(name);
    form->SetBounds(100, 100, 400, 300);
    return form;
}

template <class T>
T* Add(TWinControl* parent, const char* name, int left, int top, int width = 80, int height = 20)
{
    T* c = Create<T>(parent->Owner() && !parent->Is<TCustomForm>() ? parent->Owner() : parent);
    c->SetName(name);
    c->SetParent(parent);
    c->SetBounds(left, top, width, height);
    return c;
}

// Logs the control's focus and key events as "Name.OnEnter", "Name.OnKeyDown(13)" and so on.
inline void LogFocus(TWinControl* c, Lines& log)
{
    std::string name = c->Name().Std();
    c->OnEnter = [&log, name](TObject*) { log.push_back(name + ".OnEnter"); };
    c->OnExit = [&log, name](TObject*) { log.push_back(name + ".OnExit"); };
}

inline void LogKeys(TWinControl* c, Lines& log)
{
    std::string name = c->Name().Std();
    c->OnKeyDown = [&log, name](TObject*, WORD& key, TShiftState) { log.push_back(name + ".OnKeyDown(" + std::to_string(key) + ")"); };
    c->OnKeyPress = [&log, name](TObject*, char& key) {
        log.push_back(name + ".OnKeyPress(" + std::to_string(static_cast<unsigned char>(key)) + ")");
    };
    c->OnKeyUp = [&log, name](TObject*, WORD& key, TShiftState) { log.push_back(name + ".OnKeyUp(" + std::to_string(key) + ")"); };
}
