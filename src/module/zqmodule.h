#pragma once

// The module's five entry points, the objects they create for the whole module, and the
// windows of the menu commands.

#include <cstdint>
#include <functional>

#include "core/zqapi.h"
#include "host/hostabi.h"
#include "platform/rtl/tcomponent.h"
#include "platform/vcl/tcustomform.h"
// After the classes: the factory's shell needs them whole.
#include "platform/rtl/create.h"
#include "platform/win/wintypes.h"

extern "C" {
// 0 on success, -1 after the failure was shown.
ZQ_EXPORT int32_t InitModule(zq::abi::Handle commandLibrary);
// Opens the window of the parameter text's COMMAND (1 to 15); the second argument is not read.
ZQ_EXPORT void CallFunc(const char* parameters, int32_t unused);
// Only buffers that GetConfig allocated.
ZQ_EXPORT void FreeBuffer(char* buffer);
// A null *buffer gets a new buffer of kMenuBufferSize bytes; a given one must hold as many.
ZQ_EXPORT void GetConfig(char** buffer);
ZQ_EXPORT void SetAppHandle(HWND window);
}

namespace zq {

// The menu text's bytes and its terminating zero.
inline constexpr int32_t kMenuBufferSize = 1113;
inline constexpr int32_t kMenuCommands = 15;

// Releases the module-wide objects in their order, each at most once; unloading runs it.
void ReleaseModuleObjects();

// Makes the window of a menu command; CallFunc shows it and keeps nothing of it.
using TMenuWindowFactory = std::function<TCustomForm*(TComponent* owner)>;

// The module puts each business window on the menu, one line a command beside the entry points
// (no business unit includes the module):
//     zq::RegisterMenuWindow<TZQLetCredMan>(7);
// A command nobody registered opens nothing. An empty factory takes a window off again;
// false for a command outside 1 to 15.
bool RegisterMenuWindow(int32_t command, TMenuWindowFactory factory);

template <class T, class... Args>
bool RegisterMenuWindow(int32_t command, Args... args)
{
    return RegisterMenuWindow(command, [=](TComponent* owner) -> TCustomForm* {
        return ::Create<T>(owner, args...);
    });
}

}  // namespace zq
