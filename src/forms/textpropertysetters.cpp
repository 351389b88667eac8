#include "forms/textpropertysetters.h"

#include "forms/controlstrings.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tcontrol.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tmenuitem.h"

namespace {

// The value read only tells whether the property holds a text: what is empty stays empty.
template <class Read, class Write>
bool ApplyTextProperty(QJStringVector& failed, const QJIniPlus& store, TComponent* component,
                       const std::string& name, Read read, Write write)
{
    if (read().IsEmpty())
        return true;
    const QJString text = GetControlPropertyText(store, component, name);
    if (text.empty()) {
        failed.push_back(ControlStringFailure(component, name));
        return false;
    }
    // The class library's string ends at the first NUL, as the control would show it.
    write(AnsiString(text.c_str()));
    return true;
}

bool ApplyPublishedText(QJStringVector& failed, const QJIniPlus& store, TComponent* component,
                        const std::string& name, const char* property)
{
    return ApplyTextProperty(
        failed, store, component, name, [&] { return GetStrProp(component, property); },
        [&](const AnsiString& text) { SetStrProp(component, property, text); });
}

}  // namespace

std::string ControlStringFailure(const TComponent* component, const std::string& property)
{
    // A form's strings are kept under its class name, and a form made here has no name of its own:
    // the report names it as its strings were looked up, so that every line names a control.
    std::string name = component->Name().Std();
    if (name.empty() && component->Is<TForm>())
        name = component->ClassName();
    return "Control " + name + " property " + property + " set failed.";
}

bool ApplyCaption(QJStringVector& failedStrings, const QJIniPlus& store, TControl* control)
{
    return ApplyTextProperty(
        failedStrings, store, control, "Caption", [&] { return control->Caption(); },
        [&](const AnsiString& text) { control->SetCaption(text); });
}

bool ApplyCaption(QJStringVector& failedStrings, const QJIniPlus& store, TMenuItem* item)
{
    return ApplyTextProperty(
        failedStrings, store, item, "Caption", [&] { return item->Caption(); },
        [&](const AnsiString& text) { item->SetCaption(text); });
}

bool ApplyPublishedCaption(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component)
{
    return ApplyPublishedText(failedStrings, store, component, "Caption", "Caption");
}

bool ApplyHint(QJStringVector& failedStrings, const QJIniPlus& store, TControl* control)
{
    return ApplyTextProperty(
        failedStrings, store, control, "Hint", [&] { return control->Hint(); },
        [&](const AnsiString& text) { control->SetHint(text); });
}

bool ApplyHint(QJStringVector& failedStrings, const QJIniPlus& store, TMenuItem* item)
{
    return ApplyTextProperty(
        failedStrings, store, item, "Hint", [&] { return item->Hint(); },
        [&](const AnsiString& text) { item->SetHint(text); });
}

bool ApplyHelpKeyword(QJStringVector& failedStrings, const QJIniPlus& store, TControl* control)
{
    return ApplyTextProperty(
        failedStrings, store, control, "HelpKeyword", [&] { return control->HelpKeyword(); },
        [&](const AnsiString& text) { control->SetHelpKeyword(text); });
}

bool ApplyText(QJStringVector& failedStrings, const QJIniPlus& store, TControl* control)
{
    return ApplyTextProperty(
        failedStrings, store, control, "Text", [&] { return control->Text(); },
        [&](const AnsiString& text) { control->SetText(text); });
}

bool ApplyEditText(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component)
{
    return ApplyPublishedText(failedStrings, store, component, "Text", "Text");
}

bool ApplySimpleText(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component)
{
    return ApplyPublishedText(failedStrings, store, component, "SimpleText", "SimpleText");
}

bool ApplyVerticalText(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component)
{
    return ApplyPublishedText(failedStrings, store, component, "VerticalText", "VerticalText");
}

bool ApplyMemoName(QJStringVector& failedStrings, const QJIniPlus& store, TComponent* component)
{
    return ApplyPublishedText(failedStrings, store, component, "MemoName", "CtrlName");
}
