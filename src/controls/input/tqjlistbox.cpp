/*
 * Publishes the list box with records, naming the members through TListBox, and sets its starting
 * height.
 */
#include "controls/input/tqjlistbox.h"

#include "platform/vcl/tlistbox.h"

const TClassInfo& TQJListBox::Info()
{
    static const auto info = TClassInfo::Make<TQJListBox>("TQJListBox", TCustomQJListBox::Info(), [](TPublisher& p) {
        TListBox::Publish(p, {"ImeName", "Font", "Enabled", "Visible", "SelCount", "ItemHeight", "Items", "Sorted",
                              "TopIndex", "MultiSelect", "ItemIndex", "TabOrder", "ParentFont", "OnClick", "OnDblClick",
                              "OnKeyUp", "OnKeyDown", "OnKeyPress", "OnEnter", "OnExit"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJListBox> registered;
// The list box's own height, in place of the custom class's one line.
constexpr int kHeight = 97;
}

TQJListBox::TQJListBox(TComponent* owner) : TCustomQJListBox(owner)
{
    Claim(Info());
    // Set after the base constructor has run, so that this height replaces the one given there. It
    // is only a starting value and can be changed later.
    SetHeight(kHeight);
}
