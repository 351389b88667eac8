/*
 * Gives the key/value combo box its published face and registers it. Info adds no accessors of its
 * own: it passes a list of names to the combo box base.
 */
#include "controls/input/tqjcombobox.h"

const TClassInfo& TQJComboBox::Info()
{
    static const auto info = TClassInfo::Make<TQJComboBox>("TQJComboBox", TCustomQJComboBox::Info(), [](TPublisher& p) {
        TCustomComboBox::Publish(p, {"MaxLength", "Text", "Color", "Font", "ParentFont", "Enabled", "Style", "OnChange",
                                     "OnKeyUp", "ImeName", "ImeMode", "TabOrder", "TabStop", "Visible", "OnKeyPress",
                                     "OnExit"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJComboBox> registered;
}
