/*
 * Pairs the input types with the names that form resources use for them, in one table built on the
 * first call.
 */
#include "controls/input/ttexttype.h"

const zq::TEnumNames& zq::EnumNamesOf<TTextType>::Get()
{
    // Static, because callers get a reference to it. Changing a spelling here would stop stored
    // forms from matching it.
    static const zq::TEnumNames names{
        {"ttAny", ttAny},           {"ttString", ttString},         {"ttDigit", ttDigit},
        {"ttInteger", ttInteger},   {"ttNumber", ttNumber},         {"ttCurrency", ttCurrency},
        {"ttAccountNo", ttAccountNo}, {"ttInterestRate", ttInterestRate}, {"ttDateTime", ttDateTime},
        {"ttDate", ttDate},         {"ttTime", ttTime},             {"ttPassword", ttPassword},
        {"ttTelephone", ttTelephone}, {"ttMobilePhone", ttMobilePhone}, {"ttEmail", ttEmail},
        {"ttBankName", ttBankName}, {"ttSwift", ttSwift},           {"ttCltnbr", ttCltnbr},
    };
    return names;
}
