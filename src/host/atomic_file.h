#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace pipkin {

/// Gives a file new contents, making its folder if need be. Whenever the program or the power dies, the file is
/// the old one or the new one, whole; on an error it is the old one.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace pipkin
