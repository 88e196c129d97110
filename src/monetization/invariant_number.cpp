/*
 * Trims the text, parses it with std::from_chars, which ignores the locale, and accepts it only if
 * the whole of it is one finite number.
 */
#include "monetization/invariant_number.h"

#include <charconv>
#include <cmath>

namespace pipkin {

std::optional<double> parseInvariantNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
    // std::from_chars takes a leading minus but not a plus.
    if (text.starts_with('+')) text.remove_prefix(1);

    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Stopping early means trailing text: "1,5" stops at the comma and is refused. The finite test
    // is needed because from_chars also reads "inf" and "nan".
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace pipkin
