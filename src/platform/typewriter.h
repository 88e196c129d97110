#pragma once

#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/routine.h"

namespace pipkin {

/// The number of code points in UTF-8 text; a line break is one.
std::size_t codePointCount(std::string_view text);
/// The first `count` code points of UTF-8 text, never cutting one in two.
std::string_view firstCodePoints(std::string_view text, std::size_t count);

/// Types `full` into `text` a code point at a time, one every `secondsEach`, starting with the first at once. The
/// letters are placed as in the whole text from the start, so they keep still as more come.
Routine typeOut(Ref<Text> text, std::string full, float secondsEach);

}  // namespace pipkin
