/*
 * Gives a grid column a text type and, with it, a set of input limits and permitted character
 * classes. Setting the type clears the column's format and fills it again from a fixed table in
 * this file. The format object is created with the column, lives as long as it does, and is
 * published read-only, while the type and the field can be set by name.
 */
#include "controls/lists/tqjgridcolumn.h"

#include "platform/rtl/tclassinfo.h"

namespace {

// The limits and classes a type gives a column; the grid's table, not the typed edit's.
struct ColumnDefaults {
    TTextType type;
    bool letter, number, chinese;
    const char* extra;
    int maxLength, intLength, decLength;
};

// Each type appears once. The rows are found by their type, so their order is free. The ttCurrency
// row, for instance, permits digits only, with an integer length of 13 and a decimal length of 2.
constexpr ColumnDefaults kDefaults[] = {
    {ttAny, false, false, false, nullptr, 0, 0, 0},
    {ttString, true, true, true, nullptr, 0, 0, 0},
    {ttDigit, false, false, false, nullptr, 0, 0, 0},
    {ttInteger, false, true, false, nullptr, 0, 0, 0},
    {ttNumber, false, true, false, nullptr, 0, 0, 0},
    {ttCurrency, false, true, false, nullptr, 0, 13, 2},
    {ttAccountNo, true, true, false, nullptr, 16, 0, 0},
    {ttInterestRate, false, true, false, nullptr, 0, 4, 7},
    {ttDateTime, false, true, false, nullptr, 14, 0, 0},
    {ttDate, false, true, false, nullptr, 8, 0, 0},
    {ttTime, false, true, false, nullptr, 6, 0, 0},
    {ttPassword, true, true, false, nullptr, 8, 0, 0},
    {ttTelephone, false, true, false, "-", 20, 0, 0},
    {ttMobilePhone, false, true, false, nullptr, 11, 11, 0},
    {ttEmail, true, true, true, ".@", 0, 0, 0},
    {ttBankName, true, false, true, nullptr, 0, 0, 0},
    {ttSwift, false, false, false, nullptr, 0, 0, 0},
    {ttCltnbr, true, true, false, nullptr, 4, 0, 0},
};

}  // namespace

const TClassInfo& TQJGridColumn::Info()
{
    using C = TQJGridColumn;
    static const auto info = TClassInfo::Make<C>("TQJGridColumn", TListColumn::Info(), [](TPublisher& p) {
        p.RegisterProperty<C>("TextType", &C::TextType, &C::SetTextType);
        p.RegisterProperty<C>("TextField", &C::TextField, &C::SetTextField);
        p.RegisterReadOnly<C>("TextFormat", &C::TextFormat);
    });
    return *info;
}

TQJGridColumn::TQJGridColumn(TCollection* collection)
    : TListColumn(collection), format_(std::make_unique<TColumnFormat>())
{
    Claim(Info());
}

TQJGridColumn::~TQJGridColumn() = default;

void TQJGridColumn::SetTextType(TTextType type)
{
    // Setting the same type again changes nothing, so limits adjusted on the format afterwards
    // survive it. A change to another type overwrites them.
    if (type == textType_)
        return;
    TColumnFormat& f = *format_;
    // All fields are cleared first, so nothing of the previous type remains and a type without a
    // table row ends with an empty format. The minimum length and the negative flag are not in the
    // table and stay 0 and false for every type until set elsewhere.
    f.SetIntLength(0);
    f.SetDecLength(0);
    f.SetMaxLength(0);
    f.SetMinLength(0);
    f.SetExtraChar(AnsiString());
    f.SetCanBeNegative(false);
    f.SetContainsLetter(false);
    f.SetContainsNumber(false);
    f.SetContainsChinese(false);
    f.SetContainsExtraChar(false);
    for (const ColumnDefaults& d : kDefaults) {
        if (d.type != type)
            continue;
        f.SetContainsLetter(d.letter);
        f.SetContainsNumber(d.number);
        f.SetContainsChinese(d.chinese);
        // The flag and the characters come from the same entry: a null extra gives false and an
        // empty string, while ttTelephone gives true and "-".
        f.SetContainsExtraChar(d.extra != nullptr);
        f.SetExtraChar(AnsiString(d.extra ? d.extra : ""));
        f.SetMaxLength(d.maxLength);
        f.SetIntLength(d.intLength);
        f.SetDecLength(d.decLength);
    }
    textType_ = type;
}
