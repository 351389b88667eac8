#include "platform/display/nativewindow.h"

// Apart from the class library's headers: the window system's headers define common words as macros.
#include <SDL_syswm.h>

namespace zq::display {

uint64_t NativeId(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info))
        return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11)
        return static_cast<uint64_t>(info.info.x11.window);
#endif
    return SDL_GetWindowID(window);
}

}  // namespace zq::display
