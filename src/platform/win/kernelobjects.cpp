/*
 * Keeps the process's table from handle values to the objects they own. AddKernelObject moves an
 * object in, lookups lend a pointer that lasts until the handle is taken, and TakeKernelObject
 * moves it out again.
 */
#include "platform/win/kernelobjects.h"

#include "platform/win/lasterror.h"

#include <map>

namespace {

struct Table {
    std::map<HANDLE, std::unique_ptr<zq::KernelObject>> objects;
    HANDLE next = 0x100;
};

Table& State()
{
    static Table table;
    return table;
}

}  // namespace

BOOL CloseHandle(HANDLE object)
{
    // Leaves the table before Close runs, so the handle is gone even when Close fails.
    std::unique_ptr<zq::KernelObject> taken = zq::TakeKernelObject(object);
    if (!taken) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return taken->Close() ? TRUE : FALSE;
}

namespace zq {

HANDLE AddKernelObject(std::unique_ptr<KernelObject> object)
{
    Table& table = State();
    const HANDLE handle = table.next;
    // Values rise (0x100, 0x104), so a closed handle does not lead to the next object.
    table.next += 4;
    table.objects.emplace(handle, std::move(object));
    return handle;
}

KernelObject* FindAnyKernelObject(HANDLE handle)
{
    Table& table = State();
    auto it = table.objects.find(handle);
    return it == table.objects.end() ? nullptr : it->second.get();
}

std::unique_ptr<KernelObject> TakeKernelObject(HANDLE handle)
{
    Table& table = State();
    auto it = table.objects.find(handle);
    if (it == table.objects.end())
        return nullptr;
    std::unique_ptr<KernelObject> object = std::move(it->second);
    table.objects.erase(it);
    return object;
}

}  // namespace zq
