#pragma once

#include <string_view>

namespace pipkin {

/// Hands a web or mail address to the desktop. Anything else, which could name a file or a program, is refused
/// with a warning.
void openLink(std::string_view url);

}  // namespace pipkin
