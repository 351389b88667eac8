#include "controlforms.h"

#include "controls/editstestform.form.h"
#include "controls/input/tqjedit.h"

const TClassInfo& TEditsTestForm::Info()
{
    static const auto info = TClassInfo::Make<TEditsTestForm>("TEditsTestForm", TForm::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TEditsTestForm> registered;
// The classes the resources name, linked from the static library and registered before a load.
const zq::RegisterClass<TQJEdit> edits;
}
