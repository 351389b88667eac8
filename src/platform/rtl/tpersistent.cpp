#include "platform/rtl/tpersistent.h"

#include "platform/rtl/exceptions.h"

const TClassInfo& TPersistent::Info()
{
    static const TClassInfo info("TPersistent", &TObject::Info());
    return info;
}

void TPersistent::Assign(const TPersistent* source)
{
    if (source) {
        source->AssignTo(this);
        return;
    }
    throw EConvertError("Cannot assign a nil to a " + AnsiString(ClassName()));
}

void TPersistent::AssignTo(TPersistent* dest) const
{
    throw EConvertError("Cannot assign a " + AnsiString(ClassName()) + " to a " + AnsiString(dest->ClassName()));
}
