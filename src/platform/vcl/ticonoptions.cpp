/*
 * Holds the icon layout settings of a list view and reports changes to its owner through OnChange.
 * The setters store the value and notify without comparing, so setting the same value again fires
 * the event too.
 */
#include "platform/vcl/ticonoptions.h"

#include "platform/rtl/tclassinfo.h"

const zq::TEnumNames& zq::EnumNamesOf<TIconArrangement>::Get()
{
    static const TEnumNames names{{"iaTop", iaTop}, {"iaLeft", iaLeft}};
    return names;
}

const TClassInfo& TIconOptions::Info()
{
    static const auto info = TClassInfo::Make<TIconOptions>("TIconOptions", TPersistent::Info(), [](TPublisher& p) {
        p.RegisterProperty<TIconOptions>("Arrangement", &TIconOptions::Arrangement, &TIconOptions::SetArrangement);
        p.RegisterProperty<TIconOptions>("AutoArrange", &TIconOptions::AutoArrange, &TIconOptions::SetAutoArrange);
        p.RegisterProperty<TIconOptions>("WrapText", &TIconOptions::WrapText, &TIconOptions::SetWrapText);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TIconOptions> registered;
}

void TIconOptions::Changed()
{
    // The event is optional; without a handler the settings are just stored.
    if (OnChange)
        OnChange(this);
}

void TIconOptions::SetArrangement(TIconArrangement value)
{
    arrangement_ = value;
    Changed();
}

void TIconOptions::SetAutoArrange(bool value)
{
    autoArrange_ = value;
    Changed();
}

void TIconOptions::SetWrapText(bool value)
{
    wrapText_ = value;
    Changed();
}

void TIconOptions::Assign(const TPersistent* source)
{
    const auto* other = dynamic_cast<const TIconOptions*>(source);
    // A source of another class, or null, is left to the base class, and no setting here is
    // touched.
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // The fields are copied directly, not through the setters, so OnChange fires once, with all
    // three in place, and a handler never sees a half-copied state.
    arrangement_ = other->arrangement_;
    autoArrange_ = other->autoArrange_;
    wrapText_ = other->wrapText_;
    Changed();
}
