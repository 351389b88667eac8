/*
 * Publishes the labeled and the date-time property groups on the custom date-time edit, and
 * registers the class.
 */
#include "controls/input/tqjdatetimeedit.h"

const TClassInfo& TQJDateTimeEdit::Info()
{
    static const auto info = TClassInfo::Make<TQJDateTimeEdit>("TQJDateTimeEdit", TCustomQJDateTimeEdit::Info(), [](TPublisher& p) {
        PublishLabeled(p);
        PublishDateTime(p);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJDateTimeEdit> registered;
}
