/*
 * Builds the class information of TQJTitle on first use, publishing the properties it takes from
 * TCustomTitle and TControl, and registers the class.
 */
#include "controls/input/tqjtitle.h"

#include "platform/vcl/tpicture.h"

const TClassInfo& TQJTitle::Info()
{
    static const auto info = TClassInfo::Make<TQJTitle>("TQJTitle", TCustomTitle::Info(), [](TPublisher& p) {
        using T = TCustomTitle;
        // Registered without a setter, so the property itself can't be assigned through the
        // published interface.
        p.RegisterReadOnly<T>("Picture", &T::Picture);
        p.RegisterProperty<T>("LabelPosition", &T::LabelPosition, &T::SetLabelPosition);
        p.RegisterProperty<T>("LabelSpacing", &T::LabelSpacing, &T::SetLabelSpacing);
        p.RegisterProperty<T>("BevelPosition", &T::BevelPosition, &T::SetBevelPosition);
        p.RegisterProperty<T>("BevelSpacing", &T::BevelSpacing, &T::SetBevelSpacing);
        // These come from TControl's own list and are picked by name.
        TControl::Publish(p, {"Font", "ParentFont", "AutoSize", "Caption", "Visible", "OnClick"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJTitle> registered;
}
