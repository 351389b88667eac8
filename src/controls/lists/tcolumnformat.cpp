/*
 * Publishes the column format's minimum length with its own setter, which keeps the maximum from
 * falling below a newly set minimum.
 */
#include "controls/lists/tcolumnformat.h"

#include "platform/rtl/tclassinfo.h"

const TClassInfo& TColumnFormat::Info()
{
    static const auto info = TClassInfo::Make<TColumnFormat>("TColumnFormat", TTextFormat::Info(), [](TPublisher& p) {
        // Registered again because the base registers its own setter, which leaves the maximum
        // alone.
        p.RegisterProperty<TColumnFormat>("MinLength", &TColumnFormat::MinLength, &TColumnFormat::SetMinLength);
    });
    return *info;
}

void TColumnFormat::SetMinLength(int length)
{
    TTextFormat::SetMinLength(length);
    // With a maximum of 5, a minimum of 8 raises the maximum to 8.
    if (length > MaxLength())
        SetMaxLength(length);
}
