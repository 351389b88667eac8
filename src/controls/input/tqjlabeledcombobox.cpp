/*
 * Publishes the labeled combo box of the code lists and registers the class. The caption, label
 * and list settings are bound to accessors of the custom labeled base, while the ordinary combo
 * box members are published by name through TCustomComboBox. Nothing is stored or computed here.
 */
#include "controls/input/tqjlabeledcombobox.h"

const TClassInfo& TQJLabeledComboBox::Info()
{
    static const auto info = TClassInfo::Make<TQJLabeledComboBox>("TQJLabeledComboBox", TCustomLabeledComboBox::Info(), [](TPublisher& p) {
        using C = TCustomLabeledComboBox;
        p.RegisterProperty<C>("Caption", &C::GetCaption, &C::SetCaption);
        p.RegisterProperty<C>("EmptyOption", &C::EmptyOption, &C::SetEmptyOption);
        p.RegisterProperty<C>("LabelAlignment", &C::LabelAlignment, &C::SetLabelAlignment);
        p.RegisterProperty<C>("LabelWidth", &C::GetLabelWidth, &C::SetLabelWidth);
        p.RegisterProperty<C>("LabelPosition", &C::LabelPosition, &C::SetLabelPosition);
        p.RegisterProperty<C>("LabelSpacing", &C::LabelSpacing, &C::SetLabelSpacing);
        p.RegisterProperty<C>("SysParameter", &C::SysParameter, &C::SetSysParameter);
        p.RegisterProperty<C>("LabelColor", &C::LabelColor, &C::SetLabelColor);
        p.RegisterProperty<C>("LabelAutoSize", &C::GetLabelAutoSize, &C::SetLabelAutoSize);
        // These names are looked up by the combo box base, so each must be spelled as that base
        // knows it; the properties above bind their accessors directly.
        TCustomComboBox::Publish(p, {"MaxLength", "Enabled", "Text", "Color", "Font", "ParentFont", "Style", "ImeName",
                                     "ImeMode", "TabOrder", "TabStop", "Visible", "OnChange", "OnKeyUp", "OnKeyPress",
                                     "OnExit"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJLabeledComboBox> registered;
}
