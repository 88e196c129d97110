#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

/// Ownership of SDL's objects. For the host's own files: no header that other layers include may include this.
namespace pipkin::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Window = Owned<SDL_Window, SDL_DestroyWindow>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// The layout of `Bitmap`, and of every texture.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

/// Throws "<what>: <SDL's reason>".
[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (running_) SDL_QuitSubSystem(flag_);
    }

    explicit operator bool() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

}  // namespace pipkin::sdl
