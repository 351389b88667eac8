/*
 * Fills a code combo from a system parameter, turns a record's dates into the form the date edits
 * take and shows a label with its caption.
 */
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
    // The codes are narrowed before Init and the key is searched in the combo afterwards, because
    // its position counts among the entries that remain.
    SysProperty->GetSysParam(parameter, codes);
    FilterPropertyByKeys(codes, keys);
    combo->Init(codes);
    combo->SetItemIndex(combo->FindKeyIndex(AnsiString(key)));
}

// The record is taken by value, so the caller's row keeps its digits.
QJProperty WithShownDates(QJProperty record)
{
    constexpr char kDateFields[][7] = {"OPNDTE", "ENDDTE", "BNDDTE", "FEEDTE"};
    constexpr std::size_t kDateDigits = 8;
    for (const char* field : kDateFields) {
        const std::string date = TrimString(record.GetValue(field));
        // "20240315" becomes "2024-03-15". An empty date or one already with dashes is left alone,
        // so a second pass changes nothing.
        if (date.size() == kDateDigits && IsDigitString(date))
            record[field] = date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2);
    }
    return record;
}

void ShowCaption(TQJLabel* label, const std::string& caption)
{
    label->SetCaption(AnsiString(caption));
    label->SetVisible(true);
}

}  // namespace zq::guarantee
