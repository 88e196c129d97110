#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/application.h"
#include "platform/services/services.h"

namespace pipkin {

/// The phone or tablet that the game runs on.
class Device {
public:
    enum class WifiScreen { Settings, Picker };

    virtual ~Device() = default;
    virtual bool isOnline() const = 0;
    virtual int memoryMegabytes() const = 0;
    /// From 0 to 1.
    virtual float batteryLevel() const = 0;
    /// The language's name in English, such as "English".
    virtual std::string language() const = 0;
    virtual std::optional<std::string> advertisingId() const = 0;

    virtual void showToast(std::string_view message, bool isLong) = 0;
    /// An empty link opens nothing.
    virtual void openLink(const std::string& link) = 0;
    /// False when the device has no such screen.
    virtual bool openWifiScreen(WifiScreen screen) = 0;

    virtual void logMessage(std::string_view message) = 0;
    virtual void logError(std::string_view message) = 0;
};

inline Device& device() {
    return services().device;
}

}  // namespace pipkin
