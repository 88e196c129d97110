/*
 * Passes an address to SDL only if it starts with one of three lower-case schemes; refusals and
 * failures are logged, not returned.
 */
#include "host/links.h"

#include "host/sdl.h"
#include "platform/log.h"

namespace pipkin {

void openLink(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        log::warning("Not opening \"{}\": it is not a web or mail address", url);
    } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        log::warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

}  // namespace pipkin
