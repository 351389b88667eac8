/*
 * Publishes the check combo box to the property system and registers the class. The work is in the
 * custom base; Info only chooses which of its accessors get a published name.
 */
#include "controls/input/tqjcheckcombobox.h"

#include "platform/vcl/tgraphic.h"

const TClassInfo& TQJCheckComboBox::Info()
{
    static const auto info = TClassInfo::Make<TQJCheckComboBox>("TQJCheckComboBox", TCustomQJCheckComboBox::Info(), [](TPublisher& p) {
        using C = TCustomQJCheckComboBox;
        p.RegisterProperty<C>("ButtonSpacing", &C::ButtonSpacing, &C::SetButtonSpacing);
        p.RegisterReadOnly<C>("Glyph", &C::GetGlyph);
        p.RegisterProperty<C>("CheckListHeight", &C::CheckListHeight, &C::SetCheckListHeight);
        p.RegisterProperty<C>("SepChar", &C::SepChar, &C::SetSepChar);
        p.RegisterProperty<C>("SysParameter", &C::SysParameter, &C::SetSysParameter);
        p.RegisterProperty<C>("LinkSymbol", &C::LinkSymbol, &C::SetLinkSymbol);
        PublishLabeled(p);
        // Goes through TCustomEdit's accessors, unlike the pairs above, which are named through
        // the custom combo box.
        p.RegisterProperty<TCustomEdit>("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJCheckComboBox> registered;
}
