#include "host/font.h"

#include "platform/assets.h"
#include "platform/log.h"

namespace pipkin::host {

Font::Font(int pixels) {
    const std::string path = assetFolder() + "/font/Andika-Bold.ttf";
    if (TTF_Init() == 0) font_ = TTF_OpenFont(path.c_str(), pixels);
    if (!font_) {
        log::error("Cannot open the font {}: {}", path, TTF_GetError());
        return;
    }
    // Text is scaled and turned like any drawing, so fitting it to the pixel grid would only bend it.
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
}

Font::~Font() {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
}

}  // namespace pipkin::host
