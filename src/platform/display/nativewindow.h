#pragma once

#include <SDL.h>

#include <cstdint>

namespace zq::display {

// The window system's own id of a window (X11: the window, which xdotool names), else SDL's.
uint64_t NativeId(SDL_Window* window);

}  // namespace zq::display
