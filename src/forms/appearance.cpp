// The operator's appearance settings and the display pattern's colours and fonts, applied over
// the controls of a form.

#include "forms/tbasetemplatefrm.h"

#include "host/sc.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/tclassinfo.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tfont.h"
#include "platform/vcl/tspeedbutton.h"
#include "platform/vcl/twincontrol.h"

#include <functional>
#include <optional>

namespace {

// Children first, depth first, the control itself last; only windowed controls are visited.
void Walk(TWinControl* control, const std::function<void(TWinControl&)>& treat)
{
    if (control == nullptr)
        return;
    for (int i = 0; i < control->ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(control->Controls(i)))
            Walk(child, treat);
    treat(*control);
}

bool Has(const QJProperty& rec, const std::string& key) { return rec.count(key) != 0; }

// The number a pattern gives a control, or none: a value that is no number leaves the control
// as it was designed, and the host's log names the control and the key (never the value).
std::optional<int32_t> PatternNumber(const TControl& control, const std::string& key, const std::string& value)
{
    try {
        return StrToInt(AnsiString(value));
    } catch (const EConvertError&) {
        LogHostInfo(GetHostString("BaseInfo.AppName") + "::" + std::string(control.ClassName()) + "::" +
                    control.Name().Std() + ": the display pattern's " + key + " is no number");
        return std::nullopt;
    }
}

std::optional<int32_t> PatternNumber(const TControl& control, const QJProperty& rec, const std::string& key)
{
    return PatternNumber(control, key, rec.GetValue(key));
}

// A property of the control's own class chain: a dotted key ("font.color") names none.
const TPropInfo* OwnProperty(const TObject& control, const std::string& name)
{
    return control.ClassInfo().FindProperty(name);
}

}  // namespace

void TBaseTemplateFrm::ApplyAppearance(TWinControl* control)
{
    ApplyFontSettings(control);
    ApplyControlColors(control);
    ApplyImeSettings(control);
    ApplyLabelAlignment(control);
    ApplyFlatButtons(control);
    ApplyLanguage(control);
}

void TBaseTemplateFrm::ApplyFontSettings(TWinControl* control)
{
    Walk(control, [this](TWinControl& c) {
        const QJProperty rec = FindPatternRecord(&c);
        if (!IsPublishedProp(&c, "Font"))
            return;
        auto* font = dynamic_cast<TFont*>(GetObjectProp(&c, "Font"));
        if (font == nullptr)
            return;
        const std::string size = GetHostString("UserInfo.FontSize");
        if (size.empty() || size == "0") {
            font->SetSize(9);
        } else if (size == "1") {
            font->SetSize(10);
        } else if (size == "2") {
            font->SetSize(11);
            font->SetHeight(-15);
        }
        // The pattern's values win over the operator's size for their class.
        if (!rec.GetValue("font.size").empty())
            if (const auto number = PatternNumber(c, rec, "font.size"))
                font->SetSize(*number);
        if (!rec.GetValue("font.color").empty())
            if (const auto number = PatternNumber(c, rec, "font.color"))
                font->SetColor(static_cast<TColor>(*number));
        if (!rec.GetValue("font.name").empty())
            font->SetName(AnsiString(rec.GetValue("font.name")));
    });
}

void TBaseTemplateFrm::ApplyControlColors(TWinControl* control)
{
    Walk(control, [this](TWinControl& c) {
        const QJProperty rec = FindPatternRecord(&c);
        for (const auto& [key, value] : rec) {
            if (key.find("color") == std::string::npos)
                continue;
            // Only integer and colour properties take a pattern's number.
            const TPropInfo* prop = OwnProperty(c, key);
            if (prop != nullptr && prop->kind == TPropKind::Ordinal && prop->setOrd)
                if (const auto number = PatternNumber(c, key, value))
                    SetOrdProp(&c, key, *number);
        }
        if (!IsPublishedProp(&c, "Color"))
            return;
        // The last rule that applies wins: disabled over read-only over normal. The walk over
        // the colour keys above wrote "color" itself.
        auto setColor = [&](const char* key) {
            if (const auto number = PatternNumber(c, rec, key))
                SetOrdProp(&c, "Color", *number);
        };
        if (IsPublishedProp(&c, "ReadOnly") && GetOrdProp(&c, "ReadOnly") != 0 && Has(rec, "readonly.color"))
            setColor("readonly.color");
        if (IsPublishedProp(&c, "Enabled") && GetOrdProp(&c, "Enabled") == 0 && Has(rec, "enabled.color"))
            setColor("enabled.color");
    });
}

void TBaseTemplateFrm::ApplyImeSettings(TWinControl* control)
{
    Walk(control, [](TWinControl& c) {
        if (!IsPublishedProp(&c, "ImeName") || !IsPublishedProp(&c, "ImeMode"))
            return;
        const int64_t mode = GetOrdProp(&c, "ImeMode");
        const std::string name = GetHostString("UserInfo.ImeName");
        if (mode == imOpen) {
            SetOrdProp(&c, "ImeMode", imOpen);
            SetStrProp(&c, "ImeName", AnsiString(name));
        } else {
            SetOrdProp(&c, "ImeMode", imClose);
        }
    });
}

void TBaseTemplateFrm::ApplyLabelAlignment(TWinControl* control)
{
    Walk(control, [](TWinControl& c) {
        if (IsPublishedProp(&c, "LabelAlignment"))
            SetOrdProp(&c, "LabelAlignment", GetHostInt("UserInfo.Align"));
    });
}

void TBaseTemplateFrm::ApplyFlatButtons(TWinControl* control)
{
    if (control == nullptr)
        return;
    for (int i = 0; i < control->ControlCount(); ++i) {
        TControl* child = control->Controls(i);
        if (dynamic_cast<TSpeedButton*>(child) != nullptr) {
            if (IsPublishedProp(child, "Flat"))
                SetOrdProp(child, "Flat", IsHostFlagYes("UserInfo.FlatButton") ? 1 : 0);
        } else if (auto* windowed = dynamic_cast<TWinControl*>(child)) {
            ApplyFlatButtons(windowed);
        }
    }
}

void TBaseTemplateFrm::ApplyLanguage(TWinControl* control)
{
    Walk(control, [](TWinControl& c) {
        if (!IsPublishedProp(&c, "Language"))
            return;
        // The setting is asked again for each comparison, as the host may change it.
        if (GetHostString("UserInfo.Language") == "Simplified Chinese")
            SetOrdProp(&c, "Language", 1);
        else if (GetHostString("UserInfo.Language") == "Traditional Chinese")
            SetOrdProp(&c, "Language", 2);
        else if (GetHostString("UserInfo.Language") == "English")
            SetOrdProp(&c, "Language", 0);
    });
}
