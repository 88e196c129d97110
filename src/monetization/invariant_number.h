#pragma once

#include <optional>
#include <string_view>

namespace pipkin {

/// Reads a finite number with a decimal point, the same in every locale. White space, a sign and an exponent are fine.
std::optional<double> parseInvariantNumber(std::string_view text);

}  // namespace pipkin
