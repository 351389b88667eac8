#pragma once

#include <utility>

#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"

// Business windows and the sub-forms they open belong to the application object, so that what is
// still open when the module unloads is freed with it; the opener frees a sub-form when done.
template <class T, class... Args>
T* CreateForm(Args&&... args)
{
    return Create<T>(Application, std::forward<Args>(args)...);
}
