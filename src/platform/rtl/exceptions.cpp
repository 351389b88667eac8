/*
 * Puts the wording of common runtime errors in one place; each function builds its message and
 * throws, so control does not come back to the caller.
 */
#include "platform/rtl/exceptions.h"

#include "platform/rtl/sysutils.h"

namespace zq {

void RaiseInvalidInteger(const AnsiString& text)
{
    throw EConvertError("'" + text + "' is not a valid integer value");
}

void RaiseInvalidFloat(const AnsiString& text)
{
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

void RaiseListIndex(int index)
{
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
}

// Same wording as for plain lists, but a different exception type.
void RaiseStringListIndex(int index)
{
    throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
}

void RaiseCannotFocus()
{
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
}

}  // namespace zq
