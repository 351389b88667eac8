#include "forms/controlscommon.h"

#include <string>
#include <string_view>

#include "core/stringhelpers.h"
#include "core/texception.h"
#include "forms/boundcontrols.h"
#include "host/messages.h"
#include "platform/vcl/tcustomcombobox.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tscreen.h"
#include "platform/vcl/twincontrol.h"
#include "util/amountconvert.h"
#include "util/validators.h"

namespace {

bool PublishedFalse(const TWinControl* control, std::string_view name)
{
    return IsPublishedProp(control, name) && GetOrdProp(control, name) == 0;
}

bool Unavailable(const TWinControl* control)
{
    return PublishedFalse(control, "Visible") || PublishedFalse(control, "Enabled");
}

// Blanks and control characters at either end do not count as input.
std::string TrimInput(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(begin, end - begin);
}

std::string CaptionOf(const TWinControl* control)
{
    if (!IsPublishedProp(control, "Caption"))
        return std::string();
    return TrimRightChar(GetStrProp(control, "Caption").Std(), ':');
}

[[noreturn]] void Refuse(TWinControl* control, const std::string& code, const std::string& parameters = "")
{
    control->SetFocus();
    throw TException(code + "  ;" + CaptionOf(control) + parameters);
}

template <class Rule>
void Walk(TWinControl* control, const Rule& rule)
{
    if (control == nullptr || Unavailable(control))
        return;
    rule(control);
    for (int i = 0; i < control->ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(control->Controls(i)))
            Walk(child, rule);
}

// The classes the record binding reads and writes, tested in this order: the first that the
// control is, or derives from, decides. Classes of a library not loaded match nothing.
enum class Bound { None, Edit, DateTime, Money, KeyValue, CheckCombo };

constexpr std::pair<std::string_view, Bound> kBound[] = {
    {"TQJLabeledEdit", Bound::Edit},           {zq::forms::kDateEditClass, Bound::DateTime},
    {"TCustomMoneyEdit", Bound::Money},        {"TCustomLabeledComboBox", Bound::KeyValue},
    {"TQJCheckComboBox", Bound::CheckCombo},
};

Bound BoundKindOf(const TControl& control)
{
    for (const auto& [name, kind] : kBound)
        if (const TClassInfo* cls = zq::FindClass(name); cls && control.InheritsFrom(*cls))
            return kind;
    return Bound::None;
}

std::string DataFieldOf(const TControl* control)
{
    return IsPublishedProp(control, "DataField") ? GetStrProp(control, "DataField").Std() : std::string();
}

// The text the operator sees, as the control gives it to the forms (an amount without separators).
std::string TextOf(const TControl* control) { return GetStrProp(control, "Text").Std(); }

// A bound control's value as the record takes it; the key/value combo box is read apart.
std::string ReadValue(TControl* control, Bound kind)
{
    switch (kind) {
    case Bound::DateTime:
        return TrimInput(dynamic_cast<IFormattedTextControl&>(*control).GetFormatText().Std());
    case Bound::Money:
        return NormalizeAmountText(TrimInput(TextOf(control)));
    default:
        return TrimInput(TextOf(control));
    }
}

void WriteValue(TControl* control, Bound kind, const std::string& value)
{
    switch (kind) {
    case Bound::DateTime:
        dynamic_cast<IFormattedTextControl&>(*control).SetFormatText(AnsiString(value));
        return;
    case Bound::Money:
        SetStrProp(control, "Text", ToAnsiString(FormatAmount(value, 2)));
        return;
    case Bound::KeyValue: {
        const int index = dynamic_cast<IKeyValueControl&>(*control).FindKeyIndex(AnsiString(value));
        dynamic_cast<TCustomComboBox&>(*control).SetItemIndex(index);
        return;
    }
    default:
        SetStrProp(control, "Text", AnsiString(value));
        return;
    }
}

void ReadKeyValue(TControl* control, const std::string& field, QJProperty& record, bool skipEmpty)
{
    auto& combo = dynamic_cast<TCustomComboBox&>(*control);
    if (skipEmpty && combo.ItemIndex() < 0) {
        // Typed text that chose no entry stands for the key itself.
        const std::string typed = TrimInput(combo.Text().Std());
        if (!typed.empty())
            record[field] = typed;
        return;
    }
    const auto& pair = dynamic_cast<IKeyValueControl&>(*control);
    record[field] = TrimInput(pair.GetKey().Std());
    record["C_" + field] = TrimInput(pair.GetValue().Std());
}

bool IsSignedNumberType(int64_t type)
{
    return type == ttInteger || type == ttNumber || type == ttCurrency || type == ttInterestRate;
}

}  // namespace

bool CheckNotEmpty(TWinControl* control)
{
    if (control == nullptr || Unavailable(control))
        return true;
    if (!IsPublishedProp(control, "CanBeEmpty") || GetOrdProp(control, "CanBeEmpty") != 0 ||
        !IsPublishedProp(control, "Text"))
        return true;
    if (!TrimInput(GetStrProp(control, "Text").Std()).empty())
        return true;
    SetStrProp(control, "Text", AnsiString());
    Refuse(control, "BLBTP01");
}

