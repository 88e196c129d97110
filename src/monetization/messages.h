#pragma once

#include <exception>
#include <string_view>

namespace pipkin {

/// The ad layer's own diagnostic log, kept by the device.
struct MonetizationLogger {
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message, const std::exception& error);
};

/// The only plain-text messages that the ad layer gives the user.
struct MobileToast {
    static void Show(std::string_view message, bool isLong);
};

/// How the layer's logs and events spell a flag.
constexpr const char* trueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace pipkin
