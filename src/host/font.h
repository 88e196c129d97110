#pragma once

#include <SDL_ttf.h>

#include "host/sdl.h"

namespace pipkin::host {

/// The game's typeface at one size. Empty, after a logged error, when its file is missing.
class Font {
public:
    explicit Font(int pixels);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    explicit operator bool() const { return font_ != nullptr; }
    TTF_Font* get() const { return font_; }

private:
    TTF_Font* font_ = nullptr;
};

}  // namespace pipkin::host
