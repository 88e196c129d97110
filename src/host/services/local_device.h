#pragma once

#include "host/services/settings.h"
#include "platform/overlay.h"
#include "platform/services/device.h"

namespace pipkin {

/// Shows one toast at a time, near the bottom of the view.
class Toast final : public Overlay {
public:
    void show(std::string_view text, bool isLong);
    /// Empty when none is showing.
    std::string_view message() const { return secondsLeft > 0 ? std::string_view(latest) : std::string_view(); }

    void step(float realSeconds) override { secondsLeft = std::max(secondsLeft - realSeconds, 0.0f); }
    void draw(Painter& painter) const override;
    std::vector<Art> art() const override { return {frame}; }

private:
    std::string latest;
    float secondsLeft = 0;
    Art frame{"common/ads/frame"};
};

/// Stands in for the phone, with the facts that the settings give.
class LocalDevice final : public Device {
public:
    LocalDevice(const ServiceSettings& settings, Toast& toast) : settings(settings), toast(toast) {}

    bool isOnline() const override { return settings.online; }
    int memoryMegabytes() const override { return settings.memoryMegabytes; }
    float batteryLevel() const override { return settings.battery; }
    std::string language() const override { return settings.language; }
    std::optional<std::string> advertisingId() const override { return std::nullopt; }

    void showToast(std::string_view message, bool isLong) override { toast.show(message, isLong); }
    void openLink(const std::string& link) override;
    bool openWifiScreen(WifiScreen) override { return false; }

    void logMessage(std::string_view message) override;
    void logError(std::string_view message) override;

    /// Opens links. Without one, nothing does.
    std::function<void(const std::string&)> browser;

private:
    const ServiceSettings& settings;
    Toast& toast;
};

}  // namespace pipkin
