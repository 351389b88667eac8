#pragma once

// The table behind the handles of kernel objects (searches, file mappings); CloseHandle ends
// any of them.

#include "platform/win/wintypes.h"

#include <memory>

BOOL CloseHandle(HANDLE object);

namespace zq {

class KernelObject {
public:
    virtual ~KernelObject() = default;
    // What closing reports; the object is gone afterwards either way.
    virtual bool Close() { return true; }
};

HANDLE AddKernelObject(std::unique_ptr<KernelObject> object);
// nullptr when the handle is no object of that kind.
template <class T>
T* FindKernelObject(HANDLE handle);
KernelObject* FindAnyKernelObject(HANDLE handle);
std::unique_ptr<KernelObject> TakeKernelObject(HANDLE handle);

template <class T>
T* FindKernelObject(HANDLE handle)
{
    return dynamic_cast<T*>(FindAnyKernelObject(handle));
}

}  // namespace zq
