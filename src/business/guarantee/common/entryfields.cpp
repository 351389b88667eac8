#include "business/guarantee/common/entryfields.h"

#include "config/sysproperty.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "core/recordfilters.h"
#include "core/texception.h"

namespace zq::guarantee {

void FillCodes(TQJLabeledComboBox* combo, const char* parameter, const char* keys, const std::string& key)
{
    if (SysProperty == nullptr)
        throw TException("The configuration object is not created.");
    QJProperty codes;
    SysProperty->GetSysParam(parameter, codes);
    FilterPropertyByKeys(codes, keys);
    combo->Init(codes);
    combo->SetItemIndex(combo->FindKeyIndex(AnsiString(key)));
}

void ShowCaption(TQJLabel* label, const std::string& caption)
{
    label->SetCaption(AnsiString(caption));
    label->SetVisible(true);
}

}  // namespace zq::guarantee