bool zq::forms::CheckTextFormat(TWinControl* control, bool checkSign)
{
    if (control == nullptr || Unavailable(control) || !IsPublishedProp(control, "Text"))
        return true;
    const std::string text = TrimInput(GetStrProp(control, "Text").Std());
    if (text.empty())
        return true;
    // A control with a type but no length rules has nothing to be held to here.
    if (!IsPublishedProp(control, "TextFormat") || GetObjectProp(control, "TextFormat") == nullptr)
        return true;
    const int64_t type = IsPublishedProp(control, "TextType") ? GetOrdProp(control, "TextType") : int64_t{ttAny};
    const int length = static_cast<int>(text.size());
    const int minLength = static_cast<int>(GetOrdProp(control, "TextFormat.MinLength"));
    const int maxLength = static_cast<int>(GetOrdProp(control, "TextFormat.MaxLength"));
    if (length < minLength)
        Refuse(control, "BLBTP03", " ;" + IntToQJString(minLength - length));
    if ((type == ttAny || GetOrdProp(control, "TextFormat.ContainsChinese") != 0) && maxLength > 0 &&
        length > maxLength)
        Refuse(control, "BLBTP05", " ;" + IntToQJString(length - maxLength));
    if (checkSign && IsSignedNumberType(type) && GetOrdProp(control, "TextFormat.CanBeNegative") == 0 &&
        text.starts_with('-'))
        Refuse(control, "BLBTP04");
    if (!CheckValueByType(text, static_cast<int>(type)).empty())
        Refuse(control, "BLBTP02");
    return true;
}

bool CheckTextFormat(TWinControl* control) { return zq::forms::CheckTextFormat(control, false); }

bool zq::forms::CheckInputs(TWinControl* container, bool checkFocusedFirst, bool checkSign)
{
    if (container == nullptr)
        return true;
    auto notEmpty = [](TWinControl* c) { CheckNotEmpty(c); };
    auto format = [checkSign](TWinControl* c) { zq::forms::CheckTextFormat(c, checkSign); };
    if (checkFocusedFirst) {
        TWinControl* focused = Screen->ActiveControl();
        Walk(focused, notEmpty);
        Walk(focused, format);
    }
    Walk(container, notEmpty);
    Walk(container, format);
    return true;
}

bool CheckContainerInputs(TWinControl* container, bool checkFocusedFirst)
{
    return zq::forms::CheckInputs(container, checkFocusedFirst, false);
}

bool ReadControlsToRecord(TWinControl* container, QJProperty& record, bool skipEmpty)
{
    if (container == nullptr)
        return false;
    if (!container->Visible())
        return true;
    try {
        CheckContainerInputs(container, true);
    } catch (const TException& failed) {
        ShowError(failed.Text(), "");
        return false;
    }
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* child = container->Controls(i);
        if (!child->Visible())
            continue;
        const Bound kind = BoundKindOf(*child);
        if (kind == Bound::None) {
            // Each inner container checks its inputs again: one that is disabled but visible was
            // passed over by the checks above, and a failure below it cannot take the focus.
            if (auto* inner = dynamic_cast<TWinControl*>(child))
                ReadControlsToRecord(inner, record, skipEmpty);
            continue;
        }
        const std::string field = DataFieldOf(child);
        if (field.empty())
            continue;
        if (kind == Bound::KeyValue) {
            ReadKeyValue(child, field, record, skipEmpty);
            continue;
        }
        std::string value = ReadValue(child, kind);
        if (!skipEmpty || !value.empty())
            record[field] = std::move(value);
    }
    return true;
}

bool WriteRecordToControls(TWinControl* container, const QJProperty& record)
{
    if (container == nullptr)
        return false;
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* child = container->Controls(i);
        const Bound kind = BoundKindOf(*child);
        if (kind == Bound::None) {
            if (auto* inner = dynamic_cast<TWinControl*>(child))
                WriteRecordToControls(inner, record);
            continue;
        }
        if (!child->Visible())
            continue;
        const std::string value = record.GetValue(DataFieldOf(child));
        if (!value.empty())
            WriteValue(child, kind, TrimString(value));
    }
    return true;
}

void zq::forms::ClearInputs(TWinControl* container)
{
    if (container == nullptr || Unavailable(container))
        return;
    if (IsPublishedProp(container, "Text"))
        SetStrProp(container, "Text", AnsiString());
    // An emptied combo box keeps no chosen entry: its key would still be read.
    if (auto* combo = dynamic_cast<TCustomComboBox*>(container))
        combo->SetItemIndex(-1);
    for (int i = 0; i < container->ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(container->Controls(i)))
            ClearInputs(child);
}

namespace {

void MakeReadOnly(TWinControl* control)
{
    for (int i = 0; i < control->ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(control->Controls(i)))
            MakeReadOnly(child);
    if (!IsPublishedProp(control, "Text"))
        return;
    if (IsPublishedProp(control, "ReadOnly"))
        SetOrdProp(control, "ReadOnly", 1);
    else if (IsPublishedProp(control, "Enabled"))
        SetOrdProp(control, "Enabled", 0);
}

}  // namespace

void zq::forms::SetControlsReadOnly(TWinControl* container)
{
    if (container == nullptr)
        return;
    for (int i = 0; i < container->ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(container->Controls(i)))
            MakeReadOnly(child);
}

std::vector<std::string_view> zq::forms::BoundClassNames()
{
    std::vector<std::string_view> names;
    for (const auto& [name, kind] : kBound)
        names.push_back(name);
    return names;
}
