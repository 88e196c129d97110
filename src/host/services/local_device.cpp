/*
 * Draws the current toast, and passes links to a browser function and the ad layer's messages to
 * the log.
 */
#include "host/services/local_device.h"

#include "platform/log.h"

namespace pipkin {

// Replaces a toast that is still showing and starts the time afresh.
void Toast::show(std::string_view text, bool isLong) {
    latest = text;
    secondsLeft = isLong ? 3.5f : 2;
}

void Toast::draw(Painter& painter) const {
    constexpr Vec2 kCentre{960, 960};
    constexpr float kTextSize = 40, kLetterWidth = 23, kPadding = 100, kHeight = 96, kBorder = 36, kFadeSeconds = 0.3f;
    if (secondsLeft <= 0) return;
    // Opaque until the last 0.3 seconds, then fading evenly: 0.15 left gives 0.5.
    const float alpha = std::min(secondsLeft / kFadeSeconds, 1.0f);
    // The width is estimated, not measured: 10 bytes of text give 330.
    const Vec2 size{float(latest.size()) * kLetterWidth + kPadding, kHeight};
    painter.panel(frame, Rect::around(kCentre, size), kBorder, rgb(0x4A2C2A, alpha));
    painter.text(latest, kCentre, kTextSize, rgb(0xFFF8EE, alpha));
}

void LocalDevice::openLink(const std::string& link) {
    if (!link.empty() && browser) browser(link);
}

void LocalDevice::logMessage(std::string_view message) {
    log::info("[ads] {}", message);
}

// These are the ad layer's diagnostics, not faults of the game.
void LocalDevice::logError(std::string_view message) {
    log::info("[ads] error: {}", message);
}

}  // namespace pipkin
