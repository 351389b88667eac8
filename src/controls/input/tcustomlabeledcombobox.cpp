#include "controls/input/tcustomlabeledcombobox.h"

const TClassInfo& TCustomLabeledComboBox::Info()
{
    static const auto info = TClassInfo::Make<TCustomLabeledComboBox>("TCustomLabeledComboBox", TCustomQJComboBox::Info());
    return *info;
}

void TCustomLabeledComboBox::SetCaption(const AnsiString& caption)
{
    Labels().SetText(caption);
    Labels().PlaceMark();
}
