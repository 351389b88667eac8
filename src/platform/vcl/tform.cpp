/*
 * Describes TForm on top of TCustomForm, taking its published properties from PublishForm, and
 * registers the class during static initialization.
 */
#include "platform/vcl/tform.h"

const TClassInfo& TForm::Info()
{
    static const auto info = TClassInfo::Make<TForm>("TForm", TCustomForm::Info(), &TCustomForm::PublishForm);
    return *info;
}

namespace {
const zq::RegisterClass<TForm> registered;
}
