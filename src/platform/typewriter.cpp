/*
 * Reveals UTF-8 text by growing a prefix that ends on a code point boundary, while the layout
 * holds the full string until the last one shows.
 */
#include "platform/typewriter.h"

namespace pipkin {
namespace {

/// A byte that goes on a code point begun before it.
bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::size_t codePointCount(std::string_view text) {
    return std::size_t(std::ranges::count_if(text, [](char byte) { return !continues(byte); }));
}

std::string_view firstCodePoints(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t started = 0; end < text.size(); ++end) {
        // Stops at the lead byte after the last one wanted, so trailing bytes stay: "é!" cut to 1
        // gives 2 bytes.
        if (!continues(text[end]) && started++ == count) break;
    }
    return text.substr(0, end);
}

Routine typeOut(Ref<Text> text, std::string full, float secondsEach) {
    const std::size_t total = codePointCount(full);
    text->layout = full;
    for (std::size_t shown = 1; shown <= total; ++shown) {
        text->text = firstCodePoints(full, shown);
        if (shown < total) co_await seconds(secondsEach);
    }
    if (total == 0) text->text.clear();
    text->layout.clear();
}

}  // namespace pipkin
