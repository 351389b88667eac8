#pragma once

// A plain form class whose layout a test gives as resource text, for the standard controls.

#include <string>
#include <string_view>

#include "platform/rtl/tcomponent.h"
#include "platform/vcl/formresource.h"
#include "smallform.h"

class TLayoutForm : public TForm {
public:
    explicit TLayoutForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TLayoutForm>("TLayoutForm", TForm::Info());
        return *info;
    }
};

// Builds a TLayoutForm from "form TLayoutForm" followed by the given lines.
inline FormPtr LoadLayout(std::string_view lines)
{
    std::string text = "form TLayoutForm\n" + std::string(lines);
    zq::TFormResource resource("tests/vcl/layout.form", text);
    return FormPtr(Create<TLayoutForm>(nullptr));
}

template <class T>
T* Child(TComponent* form, const char* name)
{
    return &dynamic_cast<T&>(*form->FindComponent(name));
}

// A rendering compares with u8 literals: the source's Chinese literals are GB bytes.
inline std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }
